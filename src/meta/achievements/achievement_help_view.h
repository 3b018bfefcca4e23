#pragma once

#include <array>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "meta/achievements/hybrid_help_num.h"

namespace plumopal {

class AchievementCup;
class Animator;
class Button;
class Image;
struct MAchiev;

/// A hybrid's cup and the two seeds that cross into it. Each seed is a secret until it is bought or the cup is won.
class AchievementHelpView final : public Component {
 public:
  struct Hint {
    Ref<Button> button;
    Ref<Image> back;
    Ref<Image> icon;
    Ref<Animator> animator;
  };

  struct Setup {
    Ref<AchievementCup> achievement;
    /// In the order of `HybridHelpNum`.
    std::array<Hint, 2> hints;
  };

  explicit AchievementHelpView(const Setup& setup);

  /// Does nothing for an unknown id.
  void SetAchievement(const std::string& achievementId);

  /// Raised, with the hybrid's id, by a tap on a secret seed.
  Event<std::string, HybridHelpNum> HelpWanted;

 private:
  void SetHint(const MAchiev& record, HybridHelpNum helpNum);

  Ref<AchievementCup> _achievement;
  std::array<Hint, 2> _hints;
  std::array<Subscription, 2> _hintClicks;
};

}  // namespace plumopal
