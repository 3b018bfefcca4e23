/*
 * Assembles the block breaker's scene: a camera above the field, the playroom laid flat, invisible
 * walls, the overlays, the game manager and a pet that follows the play. `BuildBlockBreaker` does
 * this in order of need: the playroom yields `frames`, which the field's setup and the pet's
 * anchor depend on, and the manager must exist before the pet and the confetti can subscribe to
 * its events. The two public functions differ only in where the levels come from.
 */
#include "scenes/minigames/block_breaker/block_breaker.h"

#include "engine/animation/animator.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "minigames/block_breaker/ark_camera_controller.h"
#include "minigames/block_breaker/ark_game_manager.h"
#include "minigames/block_breaker/ball.h"
#include "minigames/block_breaker/next_level_ui.h"
#include "scenes/kit/window_frame.h"
#include "scenes/minigames/block_breaker/particles.h"
#include "scenes/minigames/block_breaker/pieces.h"
#include "scenes/minigames/screens.h"
#include "scenes/pet.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

// Used both to define the room and to find its parts, so the two must name the same model.
constexpr char kModel[] = "Rooms/playroom";

/// Turns the pet's head to the first ball.
class BallWatcher final : public Component {
 public:
  explicit BallWatcher(Animator& animator) : _animator(animator) {}

 private:
  // Turns the direction from the pet to the ball into two animator inputs. With a ball 4 away
  // along z and 3 along x at the same height, the length is 5, so `Ahead` is 0.8 and `Above` is
  // 0.6.
  void OnFrame() override {
    const auto& balls = ArkGameManager::Instance().Field().Balls();
    // With no ball in play the inputs keep their last values, so the head holds its pose.
    if (balls.empty()) return;
    const Vec3 way = Normalized(balls.front()->Owner().Position() - Owner().Position());
    _animator->SetFloat("Ahead", way.z);
    _animator->SetFloat("Above", way.x);
  }

  Ref<Animator> _animator;
};

/// It looks down on the field, whose x axis points up the screen.
void AddCamera(Object& scene) {
  Object& camera = scene.AddChild("camera");
  camera.SetPosition({0, 9.6f, 9.7f});
  camera.SetRotation(LookRotation(-kUp, kRight));
  // From a height of 9.6, pieces near y 0 lie well between the clipping planes at 2 and 20.
  camera.Add<Camera>({.fieldOfView = 49, .nearPlane = 2, .farPlane = 20});
  camera.Add<ArkCameraController>();
}

/// The walls and the dead zone are far thicker than the way that anything goes in a physics step.
void AddWalls(Object& scene, Object& frames) {
  constexpr float kThickness = 4;
  // Half a thickness is added so that the wall's inner face, not its centre, lies at the field's
  // half width.
  constexpr float kSide = kBreakerHalfWidth + kThickness / 2;
  Object& walls = scene.AddChild("WallColliders");
  // The side walls run from half the field's length behind z 0 to half of it beyond the far wall.
  // The far wall reaches to their centre lines, so the corners are closed.
  for (const BoxCollider::Setup& wall :
       {BoxCollider::Setup{{-kSide, 0, kBreakerFarWall / 2}, {kThickness, kThickness, 2 * kBreakerFarWall}},
        {{kSide, 0, kBreakerFarWall / 2}, {kThickness, kThickness, 2 * kBreakerFarWall}},
        {{0, 0, kBreakerFarWall + kThickness / 2}, {2 * kSide, kThickness, kThickness}}}) {
    walls.Add<BoxCollider>(wall);
  }
  constexpr float kBehindPaddle = 1.2f;
  // A child of `frames`, so it keeps its distance when the paddle's line moves, while the walls
  // stay put. It spans local z from -5.2 to -1.2 and is a trigger, so a lost ball enters it
  // instead of bouncing.
  frames.AddChild("DeadZone")
      .Add<BoxCollider>({.center = {0, 0, -kBehindPaddle - kThickness / 2},
                         .size = {2 * kSide, kThickness, kThickness},
                         .isTrigger = true});
}

/// Lays the upright room on its back. Returns what moves with the paddle's line: the tower and the dead zone.
Object& AddPlayroom(Object& scene) {
  Object& room = AddModel(scene, kModel);
  room.SetRotation(LookRotation(kUp, kRight));
  Object& tower = room.Find("tower");
  Object& frames = scene.AddChild("frames");
  // The tower's position is read after the room is turned, because the turn moves it. `frames`
  // must stand there before the tower becomes its child.
  frames.SetPosition(tower.Position());
  tower.SetParent(frames);
  AddWalls(scene, frames);
  return frames;
}

