/*
 * Builds the window that asks for an age on a telephone pad. BuildAgeGate makes the frame, the
 * question and the card for the typed digits, has AddPad fill in the keys, and only then hands the
 * finished setup to AgeInput, whose answer can shake the card.
 */
#include "engine/animation/animator.h"
#include "core/ui/localized_text.h"
#include "services/links/age_input.h"
#include "scenes/kit/window_frame.h"
#include "scenes/start/start_up.h"

namespace plumopal {
namespace {

constexpr Vec2 kKeySize{124, kButtonHeight};
constexpr int kColumns = 3;
constexpr int kZeroKey = 10;
constexpr int kBackKey = 11;

/// Of a telephone's pad, counted along the rows.
Placement KeyPlace(int key) {
  // Columns run from -1 to 1 and rows count up from the bottom: digit 7 is key 6, so column -1 and
  // row 1, 136 units left of the middle. Key 9 is left empty beside the zero.
  const Vec2 cell(key % kColumns - 1, 3 - key / kColumns);
  return At(Anchor::Bottom, cell * (kKeySize + Vec2(12, 4)) + Vec2(0, 44), kKeySize);
}

void AddPad(Image& panel, AgeInput::Setup& setup) {
  for (int digit = 0; digit < std::ssize(setup.numButtons); ++digit) {
    Button& key = AddPillButton(panel, "numButtons", KeyPlace(digit == 0 ? kZeroKey : digit - 1), Hue::Sky);
    AddLabel(key, TitleText(std::to_string(digit), 44));
    // Stored at the digit's own index, although 0 sits last on the pad.
    setup.numButtons[digit] = key;
  }
  setup.backButton = AddPillButton(panel, "backButton", KeyPlace(kBackKey), Hue::Amber);
  AddImage(*setup.backButton, "icon", At(Anchor::Center, {-2, 3}, {58, 58}), Icon("Ui/backspace"));
}

}  // namespace

void BuildAgeGate(Object& root) {
  root.SetTag("ageInput");
  Image& panel = AddWindowFrame(root, {540, 630}, SortOrder::kMessages).panel;
  panel.Box().SetOffset({0, -16});
  AddText<MultiLangText>(AddRibbon(panel, 420).Owner().Find("title"), "text", Stretch(),
                         {.stringKey = "ageGateTitle", .look = TitleText("", 34)});
  AddText<MultiLangText>(panel, "question", Along(Anchor::Top, 70, {50, 50, 62}),
                         {.stringKey = "ageGateQuestion", .look = BodyText("", 24)});
  Image& card = AddImage(panel, "card", At(Anchor::Top, {0, -138}, {396, 88}), CardLook());

  AgeInput::Setup setup{.closeButton = AddCloseButton(panel, "closeButton"),
                        .textCode = AddText(card, "textCode", Stretch(), BodyText("", 56))};
  AddPad(panel, setup);
  Animator& shake = AnimateUi(card, "age_code");
  root.Add<AgeInput>(setup).OnAnswered.Subscribe(shake, [&shake](bool isPassed) {
    // A passed answer leaves the card still.
    if (!isPassed) shake.SetTrigger("Wrong");
  });
}

}  // namespace plumopal
