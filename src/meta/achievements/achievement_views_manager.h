/*
 * Offers one entry point for each screen of the trophy room and hides the choice of visible parts
 * behind a private Screen value. The parts are handed in through Setup.
 */
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "meta/achievements/hybrid_help_num.h"

namespace plumopal {

class AchievementBuyHelp;
class AchievementHelpView;
class Achievements;
class AchievementsGroup;
class AchievementView;
class Button;

/// Switches between the screens of the trophy room, which covers the whole game while any of them is shown.
class AchievementViewsManager final : public Component {
 public:
  struct Setup {
    Ref<Object> background;
    Ref<Button> closeButton;
    Ref<Button> backButton;
    Ref<Achievements> achievementList;
    Ref<AchievementView> achievementView;
    Ref<AchievementHelpView> achievementHelper;
    Ref<AchievementBuyHelp> achievementBuyModal;
  };

  explicit AchievementViewsManager(const Setup& setup);

  void ShowAchievementList();
  // The group is read only during the call; the view is given its cup ids.
  void ShowAchievementView(const AchievementsGroup& group);
  // Meant for a hybrid's id. An unknown id still opens the screen, but leaves its contents as they
  // were.
  void ShowHelpView(const std::string& achievementId);
  void ShowBuyHelpModal(const std::string& hybridId, HybridHelpNum helpNum);
  void HideAll();

 private:
  // None closes the whole room. A new value needs its conditions in SwitchTo, where each part's
  // visibility is decided.
  enum class Screen { None, Shelf, Detail, Help, BuyHelp };

  void OnCreate() override;
  void SwitchTo(Screen screen);

  Ref<Object> _background;
  Ref<Button> _closeButton;
  Ref<Button> _backButton;
  Ref<Achievements> _achievementList;
  Ref<AchievementView> _achievementView;
  Ref<AchievementHelpView> _achievementHelper;
  Ref<AchievementBuyHelp> _achievementBuyModal;
};

}  // namespace plumopal
