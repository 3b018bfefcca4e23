/*
 * Ties each advertisement placement to a text tag and a kind of advertisement, all fixed at
 * compile time. Callers pass one of the constants, or walk through the whole set with ForEach,
 * which keeps its own list of them.
 */
#pragma once

#include <initializer_list>
#include <string_view>

namespace plumopal {

/// A place in the game at which an advertisement may be asked for.
struct PlacementDefinition {
  enum class EAdsType { INTERSTITIAL, REWARDEDVIDEO, VIDEO };

  // A view that owns nothing; the constants below point it at string literals, which last for the
  // whole run.
  std::string_view Tag;
  EAdsType Type;
};

namespace AdPlacement {

using enum PlacementDefinition::EAdsType;

inline constexpr PlacementDefinition SCENE_TRANSITION{"scenetransition", INTERSTITIAL};
inline constexpr PlacementDefinition MINI_GAME_CONTINUE{"minigamecontinue", REWARDEDVIDEO};
inline constexpr PlacementDefinition SLEEP_ELIXIRE{"sleepelixire", REWARDEDVIDEO};
inline constexpr PlacementDefinition BUY_FOOD{"buyfood", REWARDEDVIDEO};
inline constexpr PlacementDefinition BUY_CLOTHERS{"buyclothes", REWARDEDVIDEO};
inline constexpr PlacementDefinition BUY_SEEDS{"buyseeds", REWARDEDVIDEO};
inline constexpr PlacementDefinition CARTOONS{"cartoons", VIDEO};
inline constexpr PlacementDefinition AT_START{"atstart", INTERSTITIAL};
inline constexpr PlacementDefinition END_MINIGAME{"endminigame", INTERSTITIAL};
inline constexpr PlacementDefinition FORTUNE_WHEEL{"fortunewheel", REWARDEDVIDEO};

template <class Action>
void ForEach(Action action) {
  // Written out by hand: a new placement is skipped here until it is added to this list. The list
  // holds copies, so an action may keep a row's Tag but not the address of the row.
  for (const PlacementDefinition& row : {SCENE_TRANSITION, MINI_GAME_CONTINUE, SLEEP_ELIXIRE, BUY_FOOD, BUY_CLOTHERS,
                                         BUY_SEEDS, CARTOONS, AT_START, END_MINIGAME, FORTUNE_WHEEL}) {
    action(row);
  }
}

}  // namespace AdPlacement
}  // namespace plumopal
