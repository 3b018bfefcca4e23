/*
 * Names, as compile-time character arrays, the parameters through which code drives the state
 * machines. Each constant is the text of one parameter, so a typing slip in a constant's name
 * stops the build, while a slip in its text does not. Being inline, the constants can be included
 * anywhere and still have one definition. The texts are not uniform: isDisabledAnimations starts
 * with a small letter, the others with a capital, so copy them exactly.
 */
#pragma once

/// The parameters of the state machines that animate the pet, the rooms and the interface.
namespace plumopal::AnimatorKeys {

inline constexpr char isAnimatedId[] = "IsAnimated";
/// The pet starts no performance of its own: a game has its attention.
inline constexpr char isDisabledAnimationsId[] = "isDisabledAnimations";
inline constexpr char isSittingId[] = "IsSitting";
inline constexpr char isSleepId[] = "IsSleep";
// Differs from headMotionId by the prefix "Is" alone. Both are plain character arrays, so the
// compiler accepts one in place of the other.
inline constexpr char isHeadMotionId[] = "IsHeadMotion";
inline constexpr char isFridgeLookingId[] = "IsFridgeLooking";
inline constexpr char isSadId[] = "IsSad";
// A separate parameter from teethBrushingId, whose text is "TeethBrushing".
inline constexpr char isTeethBrushingId[] = "IsTeethBrushing";
inline constexpr char glovesId[] = "Gloves";
inline constexpr char expandId[] = "Expand";
// Holds the same text as fastExpandId, so both address one parameter; a change to either text has
// to be made in both.
inline constexpr char fastExpand[] = "FastExpand";
inline constexpr char showListId[] = "ShowList";
inline constexpr char hideListId[] = "HideList";
inline constexpr char fastExpandId[] = "FastExpand";
inline constexpr char compactId[] = "Compact";
inline constexpr char doSeatStandId[] = "DoSeatStand";
inline constexpr char goToSleepId[] = "GoToSleep";
inline constexpr char headMotionId[] = "HeadMotion";
inline constexpr char lookToFridgeId[] = "LookToFridge";
inline constexpr char onTapId[] = "OnTap";
inline constexpr char onTapAltId[] = "OnTapAlt";
inline constexpr char bubblesId[] = "Bubbles";
inline constexpr char doHungerId[] = "DoHunger";
inline constexpr char doEatId[] = "DoEat";
inline constexpr char doSleepyId[] = "DoSleepy";
inline constexpr char doToiletId[] = "DoToilet";
inline constexpr char doToiletExtremeId[] = "DoToiletExtreme";
inline constexpr char goToToiletId[] = "GoToToilet";
inline constexpr char goToToiletExtremeId[] = "GoToToiletExtreme";
inline constexpr char doNoWantId[] = "DoNoWant";
inline constexpr char openDoorId[] = "OpenDoor";
inline constexpr char openStoreId[] = "OpenStore";
inline constexpr char closeStoreId[] = "CloseStore";
inline constexpr char openId[] = "Open";
inline constexpr char closeId[] = "Close";
inline constexpr char teethBrushingId[] = "TeethBrushing";
inline constexpr char jumpId[] = "Jump";
inline constexpr char punchId[] = "Punch";
inline constexpr char damageId[] = "Damage";
inline constexpr char headXId[] = "HeadX";
inline constexpr char headYId[] = "HeadY";
inline constexpr char damageFloatId[] = "DamageFloat";
inline constexpr char onEatId[] = "OnEat";
// This constant and the next carry no Id suffix, yet they hold parameter texts like the rest.
inline constexpr char minigameUiIconBlink[] = "Blink";
inline constexpr char minigameUiIconBeat[] = "Beat";
inline constexpr char boredId[] = "Bored";
inline constexpr char doSmellsId[] = "DoSmells";
inline constexpr char sleepImmediatelyId[] = "SleepImmediately";
inline constexpr char isTalkingId[] = "IsTalking";
// Not interchangeable with listeningId: "IsListening" and "Listening" are two parameters.
inline constexpr char isListeningId[] = "IsListening";
inline constexpr char listeningId[] = "Listening";
inline constexpr char kitchenId[] = "Kitchen";
inline constexpr char doOverfeedId[] = "DoOverfeed";
inline constexpr char extremeDoorId[] = "ExtremeDoor";
// The text is "Rotate", unlike the constant's name, so a search for the name will not find the
// parameter.
inline constexpr char autowateringId[] = "Rotate";
inline constexpr char randomId[] = "Random";
inline constexpr char tapSourceId[] = "TapSource";
inline constexpr char wardrobeClothTryId[] = "WardrobeClothTry";
inline constexpr char jumpHeight[] = "JumpHeight";

}  // namespace plumopal::AnimatorKeys
