#include "cartoons/cartoons_wnd.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/system/application.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/player_link_creator.h"
#include "cartoons/video_canvas_fitter.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/plumo_scene_manager.h"
#include "core/state/profile.h"
#include "core/ui/button_add_ons.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "pet/needs/needs_manager.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

constexpr float kWideAspect = 1.7777778f;
/// Nearer to 16:9 than this, filling and fitting the video differ too little to offer the choice.
constexpr float kAspectTolerance = 0.1f;
/// A timeline change smaller than this is the player's own progress, not a seek.
constexpr float kSeekThreshold = 0.03f;
/// Of the catalogue's grid, on every screen.
constexpr int kColumns = 2;

std::string MinutesAndSeconds(double seconds) {
  const int whole = std::max(0, static_cast<int>(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

float ScreenAspect() {
  const Vec2 screen = Application::ScreenSize();
  return screen.y > 0 ? screen.x / screen.y : kWideAspect;
}

template <class Pick>
std::vector<Ref<CartoonPreview>> Those(const std::vector<Ref<CartoonPreview>>& cells, Pick pick) {
  std::vector<Ref<CartoonPreview>> chosen;
  std::ranges::copy_if(cells, std::back_inserter(chosen),
                       [&pick](const Ref<CartoonPreview>& cell) { return cell && pick(*cell); });
  return chosen;
}

}  // namespace

CartoonsWnd::CartoonsWnd(Setup setup)
    : Singleton(setup.window), ReturnScene(SceneName::LIVINGROOM), _parts(std::move(setup)) {}

void CartoonsWnd::OnCreate() {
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
  ApplyLayoutRule();
  _parts.closeBtn->Clicked().Subscribe(*this, [this] { Close(); });
  _parts.timeLine->Changed().Subscribe(*this, [this](float value) { OnTimeLineChanged(value); });
  _parts.timeLinePresses->OnPointerDownEvent.Subscribe(*this, [this] { OnSliderPointerDown(); });
  _parts.timeLinePresses->OnPointerUpEvent.Subscribe(*this, [this] { OnSliderPointerUp(); });
  _parts.timeLinePresses->OnPointerDragEvent.Subscribe(*this, [this] { OnSliderDrag(); });

  const float aspect = ScreenAspect();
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

  _startIndex.Subscribe(*this, [this](int) { ListUpd(); });
  RefreshClouds();
  _isSetUp = true;
}

void CartoonsWnd::ApplyLayoutRule() {
  LayoutGroup* grid = _parts.content->Get<LayoutGroup>();
  if (!grid || !grid->IsGrid()) {
    Log::Error("GridLayoutComponent wasn't found.");
    return;
  }
  const bool isNarrow = ScreenAspect() < THRESHOLD_43;
  _cellsNumber = isNarrow ? 6 : 4;
  _cellSize = isNarrow ? CELL_43 : CELL_WIDE;
  grid->SetCell(_cellSize);
}

void CartoonsWnd::CreateCells() {
  for (const MCartoon& record : GameModel::Data().Cartoons) {
    if (!record.IsCartoonViewAllowed()) continue;
    const auto add = [this, &record](Object& parent, bool isPlaylistMode, Vec2 cell) -> CartoonPreview& {
      Object& object = parent.AddChild("CartoonPreview", _parts.cartoonPref);
      // A cell is drawn at the size of the wide screen's and scaled into its place.
      object.SetLocalScale(Vec3(std::min(cell.x / CELL_WIDE.x, cell.y / CELL_WIDE.y)));
      CartoonPreview& preview = *object.Get<CartoonPreview>();
      preview.Initialize(*this, record, isPlaylistMode);
      return preview;
    };
    CartoonPreview& line = add(*_parts.playlistContent, true, CELL_PLAYLIST);
    line.OnPlayClick.Subscribe(*this, [this, &line] { PlayFromList(line, ECartoonPayment::FREE); });
    _playlist.emplace_back(line);

    CartoonPreview& cell = add(*_parts.content, false, _cellSize);
    cell.OnPlayClick.Subscribe(*this, [this, &cell] { PlayCartoon(cell, ECartoonPayment::FREE); });
    cell.DownloadArrived.Subscribe(*this, [this] { SoundManager::PlaySfx(_parts.downloadDoneSound); });
    _cartoons.emplace_back(cell);
  }
}

void CartoonsWnd::Show() {
  SoundManager::TmpMuteMs(true);
  PlumoSceneManager& loader = PlumoSceneManager::Instance();
  loader.OnSceneLoaded.SubscribeOnce(*this, [this] { Window::Show(); });
  loader.LoadSceneAsync(SceneName::CARTOONS);
}

void CartoonsWnd::Close() {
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
  ShowAndPlay(Those(_cartoons, [](const CartoonPreview& cell) { return cell.IsFileExist(); }));
}

bool CartoonsWnd::IsDownloadedCartoonsAvailable() const {
  return std::ranges::any_of(_cartoons, [](const Ref<CartoonPreview>& cell) { return cell && cell->IsFileExist(); });
}

void CartoonsWnd::ShowAndPlay(std::vector<Ref<CartoonPreview>> choice) {
  if (choice.empty()) {
    Log::Info("There is no cartoon to play.");
    return;
  }
  SoundManager::TmpMuteMs(true);
  ReturnScene = SceneName::BEDROOM;
  PlumoSceneManager& loader = PlumoSceneManager::Instance();
  loader.OnSceneLoaded.SubscribeOnce(*this, [this, cell = Random::Shared().Pick(choice)] {
    Window::Show();
    if (cell) PlayCartoon(*cell, ECartoonPayment::FREE);
  });
  loader.LoadSceneAsync(SceneName::CARTOONS);
}

Button& CartoonsWnd::ShowModalCancel() {
  _parts.modalCancelDownload_ok->Clicked().RemoveAllListeners();
  _parts.modalCancelDownload->SetActive(true);
  return *_parts.modalCancelDownload_ok;
}

Button& CartoonsWnd::ShowModalDelete() {
  _parts.modalDeleteDownload_ok->Clicked().RemoveAllListeners();
  _parts.modalDeleteDownload->SetActive(true);
  return *_parts.modalDeleteDownload_ok;
}

void CartoonsWnd::HideModalCancel() { _parts.modalCancelDownload->SetActive(false); }

void CartoonsWnd::HideModalDelete() { _parts.modalDeleteDownload->SetActive(false); }

void CartoonsWnd::RefreshClouds() {
  for (const Ref<CartoonPreview>& cell : _cartoons) {
    if (cell) cell->RefreshCloud();
  }
}

void CartoonsWnd::ListUpd() {
  const int count = static_cast<int>(_cartoons.size());
  for (int i = 0; i < count; ++i) {
    const bool onPage = i >= _startIndex.Value() && i < _startIndex.Value() + _cellsNumber;
    if (!_cartoons[i]) continue;
    if (onPage) {
      _cartoons[i]->On();
    } else {
      _cartoons[i]->Off();
    }
  }
  _parts.leftBtn->Owner().SetActive(_startIndex.Value() != 0);
  _parts.rightBtn->Owner().SetActive(_startIndex.Value() + _cellsNumber < count);
}

void CartoonsWnd::OnLeft() {
  SoundManager::PlaySfx(_parts.pageSound);
  if (_parts.contentAnimator) _parts.contentAnimator->SetTrigger("Back");
  _startIndex.Set(std::max(0, _startIndex.Value() - _cellsNumber));
}

void CartoonsWnd::OnRight() {
  SoundManager::PlaySfx(_parts.pageSound);
  if (_parts.contentAnimator) _parts.contentAnimator->SetTrigger("Next");
  _startIndex.Set(_startIndex.Value() + _cellsNumber);
}

void CartoonsWnd::PlayCartoon(CartoonPreview& cell, ECartoonPayment payment) {
  Log::Info("PlayCartoon()");
  _parts.preloader->SetActive(true);
  _parts.player->SetActive(true);
  DisplayPlayerControls(false);
  OpenEpisode(cell, payment);
}

void CartoonsWnd::PlayFromList(CartoonPreview& cell, ECartoonPayment payment) {
  _parts.preloader->SetActive(true);
  HidePlaylist();
  DisplayPlayerControls(false);
  OpenEpisode(cell, payment);
}

void CartoonsWnd::OpenEpisode(CartoonPreview& cell, ECartoonPayment payment) {
  const std::uint64_t request = ++_request;
  if (cell.IsFileExist()) {
    PlayAddress(cell, payment, cell.GetUniversalFilePath());
  } else {
    StartRoutine(*this, ResolveAndPlay(cell, payment, request));
  }
}

Routine CartoonsWnd::ResolveAndPlay(Ref<CartoonPreview> cell, ECartoonPayment payment, std::uint64_t request) {
  // Until the link is there, the video of the episode before must not go on under the preloader.
  PlayerSet(EPlayer::STOP);
  const std::optional<std::string> link = co_await PlayerLinkCreator().GetLink(cell->GetUniversalFilePath());
  // The player was closed, or another episode chosen, while the link was on its way.
  if (request != _request || !cell || !_parts.player->IsActive()) co_return;
  PlayAddress(*cell, payment, link.value_or(""));
}

void CartoonsWnd::PlayAddress(CartoonPreview& cell, ECartoonPayment payment, const std::string& address) {
  _parts.videoPlayer->SetAddress(address);
  if (!address.empty()) PlayerSet(EPlayer::S_START);
  AnalyticsManager::CartoonWatch(cell.Id(), payment, cell.GetCartoonTranslationMode());
  const auto place = std::ranges::find(_cartoons, Ref<CartoonPreview>(cell));
  _currentIndex = place == _cartoons.end() ? -1 : static_cast<int>(place - _cartoons.begin());
}

void CartoonsWnd::OnPlayCartoon() {
  _parts.preloader->SetActive(false);
  DisplayButtons(false);
  _parts.allTime->SetValue(MinutesAndSeconds(_parts.videoPlayer->Length()));
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, static_cast<float>(GameModel::Data().CartoonJoyInc));
  DailyTaskProgressTracker::AddProgress(EDailyTask::WATCH_CARTOON);
}

void CartoonsWnd::OnFailCartoon(const std::string& reason) {
  Log::Info("The cartoon could not be played: {}", reason);
  // Before its first picture the preloader stays up, and its cancel button closes the player. A stream that breaks
  // later stops on its last picture, where the controls come up to go on to another episode or leave.
  if (_parts.preloader->IsActive()) return;
  _playerState = EPlayer::PAUSE;
  DisplayPlayerControls(true);
}

void CartoonsWnd::OnEndCartoon() {
  Log::Info("Cartoon ended.");
  Next();
}

void CartoonsWnd::Next() {
  if (_cartoons.empty()) return;
  PlayerSet(EPlayer::STOP);
  const int last = static_cast<int>(_cartoons.size()) - 1;
  _currentIndex = _currentIndex < last ? _currentIndex + 1 : 0;
  Log::Info("Next: {}", _currentIndex);
  if (const Ref<CartoonPreview> cell = _cartoons[_currentIndex]) PlayFromList(*cell, ECartoonPayment::FREE);
}

void CartoonsWnd::Previous() {
  if (_cartoons.empty()) return;
  PlayerSet(EPlayer::STOP);
  const int last = static_cast<int>(_cartoons.size()) - 1;
  _currentIndex = _currentIndex > 0 ? _currentIndex - 1 : last;
  Log::Info("Prev: {}", _currentIndex);
  if (const Ref<CartoonPreview> cell = _cartoons[_currentIndex]) PlayFromList(*cell, ECartoonPayment::FREE);
}

void CartoonsWnd::PlayerSet(EPlayer state) {
  VideoPlayer& video = *_parts.videoPlayer;
  switch (state) {
    case EPlayer::PLAY:
      _playerState = EPlayer::PLAY;
      video.Play();
      break;
    case EPlayer::PAUSE:
      _playerState = EPlayer::PAUSE;
      video.Pause();
      break;
    case EPlayer::S_START:
      video.Stop();
      _playerState = EPlayer::PLAY;
      video.Play();
      break;
    default: _playerState = EPlayer::STOP; video.Stop();
  }
}

void CartoonsWnd::Pause() {
  PlayerSet(EPlayer::PAUSE);
  DisplayPlayerControls(true);
}

void CartoonsWnd::Play() {
  PlayerSet(EPlayer::PLAY);
  DisplayPlayerControls(true);
}

void CartoonsWnd::ClosePlayer() {
  ++_request;
  PlayerSet(EPlayer::STOP);
  if (_isPlaylistShowed) HidePlaylist();
  _parts.player->SetActive(false);
  _parts.preloader->SetActive(false);
}

void CartoonsWnd::DisplayButtons(bool shown) {
  _parts.playBtn->Owner().SetActive(shown && _playerState != EPlayer::PLAY);
  _parts.pauseBtn->Owner().SetActive(shown && _playerState == EPlayer::PLAY);
  for (Object* part : {&_parts.nextBtn->Owner(), &_parts.previousBtn->Owner(), &_parts.timeLine->Owner(),
                       &_parts.currentTime->Owner(), &_parts.allTime->Owner()}) {
    part->SetActive(shown);
  }
}

void CartoonsWnd::DisplayPlayerControls(bool shown) {
  DisplayButtons(shown);
  _parts.controlsPanel->SetActive(shown);
  _isDisplayed = shown;
}

void CartoonsWnd::ShowPlaylist() {
  if (_isPlaylistShowed) return;
  DisplayButtons(false);
  _isPlaylistShowed = true;
  _parts.playlistAnimator->SetTrigger("ShowList");
  _parts.playlistBlockerBtn->Owner().SetActive(false);
}

void CartoonsWnd::HidePlaylist() {
  if (!_isPlaylistShowed) return;
  _isPlaylistShowed = false;
  _parts.playlistAnimator->SetTrigger("HideList");
  _parts.playlistBlockerBtn->Owner().SetActive(true);
}

void CartoonsWnd::OnFrame() {
  FitContent();
  if (!_parts.player->IsActive()) return;
  // While the preloader shows there is nothing to control, and its own close button must keep the finger.
  if (Input::PointerPressed() && !_isPlaylistShowed && !_parts.preloader->IsActive()) {
    DisplayPlayerControls(true);
    _timer = 0;
  }
  if (!_isDisplayed || _playerState != EPlayer::PLAY || _isPlaylistShowed || Input::PointerHeld()) return;
  const VideoPlayer& video = *_parts.videoPlayer;
  _parts.timeLine->SetValue(video.Position());
  _parts.currentTime->SetValue(MinutesAndSeconds(video.TimePlayed()));
  _timer += Time::Delta(Time::Base::Real);
  if (_timer >= _parts.displayTime) {
    DisplayPlayerControls(false);
    _timer = 0;
  }
}

void CartoonsWnd::FitContent() {
  // The grid's cells are sized for a big screen; the page shrinks as a whole into the room left for it.
  Element& content = Element::Of(*_parts.content);
  Object* area = _parts.content->Parent();
  if (!area) return;
  const Vec2 room = Element::Of(*area).Size();
  const LayoutGroup* grid = _parts.content->Get<LayoutGroup>();
  const float gap = grid ? grid->Spacing() : 0;
  const int rowCount = (_cellsNumber + kColumns - 1) / kColumns;
  const auto rows = static_cast<float>(rowCount);
  const Vec2 page(_cellSize.x * kColumns + gap * (kColumns - 1), _cellSize.y * rows + gap * (rows - 1));
  if (page.x <= 0 || page.y <= 0 || room.x <= 0 || room.y <= 0) return;
  const float scale = std::min({1.0f, room.x / page.x, room.y / page.y});
  content.SetSize(page);
  _parts.content->SetLocalScale(Vec3(scale));
}

void CartoonsWnd::OnTimeLineChanged(float value) {
  if (!Input::PointerHeld()) return;
  VideoPlayer& video = *_parts.videoPlayer;
  if (std::abs(value - video.Position()) <= kSeekThreshold) return;
  _timer = 0;
  video.SetPosition(value);
}

void CartoonsWnd::OnSliderDrag() {
  _parts.videoPlayer->SetPosition(_parts.timeLine->Value());
  _parts.currentTime->SetValue(MinutesAndSeconds(_parts.videoPlayer->Length() * _parts.timeLine->Value()));
}

void CartoonsWnd::OnSliderPointerDown() { _parts.videoPlayer->Pause(); }

void CartoonsWnd::OnSliderPointerUp() {
  if (_playerState == EPlayer::PLAY) _parts.videoPlayer->Play();
}

void CartoonsWnd::ToggleFill() {
  VideoCanvasFitter& fitter = *_parts.videoCanvasFitter;
  fitter.SetFills(!fitter.Fills());
  // The icon shows what the next tap does.
  _parts.fillIcon->SetActive(!fitter.Fills());
  _parts.fitIcon->SetActive(fitter.Fills());
}

void CartoonsWnd::OnFocus(bool hasFocus) {
  if (hasFocus && _isSetUp) RefreshClouds();
}

void PlaylistBehaviour::OnStateExit(Animator& /*animator*/) {
  if (CartoonsWnd* window = CartoonsWnd::TryInstance()) window->DisplayPlayerControls(false);
}

}  // namespace plumopal
