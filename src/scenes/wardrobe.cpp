/*
 * Builds the wardrobe room: a model with the pet in it on one side, and a panel of category tabs
 * and clothes cards on the other. BuildWardrobe creates the room, the panel and two extra windows,
 * then passes them all to WardrobeHandler, which also receives BuildStoreButton as the recipe for
 * a card. The small Add functions return references to parts that live in the scene, so their
 * results can be copied and passed on freely while the scene exists. A purchase comes back through
 * the handler's OnBought, which sets off the sound and confetti.
 */
#include "scenes/wardrobe.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/ui/button_add_ons.h"
#include "core/ui/localized_text.h"
#include "meta/widgets/price_button.h"
#include "pet/rooms/wardrobe/wardrobe_confirm.h"
#include "pet/rooms/wardrobe/wardrobe_handler.h"
#include "pet/rooms/wardrobe/wardrobe_store_button.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/price.h"
#include "scenes/kit/window_frame.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

// Used twice, by DefineRoom and by AddModel in BuildWardrobe; both must name the same model.
constexpr char kModel[] = "Rooms/wardrobe";
constexpr Vec2 kCardSize{178, 232};

// The category doubles as the name of the tab's button object, so renaming one renames the other.
struct Tab {
  const char* category;
  const char* icon;
};

// Six tabs of 90 with five gaps of 6 take 570 of the 580 wide row in AddTabs; a seventh would not
// fit at this size.
constexpr Tab kTabs[] = {
    {"Hats", "StoreIcons/partyHat"},        {"Glasses", "StoreIcons/heartGlasses"},
    {"Outfits", "StoreIcons/stripedShirt"}, {"Accessories", "StoreIcons/bowTie"},
    {"Special", "StoreIcons/royalCrown"},   {WardrobeHandler::kTicketCategory, "Currency/ticket"},
};

// The common shape of all four tags on a card. Pass true for blocksPointer when the tag is a
// button itself, and false when a press should reach the card beneath.
Image& AddTag(UiParent card, std::string name, const std::string& hue, bool blocksPointer) {
  return AddImage(card, std::move(name), At(Anchor::Bottom, {0, 4}, {158, 64}),
                  {.sprite = "Ui/pill_" + hue, .border = {32, 32}, .blocksPointer = blocksPointer});
}

/// It lets the pointer through to the card.
Image& AddStateTag(UiParent card, std::string name, const std::string& hue, std::string textKey) {
  Image& tag = AddTag(card, std::move(name), hue, false);
  AddText<MultiLangText>(tag, "label", Stretch({18, 18, 8, 12}), {std::move(textKey), TitleText("", 26)});
  return tag;
}

struct PriceTag {
  Image& image;
  CurrencyView& currency;
  Text& amount;
};

// The tag's own image becomes the button, so the entire pill can be pressed. The amount starts
// with zero width and takes its width from the text through TextFit::Width, which keeps the
// currency picture beside the number for short and long prices alike.
PriceTag AddPriceTag(UiParent card, std::string name, const std::string& hue) {
  Image& tag = AddTag(card, std::move(name), hue, true);
  WithSound(tag.Owner().Add<Button>());
  LayoutGroup& row = AddRow(tag, "price", Stretch({0, 0, 0, 4}), {.spacing = 4});
  Text::Setup amount = TitleText("", 30);
  amount.fit = TextFit::Width;
  return {tag, AddCurrencyView(row, Sized({42, 42})), AddText(row, "amount", Sized({0, 42}), amount)};
}

// The two price tags are children of the cell and the two state tags children of the card, so a
// press on a price does not land on a child of the dress button. All four cover the same 158 x 64
// spot at the bottom, so only one can be readable at a time.
void BuildStoreButton(Object& cell) {
  cell.Add<Element>(Sized(kCardSize));
  Button& card = WithSound(AddButton(cell, "dressButton", Stretch(), CardLook()), "toggle");
  Image& glow = AddRays(card, At(Anchor::Top, {0, 14}, {164, 164}));
  glow.Owner().SetName("dressedFrame");
  const PriceTag onSale = AddPriceTag(cell, "button", "lime");
  const PriceTag locked = AddPriceTag(cell, "wantWaitbutton", "plum");
  // Hangs on the price tag but shows in the card's top right corner: the tag's top is 4 + 64 = 68
  // above the bottom, and 156 more puts the lock's top at 224 of 232. As the tag's child it
  // appears and disappears with it.
  AddImage(locked.image, "lock", At(Anchor::TopRight, {6, 156}, {46, 46}), Icon("Ui/lock"));
  cell.Add<WardrobeStoreButton>({
      .dressButton = card,
      .buttonImage = AddImage(card, "buttonImage", At(Anchor::Top, {0, -8}, {124, 124}), Icon("")),
      .buttonName = AddText(card, "buttonName", At(Anchor::Bottom, {0, 68}, {156, 32}), BodyText("", 22)),
      .dressedFrame = glow,
      .purchaseImage = onSale.image,
      .lockImage = locked.image,
      .activeImage = AddStateTag(card, "activeImage", "pink", "dressed"),
      .nonActiveImage = AddStateTag(card, "nonActiveImage", "sky", "wear"),
      .buttonPrice = onSale.amount,
      .buttonLockedPrice = locked.amount,
      .currency = onSale.currency,
      .lockedCurrency = locked.currency,
  });
}

