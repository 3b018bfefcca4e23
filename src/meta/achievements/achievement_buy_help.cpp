/*
 * Sells one hint for a hybrid and records the purchase. Show must come before Buy, since it sets
 * the hybrid and the hint's number that Buy works from. Once paid, the inventory's record is
 * updated, the window closes and the help view is set to the same hybrid again.
 */
#include "meta/achievements/achievement_buy_help.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "core/game_manager.h"
#include "core/state/inventory.h"
#include "core/state/profile.h"
#include "farm/plants/plant_static_info.h"
#include "meta/achievements/achievement_help_view.h"
#include "meta/widgets/price_button.h"

namespace plumopal {

AchievementBuyHelp::AchievementBuyHelp(const Setup& setup)
    : _helpView(setup.helpView),
      _closeButton(setup.closeButton),
      _buyButton(setup.buyButton),
      _refusal(setup.refusal) {}

void AchievementBuyHelp::OnCreate() {
  _closeButton->Clicked().Subscribe(*this, [this] { Close(); });
  _buyButton->Button().Clicked().Subscribe(*this, [this] { Buy(); });
}

// Only fills the window in; making its object active is left to the caller.
void AchievementBuyHelp::Show(std::string hybridId, HybridHelpNum helpNum) {
  _hybridId = std::move(hybridId);
  _helpNum = helpNum;
  _buyButton->SetPrice(PlantStaticInfo::GetHybridHelpPrice(_hybridId));
}

void AchievementBuyHelp::Buy() {
  // When the purchase is refused, nothing is recorded and the window stays open.
  if (!GameManager::Profile().Buy(PlantStaticInfo::GetHybridHelpPrice(_hybridId))) return _refusal->Play("refuse");

  auto& helps = GameManager::Inventory().PurchasedHelps;
  const MGrowHelp* earlier = helps.Find(_hybridId);
  // Starts from the earlier record, because one entry holds both hints: buying the second must not
  // lose a `firstBuy` that is already true.
  MGrowHelp help = earlier ? *earlier : MGrowHelp{.plantId = _hybridId};
  (_helpNum == HybridHelpNum::FIRST ? help.firstBuy : help.secondBuy) = true;
  helps.Set(_hybridId, help);
  Close();
  _helpView->SetAchievement(_hybridId);
}

void AchievementBuyHelp::Close() { Owner().SetActive(false); }

}  // namespace plumopal
