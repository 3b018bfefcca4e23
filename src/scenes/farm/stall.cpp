/*
 * Builds the store as a market stall: a shade over the screen, boards, a counter, an awning and a
 * scrolling shelf of trades. The store component receives the shelf's content and a function that
 * builds one trade's cell. A small component counts the active cells on each frame and fits the
 * stall to them. The stall and the shelf are therefore created without a width of their own.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "core/audio/sound_manager.h"
#include "farm/store/plant_store.h"
#include "scenes/farm/store.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

/// Each trade stands under two stripes of the awning, and half a stripe is left over at either end.
constexpr float kStripeWidth = 65;
// Cells, shelf and stall are all measured in this width, which keeps each trade under its two
// stripes.
constexpr float kTradeWidth = 2 * kStripeWidth;
constexpr int kFewestTrades = 3;
constexpr int kMostTrades = 9;
constexpr float kStallHeight = 280;

/// Keeps the stall as wide as its trades need; any more than fit on the screen scroll.
class StallWidth final : public Component {
 public:
  explicit StallWidth(ScrollView& shelf) : _shelf(shelf) {}

 private:
  void OnFrame() override {
    // Inactive cells don't count, so hiding a trade narrows the stall just as removing it would.
    const auto trades = static_cast<int>(std::ranges::count_if(_shelf->Content().Children(), &Object::IsActive));
    // Stores the new count and stops if it is the old one. Without this the shelf would jump back
    // to its start on each frame and could not be scrolled.
    if (std::exchange(_trades, trades) == trades) return;
    // One trade still gets three places: the stall is 3 * 130 + 65 = 455 wide, but the shelf only
    // 130, so the trade stands in the middle. Five trades give 715 and 650. Twelve are held to
    // nine places, 1235 and 1170, and the rest scroll.
    const auto places = static_cast<float>(std::clamp(trades, kFewestTrades, kMostTrades));
    Element::Of(Owner()).SetSize({places * kTradeWidth + kStripeWidth, kStallHeight});
    Element::Of(_shelf->Owner()).SetSize({std::min(static_cast<float>(trades), places) * kTradeWidth, 200});
    _shelf->ScrollTo(0);
  }

  Ref<ScrollView> _shelf;
  // Matches an empty shelf, so the stall keeps the width it was built with until a first trade is
  // active.
  int _trades = 0;
};

// Fills one cell for one trade. The bag and the plain picture share a placement, since they are
// two ways to show the same goods.
void BuildStoreButton(Object& cell) {
  cell.Add<Element>(Sized({kTradeWidth, 196}));
  Button& button = WithSound(AddButton(cell, "button", Stretch()));
  const Placement goods = At(Anchor::Bottom, {0, 58}, {112, 130});
  Image& bag = AddImage(button, "bagImage", goods, Icon("Store/bag"));
  Image& plain = AddImage(button, "mainImageWihtoutBag", goods, Icon(""));
  Image& count = AddImage(button, "countBackImage", At(Anchor::TopRight, {0, -6}, {48, 48}), Icon("Ui/round_pink"));
  Image& lock = AddImage(button, "lockImage", At(Anchor::Right, {0, -2}, {62, 72}), Icon("Kitchen/level_lock"));

  Image& tag =
      AddImage(button, "tag", At(Anchor::Bottom, {0, 4}, {120, 54}), {.sprite = "Ui/pill_lime", .border = {30, 30}});
  LayoutGroup& price = AddRow(tag, "price", Stretch({0, 0, 0, 3}), {.spacing = 2});
  Text::Setup amount = TitleText("", 26);
  amount.fit = TextFit::Width;
  const auto sign = [&price](const char* name, const char* sprite) -> Image& {
    return AddImage(price, name, Sized({38, 38}), Icon(sprite));
  };
  // Both currency signs are made before the price text and the spade is made after it, which sets
  // their order in the row.
  Image& coin = sign("defaultCurrencyImage", "Currency/normal");
  Image& crystal = sign("premiumCurrencyImage", "Currency/premium");

  cell.Add<StoreButton>({
      .mainImageWihtoutBag = plain,
      .bagImage = bag,
      .mainImageInBag = AddImage(bag, "mainImageInBag", At(Anchor::Center, {0, -12}, {80, 80}), Icon("")),
      .countBackImage = count,
      .countText = AddText(count, "countText", Stretch({8, 8, 6, 10}), TitleText("", 24)),
      .lockImage = lock,
      .lockText = AddText(lock, "lockText", Stretch({8, 8, 30, 8}), TitleText("", 24)),
      .button = button,
      .priceText = AddText(price, "priceText", Sized({0, 38}), amount),
      .defaultCurrencyImage = coin,
      .premiumCurrencyImage = crystal,
      .spadeImage = sign("spadeImage", "Store/spade"),
  });
}

Image::Setup PlankLook() { return {.sprite = "Store/plank", .border = {24, 24}}; }

void AddAwning(Element& stall) {
  LayoutGroup& stripes = AddRow(stall, "awning", Along(Anchor::Top, 76));
  Element::Of(stripes.Owner()).SetClips(true);
  // Runs to 2 * 9 inclusive, which gives 19 stripes, as many as the widest stall holds: 1235 / 65.
  // Clipping cuts off the surplus on a narrower one; five trades show 11.
  for (int i = 0; i <= 2 * kMostTrades; ++i) {
    AddImage(stripes, "stripe", Sized({}), {.sprite = i % 2 == 0 ? "Store/red_stripe" : "Store/cream_stripe"});
  }
  AddImage(stall, "beam", Along(Anchor::Top, 44, {-14, -14, -20, 0}), PlankLook());
}

}  // namespace

PlantStore& AddPlantStore(Object& scene) {
  Canvas& canvas = AddCanvas(scene, "PlantStore", SortOrder::kWindows);
  Image& shade = AddBlocker(canvas, "exitButton", Palette::kShade.WithAlpha(0.3f));
  // The shade is itself the exit button, so a press beside the stall leaves the store. The round
  // cross further down raises the same click.
  Button& exit = WithSound(shade.Owner().Add<Button>({.squashes = false}), "back");
  Element& stall = AddPanel(canvas, "stall", At(Anchor::Bottom, {}, {0, kStallHeight}));
  AddImage(stall, "boards", Stretch({8, 8, 0, -90}), {.sprite = "Store/boards", .border = Margins::All(30)});
  AddImage(stall, "counter", Along(Anchor::Bottom, 44, {-6, -6, 0, 34}), PlankLook());
  AddAwning(stall);
  ScrollView& shelf = AddScrollView(stall, "tradesContainer", At(Anchor::Bottom, {0, 6}), {.axis = Axis::Horizontal});
  stall.Owner().Add<StallWidth>(shelf);
  Button& close = AddRoundButton(stall, "close", At(Anchor::TopRight, {18, 56}), Hue::Pink, "Ui/close");
  close.Clicked().Subscribe(exit, [&exit] { exit.Clicked().Raise(); });

  PlantStore& store = canvas.Owner().Add<PlantStore>({
      .animator = AnimateUi(canvas, "plant_store"),
      .tradesContainer = shelf.Content(),
      .exitButton = exit,
      .storeButton = BuildStoreButton,
  });
  store.OnBought.Subscribe(store, [] { SoundManager::PlaySfx("Sounds/Ui/purchase"); });
  store.OnRefused.Subscribe(store, [] { SoundManager::PlaySfx(SoundManager::kRefusedSound); });
  return store;
}

}  // namespace plumopal
