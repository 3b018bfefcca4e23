#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class AudioClip;
class Button;
class ButtonSwitcher;
class Image;
class MWardrobeItem;
class WardrobeConfirm;
class Window;

/// The dressing room: lists clothes by category, lets the player try on any of them, and sells them.
class WardrobeHandler final : public Component {
 public:
  /// The category of everything that costs tickets, whatever its own.
  static constexpr char kTicketCategory[] = "Ticket";

  struct Setup {
    Ref<Object> tradesContainer;
    /// Gives an object a `WardrobeStoreButton`.
    Template storeButton;
    /// Each on an object named after its category.
    std::vector<Ref<ButtonSwitcher>> categoryButtons;
    std::shared_ptr<const AudioClip> wearClip;
    Ref<Window> buyTipWindow;
    Ref<Image> buyTipIcon;
    Ref<Button> farmButton;
    /// The pet's.
    Ref<Animator> animator;
    Ref<WardrobeConfirm> confirmWindow;
  };

  explicit WardrobeHandler(Setup setup) : _parts(std::move(setup)) {}

  Event<> OnBought;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void GenerateItemList(std::string categoryName);
  void GenerateItem(const MWardrobeItem& item);
  void WearItem(const MWardrobeItem& item);
  void BuyItemDialogue(const MWardrobeItem& item);
  void BuyItem(const MWardrobeItem& item);
  void HandOver(const MWardrobeItem& item);
  /// Shows what to grow to unlock the item.
  void ShowTip(const MWardrobeItem& item);
  /// For a player who lacks the coins or the tickets.
  void ShowModal(std::string msg, const MWardrobeItem& item);
  static void GoToFarm();

  Setup _parts;
  std::string _activeCategory;
};

}  // namespace plumopal
