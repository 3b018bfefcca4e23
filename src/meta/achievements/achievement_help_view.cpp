/*
 * Shows a hybrid's cup and fills both hint slots from one achievement record. SetHint uses the
 * value of HybridHelpNum as an index, so that enum must keep counting from 0 in the order of
 * Setup::hints. A tap on a secret seed is only passed on through HelpWanted; nothing is bought
 * here.
 */
#include "meta/achievements/achievement_help_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/achievements/achievement_cup.h"
#include "meta/achievements/achievements_tools.h"

namespace plumopal {
namespace {

constexpr std::string_view kQuestionSprite = "Ui/Cups/secret";
constexpr std::string_view kButtonSprite = "Ui/Cups/revealed";

}  // namespace

AchievementHelpView::AchievementHelpView(const Setup& setup) : _achievement(setup.achievement), _hints(setup.hints) {}

void AchievementHelpView::SetAchievement(const std::string& achievementId) {
  const MAchiev* record = AchievementsTools::FindAchievement(achievementId);
  if (!record) return;
  SetHint(*record, HybridHelpNum::FIRST);
  SetHint(*record, HybridHelpNum::SECOND);
  _achievement->SetIcon(record->Sprite());
  _achievement->SetType(record->TakenType());
}

void AchievementHelpView::SetHint(const MAchiev& record, HybridHelpNum helpNum) {
  const int index = static_cast<int>(helpNum);
  const Hint& hint = _hints.at(index);
  const bool isRevealed = AchievementsTools::IsHelpAlreadyPurchased(record.Id, helpNum) || record.IsTaken();
  // Empty for a secret seed, and also for a revealed one without an icon; the icon object is then
  // switched off and its sprite left alone.
  const std::string iconPath = isRevealed ? AchievementsTools::GetHelpIconPath(record.Id, index) : "";

  hint.back->SetSprite(isRevealed ? kButtonSprite : kQuestionSprite);
  hint.icon->Owner().SetActive(!iconPath.empty());
  if (!iconPath.empty()) hint.icon->SetSprite(iconPath);
  hint.animator->SetBool("IsRevealed", isRevealed);
  // The lambda keeps a reference, so the record must outlive the subscription. It is an entry in
  // the model's list, not a copy.
  const auto offer = [this, &record, helpNum] { HelpWanted.Raise(record.Id, helpNum); };
  _hintClicks.at(index) = isRevealed ? Subscription() : hint.button->Clicked().Subscribe(offer);
}

}  // namespace plumopal
