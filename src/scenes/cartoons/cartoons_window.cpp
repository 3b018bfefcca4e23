#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"
#include "engine/ui/sprite.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoons_preloader_rotator.h"
#include "cartoons/cartoons_wnd.h"
#include "cartoons/download_manager.h"
#include "cartoons/video_canvas_fitter.h"
#include "core/ui/button_add_ons.h"
#include "core/ui/localized_text.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/kit/readout.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

using CartoonPictures::Border;
using CartoonPictures::Of;

constexpr float kMargin = 16;
constexpr float kControl = 96;
constexpr float kBarHeight = 124;
constexpr float kTimeWidth = 100;
constexpr float kKnob = 56;
/// What a finger can press of the timeline: as tall as the buttons beside it, though its track is thin.
constexpr float kTimeLineHeight = 72;
constexpr float kDrawerWidth = 520;
/// Between the catalogue's cells, in the grid's own units.
constexpr float kCellSpacing = 36;

std::shared_ptr<const AudioClip> Sound(std::string_view name) {
  return Resources::Load<AudioClip>(CartoonPictures::Sound(name));
}

Button& AddIconButton(UiParent parent, std::string name, const Placement& placement, Hue hue, std::string_view icon) {
  return AddRoundButton(parent, std::move(name), placement, hue, Of(icon));
}

struct Catalogue {
  Object& content;
  Animator& paging;
  Button& left;
  Button& right;
  Button& close;
  Text& coins;
  Text& crystals;
};

Catalogue AddCatalogue(Canvas& canvas) {
  Element& catalogue = AddPanel(canvas, "catalogue");
  Image& title = AddImage(catalogue, "title", At(Anchor::Top, {0, -8}, {520, 92}), RibbonLook());
  AddText<MultiLangText>(title, "titleText", Stretch({56, 56, 8, 22}), {"cartoonsTitle", TitleText("", 42)});

  LayoutGroup& wallet = AddRow(catalogue, "wallet", At(Anchor::TopLeft, {40, -24}, {360, 56}), {.spacing = 40});
  const Readout coins = AddReadout(wallet, "coins", "Currency/normal");
  const Readout crystals = AddReadout(wallet, "crystals", "Currency/premium");
  Button& close = AddRoundButton(catalogue, "closeBtn", At(Anchor::TopRight, {-kMargin, -kMargin}, {88, 88}), Hue::Pink,
                                 "Ui/close");

  // The page is what is left under the title, between the arrows; the grid shrinks into it.
  Element& page = AddPanel(catalogue, "page", Stretch({132, 132, 112, 24}));
  LayoutGroup& grid = AddGrid(page, "content", Sized(CartoonsWnd::CELL_WIDE * 2.0f), CartoonsWnd::CELL_WIDE,
                              {.lanes = 2, .spacing = kCellSpacing, .align = Anchor::Top});

  Button& left =
      AddIconButton(catalogue, "leftBtn", At(Anchor::Left, {kMargin, -40}, {104, 104}), Hue::Sky, "page_arrow");
  left.Owner().Find("icon").SetLocalScale({-1, 1, 1});
  Button& right =
      AddIconButton(catalogue, "rightBtn", At(Anchor::Right, {-kMargin, -40}, {104, 104}), Hue::Sky, "page_arrow");
  return {grid.Owner(), AnimateUi(grid, "Cartoons/page"), left, right, close, coins.number, crystals.number};
}

struct Prompt {
  Object& root;
  Button& cancel;
  Button& ok;
};

