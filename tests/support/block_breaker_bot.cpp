/*
 * Plays by sending pointer input while reading balls and health straight from the running game.
 * Play and LoseLife choose a height from the nearest ball, and Hold turns it into a screen point.
 * _isDown carries the finger's state between calls, so a press is followed by moves until LetGo.
 */
#include "support/block_breaker_bot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigames/block_breaker/ark_game_manager.h"
#include "minigames/block_breaker/ball.h"

namespace plumopal::test {
namespace {

constexpr float kPositionAtTop = 3.5f;

const ArkGameManager& Game() { return ArkGameManager::Instance(); }

// The nearest ball is the one with the smallest z; its x is the axis the paddle follows.
// std::ranges::min needs at least one element, hence the separate case for no balls.
Vec3 NearestBall() {
  const auto position = [](const Ref<Ball>& ball) { return ball->Owner().Position(); };
  const auto& balls = Game().Field().Balls();
  return balls.empty() ? Vec3()
                       : position(std::ranges::min(balls, {}, [&](const Ref<Ball>& ball) { return position(ball).z; }));
}

}  // namespace

void BlockBreakerBot::Hold(float height) {
  // Pixels count down from the top here: on a screen 1000 high, height 0.5 gives y = 250. The
  // clamp keeps the point off the very edges.
  const Vec2 screen = Camera::Main()->PixelSize();
  // The left edge is clear of the display.
  const std::string point =
      fmt::format("20,{}", static_cast<int>((1 - std::clamp(height, -0.99f, 0.99f)) / 2 * screen.y));
  if (_isDown) {
    _player.Move(point, drive::Driver::kFrameSeconds);
  } else {
    _player.Press(point);
  }
  _isDown = true;
}

void BlockBreakerBot::LetGo() {
  if (_isDown) _player.Release();
  _isDown = false;
}

void BlockBreakerBot::Launch(float height) {
  Hold(height);
  LetGo();
}

void BlockBreakerBot::Play() {
  if (!Game().IsAllBallsInPlay()) return Launch(_player.Chance().Range(-0.3f, 0.3f));
  Hold(NearestBall().x / kPositionAtTop);
}

void BlockBreakerBot::LoseLife() {
  const int health = Game().Health();
  const double deadline = Time::Now() + 120;
  while (Game().Health() >= health) {
    if (Time::Now() > deadline) throw drive::DriverError("the bot could not lose a life");
    if (!Game().IsAllBallsInPlay()) Launch(0.5f);
    // Goes to the end opposite the ball: x above 0 sends the paddle to the bottom.
    Hold(NearestBall().x > 0 ? -1 : 1);
  }
  LetGo();
}

}  // namespace plumopal::test
