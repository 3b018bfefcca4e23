/*
 * Lays out one episode's card and hands its changeable parts to CartoonPreview. Elements are
 * stacked in the order in which they are added: the picture, its loading cover, the frame, the
 * title band and the badges, all inside the play button, then the download cloud over the whole
 * card. The texts start empty and the picture starts with a default, since this code knows nothing
 * of the episode. The order matters for looks as well as for taps.
 */
#include "engine/animation/animator.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_preloader_rotator.h"
#include "cartoons/cartoons_wnd.h"
#include "core/ui/localized_text.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

using CartoonPictures::Border;
using CartoonPictures::Of;

/// Inside the frame's rounded border, so that the picture's corners do not show past it.
constexpr float kPictureInset = 18;
constexpr float kBandHeight = 96;
constexpr float kCloudSize = 128;

Image::Setup Picture(std::string_view name) { return Icon(Of(name)); }

/// A loader that spins while its object shows.
Object& AddLoader(UiParent parent, std::string name, const Placement& placement) {
  // The panel keeps the placement and only the wheel inside it is given to the rotator, so the
  // turning does not disturb the layout.
  Element& loader = AddPanel(parent, std::move(name), placement);
  Image& wheel = AddImage(loader, "loaderImg", Stretch(), Picture("loader"));
  loader.Owner().Add<CartoonsPreloaderRotator>({.preloaderImg = wheel.Owner()});
  return loader.Owner();
}

// The button and the states it can show, gathered so that they can be passed on to CartoonPreview.
struct Cloud {
  Button& button;
  Object& check;
  Object& download;
  Image& progress;
  Object& indicator;
};

/// The download button: a cloud with an arrow, a ring that fills while the episode arrives, or a tick once it has.
Cloud AddCloud(UiParent card) {
  // The button itself is transparent and serves as the tap area; its children supply the pictures.
  Button& button = WithSound(
      AddButton(card, "cloudBtn", At(Anchor::TopRight, {-10, -10}, Vec2(kCloudSize)), {.color = kTransparent}));
  // The arrow, the tick and the indicator fill the same square and are all left active here.
  // Choosing between them is up to the holder of the references.
  Object& download = AddImage(button, "cloudDownloadImage", Stretch(), Picture("cloud_download")).Owner();
  Object& check = AddImage(button, "cloudCheck", Stretch(), Picture("cloud_done")).Owner();
  Element& indicator = AddPanel(button, "loaderIndicator");
  AddImage(indicator, "ring", Stretch(), Picture("download_ring"));
  Image::Setup fill = Picture("download_fill");
  fill.fillMethod = FillMethod::Clockwise;
  // Starts empty over the full ring, so the arc grows clockwise as the fill rises from 0 to 1.
  fill.fill = 0;
  Image& progress = AddImage(indicator, "progress", Stretch(), fill);
  // Half the cloud's size, 64 units, which leaves the ring visible around it.
  AddLoader(indicator, "spinner", Sized(Vec2(kCloudSize * 0.5f)));
  return {button, check, download, progress, indicator.Owner()};
}

}  // namespace

void BuildCartoonCell(Object& cell) {
  cell.Add<Element>(Sized(CartoonsWnd::CELL_WIDE));
  // The whole card plays the episode; the cloud, drawn over it, takes its own taps.
  Button& play = WithSound(AddButton(cell, "playlistPlayBtn", Stretch(), {.color = kTransparent}));
  Image& picture = AddImage(play, "img", Stretch(kPictureInset), {.sprite = "Previews/default"});
  // Has the picture's inset, so the cover hides exactly the picture. It comes after the picture to
  // lie on top, and before the frame to stay under the border.
  Element& preloader = AddPanel(play, "preloader", Stretch(kPictureInset));
  AddImage(preloader, "shade", Stretch(), {.color = Palette::kCream, .blocksPointer = false});
  Object& preloaderImg = AddImage(preloader, "preloaderImg", Sized({128, 128}), Picture("loader")).Owner();
  preloader.Owner().SetActive(false);

  // Lies over the picture's edges to hide its corners. It covers the whole button, so it must let
  // the pointer through.
  AddImage(play, "frame", Stretch(), {.sprite = Of("cell"), .border = Border(40), .blocksPointer = false});
  Image& band = AddImage(play, "titleBand", Along(Anchor::Bottom, kBandHeight, {10, 10, 0, 10}),
                         {.sprite = Of("title_band"), .border = Border(30), .blocksPointer = false});
  Text& name = AddText(band, "episodeName", Stretch({36, 36, 10, 14}), TitleText("", 40));
  AddImage(play, "playBig", Sized({160, 160}), Picture("play_big"));

  Image& badge = AddImage(play, "episodeBadge", At(Anchor::TopLeft, {14, -14}, {96, 96}), Picture("episode_badge"));
  Text& number = AddText(badge, "episodeNumber", Stretch({14, 14, 24, 24}), TitleText("", 30));
  // Starts at 104, while the number's badge ends at 14 + 96 = 110, so the two overlap slightly and
  // this one is on top.
  Image& fresh = AddImage(play, "newImg", At(Anchor::TopLeft, {104, -4}, {128, 128}), Picture("new_badge"));
  // Translated through its key, unlike the other texts, which depend on the episode.
  AddText<MultiLangText>(fresh, "newText", Stretch({22, 22, 36, 36}), {"cartoonNew", TitleText("", 30)});
  AnimateUi(fresh, "bob");
  Text& episode = AddText(play, "episode", At(Anchor::Top, {0, -20}, {300, 40}), TitleText("", 28));

  const Cloud cloud = AddCloud(cell);
  // The frame, the band, the big play picture and the badge behind the number are fixed decoration
  // and are not passed on.
  cell.Add<CartoonPreview>({
      .playlistPlayBtn = play,
      .cloudBtn = cloud.button,
      .cloudCheck = cloud.check,
      .cloudDownloadImage = cloud.download,
      .progress = cloud.progress,
      .loaderIndicator = cloud.indicator,
      .img = picture,
      .preloader = preloader.Owner(),
      .preloaderImg = preloaderImg,
      .newImg = fresh.Owner(),
      .episodeName = name,
      .episodeNumber = number,
      .episode = episode,
  });
}

}  // namespace plumopal
