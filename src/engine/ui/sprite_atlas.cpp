#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/sprite.h"

namespace plumopal {
namespace {

constexpr int kSide = 2048;
/// The atlas starts this high, which holds the start screen, and grows by as many rows at a time, keeping what it
/// holds: a room's interface takes a little more than half of the whole.
constexpr int kRowsAtATime = kSide / 16;
constexpr int kFirstRows = 4 * kRowsAtATime;
constexpr int kLargestSprite = 520;
constexpr int kMostHalvings = 3;
/// A halved sprite may be stretched this much before the larger one is used.
constexpr float kMostStretch = 1.1f;
/// Sampling a picture with mipmaps, the GPU moves on to its half-size level once it is drawn about 1.41 times smaller
/// (the square root of 2). A little past that, a sprite with its own texture needs no level larger than half its size.
constexpr float kOwnHalvingShrink = 1.55f;
/// A screen that shows more than the atlas holds would otherwise have it filled anew in every frame.
constexpr int kFramesBetweenEmptyings = 300;

/// The bitmap at a fraction of its size, with its edge repeated once all round so that no neighbour bleeds in.
Bitmap ShrunkWithRim(const Bitmap& source, int factor, glm::ivec2 size) {
  Bitmap result{.width = size.x + 2, .height = size.y + 2};
  result.pixels.reserve(static_cast<std::size_t>(result.width) * result.height * 4);
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      const glm::ivec2 corner = glm::clamp(glm::ivec2(x, y), glm::ivec2(0), size - 1) * factor;
      glm::ivec4 sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const std::size_t column = std::min(corner.x + i % factor, source.width - 1);
        const std::size_t row = std::min(corner.y + i / factor, source.height - 1);
        const std::uint8_t* pixel = &source.pixels[(row * source.width + column) * 4];
        sum += glm::ivec4(pixel[0], pixel[1], pixel[2], pixel[3]);
      }
      for (int channel = 0; channel < 4; ++channel) result.pixels.push_back(sum[channel] / (factor * factor));
    }
  }
  return result;
}

}  // namespace

SpriteAtlas::SpriteAtlas()
    : _texture({.width = kSide, .height = kFirstRows}, {.hasMipmaps = false}), _height(kFirstRows) {}

void SpriteAtlas::StartFrame() {
  if (!_isFull || Time::Frame() < _nextEmptying) return;
  _nextEmptying = Time::Frame() + kFramesBetweenEmptyings;
  _isFull = false;
  _regions.clear();
  _cursor = {};
  _shelfHeight = 0;
}

SpriteAtlas::Region SpriteAtlas::Find(const std::shared_ptr<const Sprite>& sprite, float shrink) {
  int halvings = 0;
  while (halvings < kMostHalvings && static_cast<float>(2 << halvings) <= shrink * kMostStretch) ++halvings;
  const std::pair key(sprite, halvings);
  if (const auto known = _regions.find(key); known != _regions.end()) return {&_texture, Uv(known->second)};

  const int factor = 1 << halvings;
  const glm::ivec2 pixels = sprite->PixelSize();
  const glm::ivec2 size = (pixels + factor - 1) / factor;
  const std::optional<glm::ivec2> corner =
      std::max(size.x, size.y) <= kLargestSprite ? Allocate(size + 2) : std::nullopt;
  if (!corner) return {sprite->OwnTexture(shrink >= kOwnHalvingShrink ? 1 : 0).get()};

  _texture.UploadPatch(*corner, ShrunkWithRim(sprite->Pixels(), factor, size));
  sprite->LetPixelsGo();
  const Vec2 start(*corner + 1);
  return {&_texture, Uv(_regions[key] = {start, start + Vec2(pixels) / static_cast<float>(factor)})};
}

Vec2 SpriteAtlas::TakeGrowth() { return std::exchange(_growth, Vec2(1)); }

Rect SpriteAtlas::Uv(const Rect& texels) const {
  const Vec2 side(kSide, _height);
  return {texels.min / side, texels.max / side};
}

std::optional<glm::ivec2> SpriteAtlas::Allocate(glm::ivec2 size) {
  if (_cursor.x + size.x > kSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  if (_cursor.y + size.y > _height && _height < kSide) {
    const int rows = std::min(kSide, (_cursor.y + size.y + kRowsAtATime - 1) / kRowsAtATime * kRowsAtATime);
    _growth.y *= static_cast<float>(_height) / static_cast<float>(rows);
    _height = rows;
    _texture.GrowTo(_height);
  }
  _isFull |= _cursor.y + size.y > _height;
  if (_isFull) return std::nullopt;
  _shelfHeight = std::max(_shelfHeight, size.y);
  return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

}  // namespace plumopal
