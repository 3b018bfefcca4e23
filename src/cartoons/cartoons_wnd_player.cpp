/*
 * Runs the cartoon player, from the choice of an episode to the closing of the player. PlayCartoon
 * and PlayFromList meet in OpenEpisode, which plays a stored file at once or waits for a link in a
 * coroutine; both ways end in PlayAddress. The request number ties a link to the choice that asked
 * for it. The player state holds what the viewer wants, which can differ for a while from what the
 * video does, and the buttons are chosen by it. OnFrame moves the time line and hides the controls
 * after a time without touch.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_wnd.h"
#include "cartoons/player_link_creator.h"
#include "cartoons/video_canvas_fitter.h"
#include "core/model/game_model.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "pet/needs/needs_manager.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

/// A timeline change smaller than this is the player's own progress, not a seek.
constexpr float kSeekThreshold = 0.03f;

// Fractions are cut off and a negative time shows as 00:00. Minutes do not roll over into hours:
// 3725 seconds give 62:05.
std::string MinutesAndSeconds(double seconds) {
  const int whole = std::max(0, static_cast<int>(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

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
  // Counted up before the branch, so that opening a stored file also outdates a link still on its
  // way for an earlier choice.
  const std::uint64_t request = ++_request;
  if (cell.IsFileExist()) {
    PlayAddress(cell, payment, cell.GetUniversalFilePath());
  } else {
    StartRoutine(*this, ResolveAndPlay(cell, payment, request));
  }
}

// The cell is taken as a reference that can be tested after the wait, since the coroutine may
// outlast it.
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
  // The address is empty when no link was found; then nothing is started.
  if (!address.empty()) PlayerSet(EPlayer::S_START);
  AnalyticsManager::CartoonWatch(cell.Id(), payment, cell.GetCartoonTranslationMode());
  const auto place = std::ranges::find(_cartoons, Ref<CartoonPreview>(cell));
  // An index of -1 stands for a cell that is not in the grid's list. From there Next goes to the
  // first cartoon and Previous to the last.
  _currentIndex = place == _cartoons.end() ? -1 : static_cast<int>(place - _cartoons.begin());
}

void CartoonsWnd::OnPlayCartoon() {
  _parts.preloader->SetActive(false);
  DisplayButtons(false);
  _parts.allTime->SetValue(MinutesAndSeconds(_parts.videoPlayer->Length()));
  // Joy and the daily task are credited here and not in PlayAddress, so opening an episode earns
  // nothing by itself.
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, static_cast<float>(GameModel::Data().CartoonJoyInc));
  DailyTaskProgressTracker::AddProgress(EDailyTask::WATCH_CARTOON);
}

void CartoonsWnd::OnFailCartoon(const std::string& reason) {
  Log::Info("The cartoon could not be played: {}", reason);
  // Before its first picture the preloader stays up, and its cancel button closes the player. A stream that breaks
  // later stops on its last picture, where the controls come up to go on to another episode or leave.
  if (_parts.preloader->IsActive()) return;
  // Set before the controls are shown, because DisplayButtons reads it: with PAUSE the play button
  // comes up instead of the pause button.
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
  // Wraps round at the end: of five cartoons, index 4 is followed by 0.
  _currentIndex = _currentIndex < last ? _currentIndex + 1 : 0;
  Log::Info("Next: {}", _currentIndex);
  if (const Ref<CartoonPreview> cell = _cartoons[_currentIndex]) PlayFromList(*cell, ECartoonPayment::FREE);
}

void CartoonsWnd::Previous() {
  if (_cartoons.empty()) return;
  PlayerSet(EPlayer::STOP);
  const int last = static_cast<int>(_cartoons.size()) - 1;
  // Both 0 and -1 lead to the last cartoon.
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
    // A start from the beginning, used after a new address is set. It is a command and not a
    // state: what gets stored is PLAY.
    case EPlayer::S_START:
      video.Stop();
      _playerState = EPlayer::PLAY;
      video.Play();
      break;
    default: _playerState = EPlayer::STOP; video.Stop();
  }
}

void CartoonsWnd::Pause() {
  // The state must change before the controls are shown, since they choose between the play and
  // pause buttons by it. Play keeps the same order.
  PlayerSet(EPlayer::PAUSE);
  DisplayPlayerControls(true);
}

void CartoonsWnd::Play() {
  PlayerSet(EPlayer::PLAY);
  DisplayPlayerControls(true);
}

void CartoonsWnd::ClosePlayer() {
  // Outdates a link still being resolved. The test for an active player in ResolveAndPlay would
  // not be enough if the player were opened again before the link came.
  ++_request;
  PlayerSet(EPlayer::STOP);
  // A flag left set would carry over to the next opening, where OnFrame would neither bring up the
  // controls on a touch nor time them out.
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
  // Hides the buttons alone; the panel and the displayed flag stay as they are.
  DisplayButtons(false);
  _isPlaylistShowed = true;
  _parts.playlistAnimator->SetTrigger("ShowList");
  _parts.playlistBlockerBtn->Owner().SetActive(false);
}

void CartoonsWnd::HidePlaylist() {
  // PlayFromList calls this with the list closed too, as when Next runs. The return keeps a stray
  // trigger from the animator.
  if (!_isPlaylistShowed) return;
  _isPlaylistShowed = false;
  _parts.playlistAnimator->SetTrigger("HideList");
  _parts.playlistBlockerBtn->Owner().SetActive(true);
}

void CartoonsWnd::OnFrame() {
  // Comes before the test of the player, because the grid has to fit while the player is closed as
  // well.
  FitContent();
  if (!_parts.player->IsActive()) return;
  // While the preloader shows there is nothing to control, and its own close button must keep the finger.
  if (Input::PointerPressed() && !_isPlaylistShowed && !_parts.preloader->IsActive()) {
    DisplayPlayerControls(true);
    _timer = 0;
  }
  // While paused, under the playlist or with a finger down, the countdown stands still and the
  // slider is left alone, so that it is not pulled from under the finger.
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

void CartoonsWnd::OnTimeLineChanged(float value) {
  // OnFrame moves the slider too; a held pointer tells the viewer's hand from that.
  if (!Input::PointerHeld()) return;
  VideoPlayer& video = *_parts.videoPlayer;
  // With the video at 0.50, a value of 0.52 is ignored and 0.60 seeks.
  if (std::abs(value - video.Position()) <= kSeekThreshold) return;
  _timer = 0;
  video.SetPosition(value);
}

void CartoonsWnd::OnSliderDrag() {
  _parts.videoPlayer->SetPosition(_parts.timeLine->Value());
  // The slider's value is a fraction of the length: 0.25 of 200 seconds shows 00:50. The text is
  // set here because OnFrame does not refresh it during a hold.
  _parts.currentTime->SetValue(MinutesAndSeconds(_parts.videoPlayer->Length() * _parts.timeLine->Value()));
}

// Goes to the video directly and not through PlayerSet, so the state still says PLAY and
// OnSliderPointerUp knows whether to resume.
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

void PlaylistBehaviour::OnStateExit(Animator& /*animator*/) {
  // The window may be gone by the time the animator leaves the state, hence the test.
  if (CartoonsWnd* window = CartoonsWnd::TryInstance()) window->DisplayPlayerControls(false);
}

}  // namespace plumopal
