#pragma once

#include <string>
#include <vector>

#include "core/ui/window.h"

namespace plumopal {

class AchievementViewsManager;
class Animator;
class Button;
class Image;
class Slider;
class Text;

/// The settings window, which the level badge on the display opens: the player's switches, the way to the cups once
/// the main tutorial is over, and the links for grown-ups behind the age gate. A development build adds buttons that
/// give a level or move the needs, and a slider for the talk-back's threshold.
///
/// It keeps no state of its own: each switch shows and flips the setting that its owner saves.
class MainMenu final : public Window {
 public:
  enum class ESwitch { MUSIC, SFX, VOICE, NOTIFICATIONS };

  struct Switch {
    ESwitch kind;
    Ref<Button> button;
    /// "on" or "off", in the player's language.
    Ref<Text> state;
    /// Shows the on or the off sprite.
    Ref<Image> image;
    /// Slides the knob by its bool "IsOn". May be null.
    Ref<Animator> animator;
  };

  /// The controls of a development build, on a panel of their own that any other build destroys.
  struct TestControls {
    Ref<Object> panel;
    Ref<Button> lvl;
    Ref<Button> nds;
    Ref<Button> ndsZero;
    Ref<Slider> scrollbar;
    Ref<Text> scrollbarText;
  };

  struct Setup {
    Ref<Button> close;
    std::vector<Switch> switches;
    Ref<Button> achievementsBtn;
    Ref<Button> estimateBtn;
    Ref<Button> policyBtn;
    Ref<Button> termsOfUseBtn;
    std::string onSprite;
    std::string offSprite;
    Ref<AchievementViewsManager> achievementViewsManager;
    TestControls test;
  };

  explicit MainMenu(Setup setup);

  /// Whether the setting is on, as its owner has it.
  static bool IsOn(ESwitch kind);

  /// Shows the switch as its setting is.
  void Check(ESwitch kind);
  /// Flips the setting, which its owner saves, and shows the switch again.
  void Click(ESwitch kind);
  /// Closes the window for the shelf of cups.
  void OpenAchievements();
  /// Development builds: sets the threshold of the scene's talk-back from the slider's 0..1, which spans -50 to 5 dB,
  /// and shows it beside what the microphone hears. Without a talk-back in the scene, nothing.
  void SoundConfig(float value);

 private:
  void OnCreate() override;
  void DoShow() override;
  const Switch* Find(ESwitch kind) const;
  void ConnectTestControls();

  Ref<Button> _close;
  std::vector<Switch> _switches;
  Ref<Button> _achievementsBtn;
  Ref<Button> _estimateBtn;
  Ref<Button> _policyBtn;
  Ref<Button> _termsOfUseBtn;
  std::string _onSprite;
  std::string _offSprite;
  Ref<AchievementViewsManager> _achievementViewsManager;
  TestControls _test;
};

}  // namespace plumopal