/// A question over everything in the room, with a no and a yes.
Prompt AddPrompt(Canvas& canvas, const std::string& name, const std::string& question) {
  Element& prompt = AddPanel(canvas, name);
  AddBlocker(prompt, "shade", Palette::kShade);
  Image& panel = AddImage(prompt, "panel", Sized({620, 360}), PanelLook());
  AddText<MultiLangText>(panel, "text", Stretch({60, 60, 60, 150}), {question, BodyText("", 38)});
  Button& cancel =
      AddRoundButton(panel, name + "_cancel", At(Anchor::Bottom, {-110, 36}, {112, 112}), Hue::Pink, "Ui/close");
  Button& ok = AddRoundButton(panel, name + "_ok", At(Anchor::Bottom, {110, 36}, {112, 112}), Hue::Lime, "Ui/check");
  AnimateUi(prompt, "window");
  return {prompt.Owner(), cancel, ok};
}

struct Controls {
  Object& panel;
  Button& close;
  Button& play;
  Button& pause;
  Button& next;
  Button& previous;
  Slider& timeLine;
  ButtonEvents& presses;
  Text& current;
  Text& all;
  Button& fill;
  Object& fillIcon;
  Object& fitIcon;
  Button& playlist;
};

/// Black, deepening smoothly towards the picture's bottom edge; stretched to any size, it shows no steps.
std::shared_ptr<const Sprite> Shade(float darkest) {
  constexpr int kRows = 64;
  Bitmap ramp = Bitmap::Filled(1, kRows, kTransparent);
  // The bottom row comes first. The lower third is at its darkest, behind the controls themselves; above, the alpha
  // eases out so that the shade has no visible top edge.
  constexpr float kSteep = 1.5f;
  for (int row = 0; row < kRows; ++row) {
    const float depth = std::min(1.0f, kSteep * (1 - static_cast<float>(row) / (kRows - 1)));
    const float alpha = darkest * depth * depth * (3 - 2 * depth);
    ramp.pixels[row * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
  }
  return std::make_shared<Sprite>(std::move(ramp));
}

Controls AddControls(Element& player) {
  Element& panel = AddPanel(player, "controlsPanel");
  // The controls stay readable over the brightest picture: a soft dark wash rises behind the bar and falls from the
  // top edge behind the close and fill buttons.
  AddImage(panel, "bottomShade", Along(Anchor::Bottom, kBarHeight + 120), {.blocksPointer = false})
      .SetSprite(Shade(0.8f));
  Image& topShade = AddImage(panel, "topShade", Along(Anchor::Top, 150), {.blocksPointer = false});
  topShade.SetSprite(Shade(0.45f));
  topShade.Owner().SetLocalScale({1, -1, 1});

  Button& close = AddRoundButton(panel, "closePlayerBtn", At(Anchor::TopRight, {-kMargin, -kMargin}, {88, 88}),
                                 Hue::Pink, "Ui/close");
  Button& fill =
      AddButton(panel, "fillButton", At(Anchor::TopLeft, {kMargin, -kMargin}, {88, 88}), {.sprite = "Ui/round_teal"});
  WithSound(fill, "toggle");
  const Placement iconPlace{.anchors = {{0.14f, 0.16f}, {0.86f, 0.88f}}};
  Object& fillIcon = AddImage(fill, "fillIcon", iconPlace, Icon(Of("fill"))).Owner();
  Object& fitIcon = AddImage(fill, "fitIcon", iconPlace, Icon(Of("fit"))).Owner();
  fitIcon.SetActive(false);

  Element& bar = AddPanel(panel, "bar", Along(Anchor::Bottom, kBarHeight));
  const auto control = [&bar](std::string name, float x, std::string icon, Hue hue) -> Button& {
    return AddRoundButton(bar, std::move(name), At(Anchor::Left, {x, 0}, Vec2(kControl)), hue, std::move(icon));
  };
  Button& previous = control("previousBtn", 24, Of("previous"), Hue::Sky);
  Button& play = control("playBtn", 132, "Ui/play", Hue::Lime);
  Button& pause = control("pauseBtn", 132, Of("pause"), Hue::Amber);
  Button& next = control("nextBtn", 240, Of("next"), Hue::Sky);
  Button& playlist =
      AddIconButton(bar, "playlistBlockerBtn", At(Anchor::Right, {-24, 0}, Vec2(kControl)), Hue::Plum, "playlist");

  Text::Setup time = TitleText("00:00", 30);
  time.wraps = false;
  Text& current = AddText(bar, "currentTime", At(Anchor::Left, {352, 0}, {kTimeWidth, 48}), time);
  Text& all = AddText(bar, "allTime", At(Anchor::Right, {-136, 0}, {kTimeWidth, 48}), time);
  // The track runs between the times with room for half a knob at each end, so that the knob, at 0 or at the end,
  // never covers a time; it is drawn thin but takes a finger over the height of the buttons.
  constexpr float kTrackLeft = 352 + kTimeWidth + kKnob / 2 + 12;
  constexpr float kTrackRight = 136 + kTimeWidth + kKnob / 2 + 12;
  constexpr float kTrackPad = (kBarHeight - kTimeLineHeight) / 2;
  Slider& timeLine = AddSlider(bar, "timeLine", Stretch({kTrackLeft, kTrackRight, kTrackPad, kTrackPad}),
                               {.bar = {.track = {.sprite = Of("timeline_track"), .border = Border(20)},
                                        .fill = {.sprite = Of("timeline_fill"), .border = Border(20)},
                                        .thickness = 20},
                                .handle = Icon(Of("timeline_knob")),
                                .handleSize = Vec2(kKnob)});
  ButtonEvents& presses = timeLine.Owner().Add<ButtonEvents>();
  return {panel.Owner(), close,   play, pause, next,     previous, timeLine,
          presses,       current, all,  fill,  fillIcon, fitIcon,  playlist};
}

struct Screen {
  VideoPlayer& video;
  VideoCanvasFitter& fitter;
};

/// The player's picture, fitted to the room, on black.
Screen AddScreen(Element& player) {
  player.SetClips(true);
  AddBlocker(player, "screen", kBlack);
  VideoPlayer& video = player.Owner().Add<VideoPlayer>();
  Image& surface = AddImage(player, "videoCanvasFitter", Sized({1280, 720}), {.blocksPointer = false});
  // From the first frame, before the fitter has run: a plain surface would flash white under the preloader.
  surface.SetTexture(video.Picture());
  return {video, surface.Owner().Add<VideoCanvasFitter>({.videoPlayer = video})};
}

struct Preloader {
  Object& root;
  Button& cancel;
};

/// The turning reel while an episode loads, with a cross that gives it up.
Preloader AddPreloader(Element& player) {
  Element& preloader = AddPanel(player, "preloader");
  Image& reel = AddImage(preloader, "reel", Sized({160, 160}), Icon(Of("loader")));
  preloader.Owner().Add<CartoonsPreloaderRotator>({.preloaderImg = reel.Owner()});
  Button& cancel =
      AddRoundButton(preloader, "cancel", At(Anchor::TopRight, {-kMargin, -kMargin}, {88, 88}), Hue::Pink, "Ui/close");
  return {preloader.Owner(), cancel};
}

struct Playlist {
  Object& content;
  Button& outer;
  Animator& animator;
};

/// The drawer along the right edge, with a line for each episode. Its animator slides it in and out.
Playlist AddPlaylist(Element& player) {
  Element& playlist = AddPanel(player, "playlist");
  Button& outer = WithSound(AddButton(playlist, "outerBtn", Stretch({0, kDrawerWidth - 40, 0, 0})), "back");
  Image& drawer =
      AddImage(playlist, "drawer", {.anchors = {{1, 0}, {1, 1}}, .align = {1, 0.5f}, .size = {kDrawerWidth, 0}},
               {.sprite = Of("playlist_panel"), .border = Border(48)});
  ScrollView& list = AddScrollView(drawer, "list", Stretch({40, 40, 44, 44}),
                                   {.cell = CartoonsWnd::CELL_PLAYLIST, .lanes = 1, .spacing = 18});
  list.Content().SetName("playlistContent");
  Animator& animator = AnimateUi(playlist, "Cartoons/playlist");
  animator.AddHook<PlaylistBehaviour>("drawer");
  return {list.Content(), outer, animator};
}

/// The download queue, and the popup in which it tells why a download failed.
void AddDownloads(Object& window, Canvas& canvas) {
  Element& popup = AddPanel(canvas, "errorPopup");
  AddBlocker(popup, "shade", Palette::kShade);
  Image& panel = AddImage(popup, "panel", Sized({660, 360}), PanelLook());
  Text& text = AddText(panel, "errorText", Stretch({60, 60, 60, 150}), BodyText("", 36));
  Button& close =
      AddRoundButton(panel, "errorCloseBtn", At(Anchor::Bottom, {0, 36}, {112, 112}), Hue::Lime, "Ui/check");
  close.Clicked().Subscribe(close, [&popup] { popup.Owner().SetActive(false); });
  AnimateUi(popup, "window");
  window.AddChild("DownloadManager").Add<DownloadManager>({.errorPopup = popup.Owner(), .errorText = text});
}

}  // namespace