// The switchers come back in the order of kTabs. Each carries no category of its own here; that is
// found only in the button's name.
std::vector<Ref<ButtonSwitcher>> AddTabs(Image& panel) {
  LayoutGroup& row = AddRow(panel, "categoryButtons", At(Anchor::Top, {0, 50}, {580, 90}), {.spacing = 6});
  std::vector<Ref<ButtonSwitcher>> tabs;
  for (const auto& [category, icon] : kTabs) {
    Button& button = WithSound(AddButton(row, category, Sized({90, 90}), {.sprite = "Ui/round_sky"}));
    // The negative margin makes the mark of the chosen tab 100 wide against the button's 90, so it
    // shows as a rim of 5 around it.
    Image& chosen = AddImage(button, "ActivationSprite", Stretch(Margins::All(-5)), Icon("Ui/round_amber"));
    AddImage(button, "icon", Stretch(Margins::All(13)), Icon(icon));
    tabs.emplace_back(button.Owner().Add<ButtonSwitcher>({chosen, button}));
  }
  return tabs;
}

WardrobeConfirm& AddConfirmWindow(Object& scene) {
  Object& object = scene.AddChild("confirmWindow");
  const auto [canvas, panel] = AddWindowFrame(object, {520, 310});
  AddText<MultiLangText>(panel, "TextAction", At(Anchor::Top, {0, -50}, {400, 100}), {"buyForTrunk", BodyText("", 38)});
  // WardrobeConfirm sits on the object that holds the whole frame, not on the panel, so it stands
  // above both the panel and the cover in the tree.
  return object.Add<WardrobeConfirm>({
      .buttonOk = AddPriceButton(panel, "ButtonOk", At(Anchor::Bottom, {0, 54}, {250, kButtonHeight})),
      .buttonCancel = AddCloseButton(panel, "ButtonCancel"),
      .buttonBg = AddCover(canvas, "ButtonBg"),
  });
}

struct Tip {
  Window& window;
  Image& icon;
  Button& farmButton;
};

Tip AddTip(Object& scene) {
  Object& object = scene.AddChild("buyTipWindow");
  Image& panel = AddWindowFrame(object, {600, 480}).panel;
  AddText<MultiLangText>(panel, "text", At(Anchor::Top, {0, -44}, {500, 70}), {"clothesLocked", BodyText("", 32)});
  AddRays(panel, Sized({250, 250}));
  Image& icon = AddImage(panel, "buyTipIcon", Sized({170, 170}), Icon(""));
  Button& farm = AddPillButton(panel, "farmButton", At(Anchor::Bottom, {0, 48}, {310, kButtonHeight}), Hue::Lime);
  AddLabel<MultiLangText>(farm, {"toTheFarm", TitleText("", 34)});
  Window& window = object.Add<Window>();
  // The lambda captures the Window in the scene, not the local name, so it stays valid after this
  // function returns.
  AddCloseButton(panel).Clicked().Subscribe(window, [&window] { window.Close(); });
  return {window, icon, farm};
}

void BuildWardrobe(Object& scene) {
  Object& room = AddModel(scene, kModel);
  AddStillCamera(room);
  // The model must contain an object named petAnchor; the pet is placed under it.
  const Pet pet = AddPet(room.Find("petAnchor"));
  AddMusic(room, "home");

  Canvas& canvas = AddCanvas(scene, "Canvas", SortOrder::kHints);
  // The panel reaches from 5 left of the centre to 625 right of it (310 - 315 and 310 + 315),
  // which leaves the left half to the pet.
  Image& panel = AddImage(canvas, "panel", At(Anchor::Center, {310, -64}, {630, 566}), PanelLook());
  // Inside the margins the list is 630 - 60 = 570 wide. Three cards of 178 with two gaps of 8 need
  // 550, so a wider card or a fourth lane means a wider panel.
  ScrollView& list = AddScrollView(panel, "tradesContainer", Stretch({30, 30, 50, 30}),
                                   {.cell = kCardSize, .lanes = 3, .spacing = 8, .align = Anchor::Top});
  const Tip tip = AddTip(scene);
  // The tabs and the confirm window are created while this setup is filled in, after the list and
  // the tip window.
  WardrobeHandler& handler = room.Add<WardrobeHandler>({
      .tradesContainer = list.Content(),
      .storeButton = BuildStoreButton,
      .categoryButtons = AddTabs(panel),
      .wearClip = HomeSound("magic"),
      .buyTipWindow = tip.window,
      .buyTipIcon = tip.icon,
      .farmButton = tip.farmButton,
      .animator = pet.animator,
      .confirmWindow = AddConfirmWindow(scene),
  });
  // An empty panel that only marks where the confetti starts, 300 left of the centre.
  Element& overPet = AddPanel(canvas, "confetti", At(Anchor::Center, {-300, 60}));
  handler.OnBought.Subscribe(overPet, [&overPet] {
    SoundManager::PlaySfx("Sounds/Ui/purchase");
    ThrowConfetti(overPet, 40);
  });
}

}  // namespace

SceneDefinition WardrobeScene() { return DefineRoom(SceneName::WARDROBE, kModel, BuildWardrobe); }

}  // namespace plumopal
