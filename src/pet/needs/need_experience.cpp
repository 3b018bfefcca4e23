#include "pet/needs/need_experience.h"

#include "platform/log.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/tutorial/main_tutorial.h"

namespace plumopal {
namespace {

/// Just over a quarter of the first level, so that the fourth step brings the second.
constexpr float kTutorialShare = 0.255f;

struct TutorialStep {
  ENeedType need;
  std::string_view name;
};

/// In the order of `EMainTutorial`.
constexpr TutorialStep kSteps[] = {{ENeedType::JOY, "JOY"},
                                   {ENeedType::HUNGRY, "HUNGER"},
                                   {ENeedType::TOILET, "TOILET"},
                                   {ENeedType::TIREDNESS, "TIREDNESS"}};

int XpPerPoint(ENeedType type) {
  switch (type) {
    case ENeedType::HUNGRY: return 6;
    case ENeedType::TIREDNESS: return 3;
    case ENeedType::TOILET:
    case ENeedType::JOY: return 1;
    default: return 0;
  }
}

void GrantTutorialReward(const TutorialStep& step, ENeedType raised) {
  if (MainTutorial::IsStepDone(step.need)) return;
  if (step.need == ENeedType::TIREDNESS) {
    // The visit to the toilet is still filling its need when this step begins.
    if (raised == ENeedType::TOILET) return;
    // The other steps are marked by the rooms that finish them.
    MainTutorial::MarkStepDone(step.need);
  }
  const int xp = static_cast<int>(static_cast<float>(Profile::GetLevelXp(1)) * kTutorialShare);
  Log::Info("{} XP for tutorial need {}", xp, step.name);
  GameManager::Profile().AddXp(xp);
}

}  // namespace

void GrantNeedExperience(ENeedType raised, float pointsAdded) {
  const MainTutorial& tutorial = GameManager::MainTutorial();
  if (tutorial.IsFinished()) {
    GameManager::Profile().AddXp(XpPerPoint(raised) * static_cast<int>(pointsAdded));
  } else {
    GrantTutorialReward(kSteps[static_cast<int>(tutorial.CurrentState().Value())], raised);
  }
}

}  // namespace plumopal