NextLevelUI& AddBanner(Object& scene) {
  Canvas& canvas = AddCanvas(scene, "nextLevelUI", SortOrder::kHints);
  Element& banner = AddPanel(canvas, "banner", Sized({260, 260}));
  banner.SetPassThrough(true);
  AddRays(banner, Sized({420, 420}));
  AddImage(banner, "star", Stretch(), Icon("Ui/lvlup"));
  return canvas.Owner().Add<NextLevelUI>({
      .nextLevelText = AddText(banner, "nextLevelText", Stretch(60), TitleText("", 96)),
      .animator = Animate(banner.Owner(), "Animators/BlockBreaker/banner"),
  });
}

/// A hand that presses, slides up and down, and lets go.
Animator& AddLaunchHint(Object& scene) {
  // This panel and `hand` are 1 by 1 because they serve as points to place and move things by, not
  // as visible areas.
  Element& hint =
      AddPanel(AddCanvas(scene, "hint", SortOrder::kHints), "tutorialAnimator", At(Anchor::Center, {70, 0}, {1, 1}));
  hint.SetPassThrough(true);
  Element& hand = AddPanel(hint, "hand", Sized({1, 1}));
  AddImage(hand, "ring", Sized({90, 90}), Icon("Ui/tap_ring"));
  // Used as both alignment and pivot, this puts the mitten's fingertip, about 35 by 112 into its
  // 130 square, within a unit of the ring's centre. Changing the mitten's size keeps it there.
  constexpr Vec2 kFingertip{0.27f, 0.86f};
  AddImage(hand, "mitten", {.align = kFingertip, .pivot = kFingertip, .size = {130, 130}}, Icon("Ui/hand"));
  return Animate(hint.Owner(), "Animators/BlockBreaker/hint");
}

void AddCheeringPet(Object& anchor, ArkGameManager& game) {
  Object& plumo = AddModel(anchor, kPetModel);
  plumo.SetLocalScale(Vec3(1.3f));
  Animator& animator = Animate(plumo, "Animators/BlockBreaker/plumo");
  plumo.Add<BallWatcher>(animator);
  // `trigger` and `voice` are kept as bare pointers in the handlers, which outlive this call, so
  // pass string literals only.
  const auto react = [&animator](Event<>& event, const char* trigger, const char* voice) {
    event.Subscribe(animator, [&animator, trigger, voice] {
      animator.SetTrigger(trigger);
      SoundManager::PlaySfx(voice);
    });
  };
  react(game.OnBonusReceived, "Glad", "Sounds/Plumo/wheee");
  react(game.OnLifeLost, "Sorry", "Sounds/Plumo/whimper");
  react(game.OnLevelCleared, "Won", "Sounds/Plumo/yay");
}

void BuildBlockBreaker(Object& scene, const ArkGameLevels& levels) {
  AddCamera(scene);
  Object& frames = AddPlayroom(scene);
  const ArkGameManager::Setup setup{
      .screens = AddMinigameScreens(scene, {.needLevelIndicator = true}),
      .field = BreakerField(frames),
      .gameLevels = levels,
      .bonusList = BreakerBonuses(),
      .nextLevelUI = AddBanner(scene),
      .tutorialAnimator = AddLaunchHint(scene),
      .canonTime = 6,
      .fireBallTime = 6,
      .magnetBallTime = 10,
  };
  ArkGameManager& game = scene.AddChild("game").Add<ArkGameManager>(setup);
  // The anchor is looked up under `frames`, which works because `AddPlayroom` has moved the tower
  // there; the pet therefore travels with the paddle's line.
  AddCheeringPet(frames.Find("petAnchor"), game);

  Object& party = scene.AddChild("confetti");
  party.SetPosition({0, 1, 10});
  // The capture creates the particle system once, when the handler is subscribed; each cleared
  // level replays that same system.
  game.OnLevelCleared.Subscribe(
      game, [&confetti = party.Add<ParticleSystem>(BreakerParticles::Confetti())] { confetti.Play(); });
}

}  // namespace

SceneDefinition BlockBreakerScene() {
  return DefineRoom(SceneName::ARCANOID, kModel, [](Object& scene) {
    // The file is read when the scene is built, not when the definition is made.
    BuildBlockBreaker(scene, ArkGameLevels::Parse(Resources::ReadFile("levels", {".json"}).value_or("")));
  });
}

SceneDefinition BlockBreakerScene(const ArkGameLevels& levels) {
  // `levels` is captured by copy, since the definition may be used after the caller's object is
  // gone.
  return DefineRoom(SceneName::ARCANOID, kModel, [levels](Object& scene) { BuildBlockBreaker(scene, levels); });
}

}  // namespace plumopal