void BuildCartoonsWindow(Object& window) {
  Canvas& canvas = AddCanvas(window, "Canvas", SortOrder::kWindows);
  const Catalogue catalogue = AddCatalogue(canvas);

  Element& player = AddPanel(canvas, "player");
  const Screen screen = AddScreen(player);

  // The controls show at the first press, so the preloader, whose cancel sits where their close button does, lies
  // over them: the player's first tap on the cross closes an episode that never comes.
  const Controls controls = AddControls(player);
  const Preloader preloader = AddPreloader(player);
  const Playlist playlist = AddPlaylist(player);

  const Prompt cancelDownload = AddPrompt(canvas, "modalCancelDownload", "cartoonCancelDownload");
  const Prompt deleteDownload = AddPrompt(canvas, "modalDeleteDownload", "cartoonDeleteDownload");
  AddDownloads(window, canvas);

  window.Add<CartoonsWnd>({
      .window = {.hideOnAwake = true},
      .content = catalogue.content,
      .contentAnimator = catalogue.paging,
      .cartoonPref = BuildCartoonCell,
      .leftBtn = catalogue.left,
      .rightBtn = catalogue.right,
      .closeBtn = catalogue.close,
      .coinsCounter = catalogue.coins,
      .crystalsCounter = catalogue.crystals,
      .player = player.Owner(),
      .videoPlayer = screen.video,
      .videoCanvasFitter = screen.fitter,
      .controlsPanel = controls.panel,
      .closePlayerBtn = controls.close,
      .cancel = preloader.cancel,
      .playBtn = controls.play,
      .pauseBtn = controls.pause,
      .nextBtn = controls.next,
      .previousBtn = controls.previous,
      .timeLine = controls.timeLine,
      .timeLinePresses = controls.presses,
      .currentTime = controls.current,
      .allTime = controls.all,
      .fillButton = controls.fill,
      .fillIcon = controls.fillIcon,
      .fitIcon = controls.fitIcon,
      .preloader = preloader.root,
      .playlistContent = playlist.content,
      .playlistBlockerBtn = controls.playlist,
      .playlistAnimator = playlist.animator,
      .outerBtn = playlist.outer,
      .modalCancelDownload = cancelDownload.root,
      .modalCancelDownload_cancel = cancelDownload.cancel,
      .modalCancelDownload_ok = cancelDownload.ok,
      .modalDeleteDownload = deleteDownload.root,
      .modalDeleteDownload_cancel = deleteDownload.cancel,
      .modalDeleteDownload_ok = deleteDownload.ok,
      .openSound = Sound("open"),
      .pageSound = Sound("page"),
      .downloadDoneSound = Sound("download_done"),
  });
}

}  // namespace plumopal
