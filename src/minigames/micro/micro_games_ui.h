#pragma once

#include <string>

#include "engine/reactive/event.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace plumopal {

class Button;
class CameraController;
class Image;
class Text;

/// The living room's panel of three small games played in place, one at a time: it shows the pet's and the
/// opponent's scores, hides the pet when the game needs the room, and moves the room's camera.
/// It always opens on tennis, and every change of game sets both scores to 0.
///
/// It tells the room (`LivingRoomHandler`, which holds the panel) of each game that it lays out, also while it first
/// lays itself out before the first frame: shooter, tennis, then none.
class MicroGamesUI final : public Component {
 public:
  /// In the order of the cycle, which wraps round.
  enum class Microgame { SHOOTER, TENNIS, ROCK };

  struct Setup {
    /// Active while the panel is shown.
    Ref<Object> canvas;
    Ref<Button> closeButton;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    Ref<Image> gameIcon;
    Ref<Text> plumoScoreText;
    Ref<Text> mouseScoreText;
    Ref<Object> plumoScoreObject;
    Ref<Object> mouseScoreObject;
    /// The roots of the three games, each active only while its game is shown.
    Ref<Object> tennis;
    Ref<Object> shooter;
    Ref<Object> guitar;
    Ref<CameraController> cameraController;
    std::string tennisIcon;
    std::string shooterIcon;
    std::string guitarIcon;
    Ref<Object> normalCameraAnchor;
    Ref<Object> tennisCameraAnchor;
  };

  explicit MicroGamesUI(Setup setup) : _setup(std::move(setup)) {}

  /// Opens the panel on tennis; nothing when it is open.
  void Show();
  /// Closes the panel and its game; nothing when it is closed.
  void Hide();
  bool IsVisible() const;

  void NextGame();
  void PrevGame();
  void SetGame(Microgame game);
  void HideGames();

  const Observable<Microgame>& CurrentGame() const { return _currentGame; }

  Event<> OnShow;
  Event<> OnHide;
  /// Written by the games.
  Observable<int> plumoScore;
  Observable<int> mouseScore;

 private:
  void OnStart() override;
  void Step(int by);

  Setup _setup;
  Observable<Microgame> _currentGame{Microgame::SHOOTER};
};

}  // namespace plumopal
