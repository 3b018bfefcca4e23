#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/reactive/observable.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"
#include "cartoons/cartoon_modes.h"
#include "core/ui/window.h"

namespace plumopal {

class Animator;
class AudioClip;
class Button;
class ButtonEvents;
class CartoonPreview;
class Slider;
class Text;
class VideoCanvasFitter;
class VideoPlayer;

/// The cartoon room: the catalogue of episodes as pages of cells over the scene "Cartoons", and a full-screen
/// player with its controls and a playlist drawer. There is one for the whole run. Each start of an episode pays joy
/// and a step of the daily task that asks for a cartoon. It also plays the pet's dreams: the bedroom asks for a
/// random episode, and closing the room goes back to the bedroom.
class CartoonsWnd final : public Singleton<CartoonsWnd, Window> {
 public:
  enum class EPlayer { STOP, PLAY, PAUSE, S_START };

  /// Below this width over height the screen counts as 4:3, and its pages hold more, smaller cells.
  static constexpr float THRESHOLD_43 = 1.334f;
  static constexpr Vec2 CELL_43{500, 290};
  static constexpr Vec2 CELL_WIDE{730, 420};
  /// The playlist's cells, one above the other in the drawer.
  static constexpr Vec2 CELL_PLAYLIST{420, 242};

  struct Setup {
    Window::Setup window;
    /// A grid; its cells take the size that suits the screen's shape.
    Ref<Object> content;
    /// Has the triggers "Next" and "Back", for a page that comes from the right or the left.
    Ref<Animator> contentAnimator;
    /// A cell of CELL_WIDE with a `CartoonPreview`, for the catalogue and the playlist alike.
    Template cartoonPref;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    Ref<Button> closeBtn;
    Ref<Text> coinsCounter;
    Ref<Text> crystalsCounter;

    /// Active while an episode is open.
    Ref<Object> player;
    Ref<VideoPlayer> videoPlayer;
    Ref<VideoCanvasFitter> videoCanvasFitter;
    Ref<Object> controlsPanel;
    Ref<Button> closePlayerBtn;
    /// Over the preloader, so that an episode that never comes can always be left.
    Ref<Button> cancel;
    Ref<Button> playBtn;
    Ref<Button> pauseBtn;
    Ref<Button> nextBtn;
    Ref<Button> previousBtn;
    Ref<Slider> timeLine;
    /// On the timeline's object: its presses and releases.
    Ref<ButtonEvents> timeLinePresses;
    Ref<Text> currentTime;
    Ref<Text> allTime;
    Ref<Button> fillButton;
    /// The two icons of the fill button: what a tap changes to.
    Ref<Object> fillIcon;
    Ref<Object> fitIcon;
    Ref<Object> preloader;

    Ref<Object> playlistContent;
    Ref<Button> playlistBlockerBtn;
    /// Has the triggers "ShowList" and "HideList".
    Ref<Animator> playlistAnimator;
    Ref<Button> outerBtn;

    Ref<Object> modalCancelDownload;
    Ref<Button> modalCancelDownload_cancel;
    Ref<Button> modalCancelDownload_ok;
    Ref<Object> modalDeleteDownload;
    Ref<Button> modalDeleteDownload_cancel;
    Ref<Button> modalDeleteDownload_ok;

    /// Seconds before the player's controls hide.
    float displayTime = 2;
    std::shared_ptr<const AudioClip> openSound;
    std::shared_ptr<const AudioClip> pageSound;
    std::shared_ptr<const AudioClip> downloadDoneSound;
  };

  explicit CartoonsWnd(Setup setup);

  /// Opens the room over the scene "Cartoons", with the music silent until it closes.
  void Show() override;
  /// Goes back to `ReturnScene`.
  void Close() override;

  // The bedroom's dream: the room opens with an episode playing, and closing it goes back to the bedroom. Nothing
  // happens when there is no episode to play.
  void PlayRandom();
  void PlayDownloaded();
  bool IsDownloadedCartoonsAvailable() const;
  /// Whether any episode may be watched here: an empty catalogue makes an empty room, and no dream.
  bool HasCartoons() const { return !_cartoons.empty(); }

  /// Shows a prompt and gives its OK button, which has lost its earlier listeners.
  Button& ShowModalCancel();
  Button& ShowModalDelete();
  void HideModalCancel();
  void HideModalDelete();
  /// Every catalogue cell shows its download state as the files now are.
  void RefreshClouds();

  void PlayCartoon(CartoonPreview& cell, ECartoonPayment payment);
  void PlayFromList(CartoonPreview& cell, ECartoonPayment payment);
  void Next();
  void Previous();
  void Pause();
  void Play();
  void ClosePlayer();
  void ShowPlaylist();
  void HidePlaylist();
  void OnLeft();
  void OnRight();
  void DisplayPlayerControls(bool shown);

  /// The scene that closing the room loads.
  std::string ReturnScene;

  // What the room shows, for its tests.
  const std::vector<Ref<CartoonPreview>>& Cartoons() const { return _cartoons; }
  const std::vector<Ref<CartoonPreview>>& PlaylistCells() const { return _playlist; }
  int StartIndex() const { return _startIndex.Value(); }
  int CellsNumber() const { return _cellsNumber; }
  int CurrentIndex() const { return _currentIndex; }
  EPlayer PlayerState() const { return _playerState; }
  bool IsPlaylistShowed() const { return _isPlaylistShowed; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;
  void DoShow() override;

  void SetUp();
  void ApplyLayoutRule();
  void CreateCells();
  void ListUpd();
  /// Loads "Cartoons" and then shows the room, with the cell that `pick` chooses playing.
  void ShowAndPlay(std::vector<Ref<CartoonPreview>> choice);
  /// Plays the episode's file when it has one, else the link to it, once that link is there.
  void OpenEpisode(CartoonPreview& cell, ECartoonPayment payment);
  void PlayAddress(CartoonPreview& cell, ECartoonPayment payment, const std::string& address);
  Routine ResolveAndPlay(Ref<CartoonPreview> cell, ECartoonPayment payment, std::uint64_t request);
  void OnPlayCartoon();
  void OnFailCartoon(const std::string& reason);
  void OnEndCartoon();
  void PlayerSet(EPlayer state);
  void DisplayButtons(bool shown);
  void OnTimeLineChanged(float value);
  void OnSliderDrag();
  void OnSliderPointerDown();
  void OnSliderPointerUp();
  void ToggleFill();
  void FitContent();

  Setup _parts;
  Observable<int> _startIndex{0};
  int _cellsNumber = 4;
  Vec2 _cellSize = CELL_WIDE;
  std::vector<Ref<CartoonPreview>> _cartoons;
  std::vector<Ref<CartoonPreview>> _playlist;
  int _currentIndex = 0;
  EPlayer _playerState = EPlayer::STOP;
  bool _isDisplayed = false;
  bool _isPlaylistShowed = false;
  float _timer = 0;
  bool _isSetUp = false;
  /// Counts the episodes asked for, so that a link that comes back late for one no longer wanted is dropped.
  std::uint64_t _request = 0;
};

/// On the playlist drawer's animator: leaving a state of the drawer hides the player's controls.
class PlaylistBehaviour final : public StateHook {
  void OnStateExit(Animator& animator) override;
};

}  // namespace plumopal
