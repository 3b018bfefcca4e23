/*
 * Supplies the builders for everything that moves or breaks on the field: ball, boxes, paddle with
 * its canon, bullets and bonuses. `BreakerField` and `BreakerBonuses` pack them into setups as
 * templates, functions that fill in an empty object when the game needs one. Because they run
 * later, the templates keep their own copies of models and settings. In most pieces the look is a
 * separate model under the object that carries the collider and the game component.
 */
#include "scenes/minigames/block_breaker/pieces.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/model/add_model.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "core/audio/sound_manager.h"
#include "minigames/block_breaker/ball.h"
#include "minigames/block_breaker/box.h"
#include "minigames/block_breaker/bullet.h"
#include "minigames/block_breaker/canon.h"
#include "minigames/block_breaker/paddle.h"
#include "scenes/minigames/block_breaker/particles.h"

namespace plumopal {
namespace {

using namespace BreakerParticles;

// Has to match the ball model's size, as the collider does not take it from the mesh.
constexpr float kBallRadius = 0.17f;
constexpr float kPieceHeight = 0.1f;
/// Boxes touch, so that no ball can wedge itself between two.
constexpr Vec3 kBoxSize{0.76f, 1, 0.5f};
constexpr int kColumns = 8;

struct BonusKind {
  Bonus::EBonusType type;
  const char* model;
  float chance;
};

using enum Bonus::EBonusType;
// The chances add up to 1, so raising one means lowering another to keep the total.
constexpr BonusKind kBonusKinds[] = {
    {COIN, "coin", 0.27f},     {BALLS, "balls", 0.13f},     {CANON, "canon", 0.12f},   {LONGER, "longer", 0.12f},
    {FIRE, "fire", 0.09f},     {MAGNET, "magnet", 0.07f},   {SLOWER, "slower", 0.06f}, {HEALTH, "health", 0.05f},
    {FASTER, "faster", 0.05f}, {SHORTER, "shorter", 0.04f},
};

// Copies the settings, as callers pass temporaries and the template may run many times after they
// are gone.
Template Effect(const ParticleSettings& settings) {
  return [settings](Object& effect) { effect.Add<ParticleSystem>(settings); };
}

Object& AddLook(Object& piece, const std::string& model) { return AddModel(piece, "BlockBreaker/" + model); }

Animator& AnimatePiece(Object& piece, const std::string& graph) {
  return Animate(piece, "Animators/BlockBreaker/" + graph);
}

// The ball starts kinematic, with its height and rotation frozen so that it stays in the field's
// plane. Full bounciness and no friction let it leave a wall as fast as it came. `Ball` receives
// both looks, each with its own particles.
void BuildBall(Object& ball) {
  Object& look = AddLook(ball, "ball");
  AnimatePiece(look, "ball");
  look.Find("plain").Add<ParticleSystem>(Trail());
  look.Find("Fire").Add<ParticleSystem>(Flames());
  ball.Add<SphereCollider>({.radius = kBallRadius}).SetMaterial({.bounciness = 1, .friction = 0});
  ball.Add<Ball>({
      .rb = ball.Add<RigidBody>(
          {.useGravity = false, .isKinematic = true, .frozenPosition = {.y = true}, .frozenRotation = kAllAxes}),
      .plain = look.Find("plain"),
      .fire = look.Find("Fire"),
  });
}

// Wood and metal boxes share this builder, so both models must contain the nodes looked up here,
// and `block` must have a mesh renderer.
Template BoxOf(const std::string& model) {
  return [model](Object& box) {
    Object& look = AddLook(box, model);
    AnimatePiece(look, "box");
    box.Add<Box>({
        .collider = box.Add<BoxCollider>({.size = kBoxSize}),
        .block = look.Find("block").Get<MeshRenderer>(),
        .cracks = look.Find("cracks"),
        .bonusMark = look.Find("Box Bonus Particle"),
        .boxDestroyParticle = Effect(Splinters()),
        .bonusSpawnParticle = Effect(Sparkles()),
        .boxExplosionParticle = Effect(Blast()),
    });
  };
}

// The sphere reaches from 0.04 to 0.2 ahead of the bullet's origin. Being a trigger, it reports a
// hit without pushing what it meets, and with gravity off the shot does not drop.
void BuildBullet(Object& bullet) {
  AddLook(bullet, "bullet");
  // Ahead of its middle, so that it is born clear of the paddle.
  bullet.Add<SphereCollider>({.center = {0, 0, 0.12f}, .radius = 0.08f, .isTrigger = true});
  bullet.Add<Bullet>({.rb = bullet.Add<RigidBody>({.useGravity = false}), .destroyParticles = Effect(Smoke())});
}

void AddCanon(Object& canon) {
  Object& muzzle = canon.AddChild("Canon fire");
  muzzle.SetLocalPosition({0, 0.4f, 0.35f});
  // `settings` is taken by value, so the presets can be changed here to wait for `Play` without
  // affecting their other uses, such as the smoke of a spent bullet.
  const auto flash = [&muzzle](const char* name, ParticleSettings settings) -> ParticleSystem& {
    settings.playsOnEnable = false;
    return muzzle.AddChild(name).Add<ParticleSystem>(settings);
  };
  canon.Add<Canon>({
      .bullet = BuildBullet,
      .showingParticles = Effect(Sparkles()),
      .animator = AnimatePiece(canon, "canon"),
      .fire = flash("fire", MuzzleFlash()),
      .smoke = flash("smoke", Smoke()),
      .delay = 0.6f,
  });
}

void BuildPaddle(Object& paddle, Object& frames) {
  Object& look = AddLook(paddle, "paddle");
  Object& stone = look.Find("Stone");
  Animator& cushion = AnimatePiece(stone, "stone");
  // The body is kinematic, so a ball that strikes the stone does not shove it; the contact only
  // sets off the cushion's animation.
  stone.Add<RigidBody>({.isKinematic = true}).CollisionEntered().Subscribe(cushion, [&cushion](Collider&) {
    cushion.SetTrigger("Bounce");
  });
  AddCanon(look.Find("Canon"));
  AnimatePiece(look.Find("Magnet"), "token");
  // The paddle comes with a ball already on it, made by the same builder as the others and seated
  // in front at the distance `Ball` defines.
  paddle.AddChild("Ball", BuildBall).SetLocalPosition(kForward * Ball::kSeat);

  AudioSource& slide = SoundManager::AddEffectSource(paddle);
  slide.SetClip(Resources::Load<AudioClip>("Sounds/BlockBreaker/slide"));
  slide.SetVolume(0.2f);
  // The bounds in `apectZPositions` meet end to end from 0 to 100, so values in between leave no
  // gap: 1.5 falls in the third row, with 6.3. Keep them joined when changing one.
  paddle.Add<Paddle>({
      .frames = frames,
      .stone = stone,
      .stoneAnimator = cushion,
      .pointer = look.Find("pointer"),
      .audioSource = slide,
      .apectZPositions = {{0, 1.3f, 7.6f}, {1.3f, 1.45f, 7.1f}, {1.45f, 1.7f, 6.3f}, {1.7f, 100, 4.8f}},
  });
}

// `kind` is copied into the template. Its model name gets a prefix, so `coin` loads the look
// `bonus_coin`.
Template BonusOf(const BonusKind& kind) {
  return [kind](Object& bonus) {
    bonus.Add<RigidBody>({.isKinematic = true});
    bonus.Add<Bonus>({
        .type = kind.type,
        .trigger = bonus.Add<SphereCollider>({.radius = 0.38f, .isTrigger = true}),
        .animator = AnimatePiece(AddLook(bonus, std::string("bonus_") + kind.model), "token"),
        .bonusRecieveParticles = Effect(Sparkles()),
    });
  };
}

}  // namespace

ArkField::Setup BreakerField(Object& frames) {
  // Centres the row on x 0: with eight columns 0.76 apart the first box stands at -0.76 * 7 / 2 =
  // -2.66 and the last at 2.66. The offsets equal the box's size, which is what makes neighbours
  // touch.
  return {
      .initialBoxPosition = {-kBoxSize.x * (kColumns - 1) / 2, kPieceHeight, kBreakerFarWall - 0.9f},
      .horizontalBoxOffset = kBoxSize.x,
      .verticalBoxOffset = kBoxSize.z,
      .woodBox = BoxOf("wood_box"),
      .metalBox = BoxOf("metal_box"),
      .paddle = [&frames](Object& paddle) { BuildPaddle(paddle, frames); },
      .ball = BuildBall,
      .magnetShowingParticles = Effect(Sparkles()),
  };
}

std::vector<ArkGameManager::BonusAndChance> BreakerBonuses() {
  std::vector<ArkGameManager::BonusAndChance> bonuses;
  for (const BonusKind& kind : kBonusKinds) bonuses.push_back({BonusOf(kind), kind.chance});
  return bonuses;
}

}  // namespace plumopal
