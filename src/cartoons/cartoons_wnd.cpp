/*
 * Opens and closes the cartoon room, connects its buttons and player to their handlers, and starts
 * an episode for the bedroom's dream. Opening and closing both load a scene first and finish in a
 * one-time `OnSceneLoaded` handler, so the window changes only once the scene is there. Setting up
 * has two stages: `OnCreate` connects the player and the prompts, and `SetUp`, called back through
 * `GameManager::Check`, lays out the grid, makes the cells and connects the rest. The sound is
 * muted on the way in and comes back at the end of `Close`.
 */
#include "cartoons/cartoons_wnd.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "engine/base/random.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "core/state/profile.h"
#include "core/ui/button_add_ons.h"

namespace plumopal {
namespace {

constexpr float kWideAspect = 1.7777778f;
/// Nearer to 16:9 than this, filling and fitting the video differ too little to offer the choice.
constexpr float kAspectTolerance = 0.1f;

float ScreenAspect() {
  const Vec2 screen = Application::ScreenSize();
  // A screen without height counts as 16:9, which avoids a division by zero.
  return screen.y > 0 ? screen.x / screen.y : kWideAspect;
}

template <class Pick>
std::vector<Ref<CartoonPreview>> Those(const std::vector<Ref<CartoonPreview>>& cells, Pick pick) {
  std::vector<Ref<CartoonPreview>> chosen;
  // Empty references are dropped before `pick` sees them, so it can take a plain reference to the
  // cell.
  std::ranges::copy_if(cells, std::back_inserter(chosen),
                       [&pick](const Ref<CartoonPreview>& cell) { return cell && pick(*cell); });
  return chosen;
}

}  // namespace

// The base and `ReturnScene` are initialized before `_parts`, so `setup.window` is read before
// `setup` is moved from.
CartoonsWnd::CartoonsWnd(Setup setup)
    : Singleton(setup.window), ReturnScene(SceneName::LIVINGROOM), _parts(std::move(setup)) {}

void CartoonsWnd::OnCreate() {
  // A window that does not become the instance stops here, before it subscribes to anything.
  if (!BecomeInstance()) return;
  Window::OnCreate();
  _parts.videoPlayer->Ended().Subscribe(*this, [this] { OnEndCartoon(); });
  _parts.videoPlayer->Started().Subscribe(*this, [this] { OnPlayCartoon(); });
  _parts.videoPlayer->Failed().Subscribe(*this, [this](const std::string& reason) { OnFailCartoon(reason); });
  _parts.modalCancelDownload_cancel->Clicked().Subscribe(*this, [this] { HideModalCancel(); });
  _parts.modalDeleteDownload_cancel->Clicked().Subscribe(*this, [this] { HideModalDelete(); });
  HideModalCancel();
  HideModalDelete();
  _parts.player->SetActive(false);
  GameManager::Check(*this, [this] { SetUp(); });
}

void CartoonsWnd::SetUp() {
  // Comes before `CreateCells`, so that `_cellsNumber` and `_cellSize` already suit the screen
  // when the cells are made.
  ApplyLayoutRule();
  _parts.closeBtn->Clicked().Subscribe(*this, [this] { Close(); });
  _parts.timeLine->Changed().Subscribe(*this, [this](float value) { OnTimeLineChanged(value); });
  _parts.timeLinePresses->OnPointerDownEvent.Subscribe(*this, [this] { OnSliderPointerDown(); });
  _parts.timeLinePresses->OnPointerUpEvent.Subscribe(*this, [this] { OnSliderPointerUp(); });
  _parts.timeLinePresses->OnPointerDragEvent.Subscribe(*this, [this] { OnSliderDrag(); });

  const float aspect = ScreenAspect();
  // A 16:10 screen is 1.6, about 0.18 away from 16:9, and gets the button; 1920x1080 does not.
  _parts.fillButton->Owner().SetActive(std::abs(kWideAspect - aspect) > kAspectTolerance);
  _parts.fillButton->Clicked().Subscribe(*this, [this] { ToggleFill(); });

  CreateCells();

  _parts.closePlayerBtn->Clicked().Subscribe(*this, [this] { ClosePlayer(); });
  _parts.cancel->Clicked().Subscribe(*this, [this] { ClosePlayer(); });
  _parts.nextBtn->Clicked().Subscribe(*this, [this] { Next(); });
  _parts.previousBtn->Clicked().Subscribe(*this, [this] { Previous(); });
  _parts.pauseBtn->Clicked().Subscribe(*this, [this] { Pause(); });
  _parts.playBtn->Clicked().Subscribe(*this, [this] { Play(); });
  _parts.playlistBlockerBtn->Clicked().Subscribe(*this, [this] { ShowPlaylist(); });
  _parts.outerBtn->Clicked().Subscribe(*this, [this] { HidePlaylist(); });
  _parts.leftBtn->Clicked().Subscribe(*this, [this] { OnLeft(); });
  _parts.rightBtn->Clicked().Subscribe(*this, [this] { OnRight(); });

  Profile& profile = GameManager::Profile();
  profile.Currency.Subscribe(*this, [this](int coins) { _parts.coinsCounter->SetValue(std::to_string(coins)); });
  profile.PremiumCurrency.Subscribe(
      *this, [this](int crystals) { _parts.crystalsCounter->SetValue(std::to_string(crystals)); });

  // Through this subscription a new start index redraws the page.
  _startIndex.Subscribe(*this, [this](int) { ListUpd(); });
  RefreshClouds();
  // Set last, as it lets `OnFocus` refresh the cells, which have to exist by then.
  _isSetUp = true;
}

void CartoonsWnd::ApplyLayoutRule() {
  LayoutGroup* grid = _parts.content->Get<LayoutGroup>();
  if (!grid || !grid->IsGrid()) {
    // Without a grid the defaults stay: four cells of `CELL_WIDE`.
    Log::Error("GridLayoutComponent wasn't found.");
    return;
  }
  // 1024x768 is 1.3333, just under the threshold, and gets six cells of 500 by 290; 1280x720 gets
  // four of 730 by 420.
  const bool isNarrow = ScreenAspect() < THRESHOLD_43;
  _cellsNumber = isNarrow ? 6 : 4;
  _cellSize = isNarrow ? CELL_43 : CELL_WIDE;
  grid->SetCell(_cellSize);
}

void CartoonsWnd::Show() {
  SoundManager::TmpMuteMs(true);
  PlumoSceneManager& loader = PlumoSceneManager::Instance();
  // Subscribed before the load starts, so that its end cannot be missed. The handler names
  // `Window::Show`, since a plain `Show` would be this override and load the scene again.
  loader.OnSceneLoaded.SubscribeOnce(*this, [this] { Window::Show(); });
  loader.LoadSceneAsync(SceneName::CARTOONS);
}

void CartoonsWnd::Close() {
  // The player shuts at once, while the room itself stays up until the next scene has loaded.
  ClosePlayer();
  PlumoSceneManager& loader = PlumoSceneManager::Instance();
  loader.OnSceneLoaded.SubscribeOnce(*this, [this] {
    Window::Close();
    SoundManager::TmpMuteMs(false);
  });
  loader.LoadSceneAsync(ReturnScene);
}

void CartoonsWnd::DoShow() {
  SoundManager::PlaySfx(_parts.openSound);
  ListUpd();
}

void CartoonsWnd::PlayRandom() {
  ShowAndPlay(Those(_cartoons, [](const CartoonPreview&) { return true; }));
}

void CartoonsWnd::PlayDownloaded() {
  // Asks each cell for its file in the data folder, so bundled episodes are not among the choices.
  ShowAndPlay(Those(_cartoons, [](const CartoonPreview& cell) { return cell.IsFileExist(); }));
}

bool CartoonsWnd::IsDownloadedCartoonsAvailable() const {
  return std::ranges::any_of(_cartoons, [](const Ref<CartoonPreview>& cell) { return cell && cell->IsFileExist(); });
}

void CartoonsWnd::ShowAndPlay(std::vector<Ref<CartoonPreview>> choice) {
  // Has to return before the mute, which only closing the room would lift, and before a pick from
  // an empty list.
  if (choice.empty()) {
    Log::Info("There is no cartoon to play.");
    return;
  }
  SoundManager::TmpMuteMs(true);
  // `Close` reads this, so a room opened for a dream leads back to the bedroom instead of the
  // living room.
  ReturnScene = SceneName::BEDROOM;
  PlumoSceneManager& loader = PlumoSceneManager::Instance();
  // The episode is picked now, not when the scene has loaded, so the reference is tested again
  // before it is used. The window shows first, and then the episode starts in it.
  loader.OnSceneLoaded.SubscribeOnce(*this, [this, cell = Random::Shared().Pick(choice)] {
    Window::Show();
    if (cell) PlayCartoon(*cell, ECartoonPayment::FREE);
  });
  loader.LoadSceneAsync(SceneName::CARTOONS);
}

Button& CartoonsWnd::ShowModalCancel() {
  // All cells share this button. Without the clearing, a prompt opened for one episode and
  // dismissed, then opened for another, would cancel both downloads on OK.
  _parts.modalCancelDownload_ok->Clicked().RemoveAllListeners();
  _parts.modalCancelDownload->SetActive(true);
  return *_parts.modalCancelDownload_ok;
}

Button& CartoonsWnd::ShowModalDelete() {
  // Listeners left from an earlier prompt would delete that episode's file as well.
  _parts.modalDeleteDownload_ok->Clicked().RemoveAllListeners();
  _parts.modalDeleteDownload->SetActive(true);
  return *_parts.modalDeleteDownload_ok;
}

void CartoonsWnd::HideModalCancel() { _parts.modalCancelDownload->SetActive(false); }

void CartoonsWnd::HideModalDelete() { _parts.modalDeleteDownload->SetActive(false); }

void CartoonsWnd::OnFocus(bool hasFocus) {
  // Files may have changed while the game was out of focus. Focus can also arrive before `SetUp`
  // has run, when there are no cells to refresh yet.
  if (hasFocus && _isSetUp) RefreshClouds();
}

}  // namespace plumopal
