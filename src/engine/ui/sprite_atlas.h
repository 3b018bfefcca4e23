#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/render/texture.h"

namespace plumopal {

class Sprite;

/// The sprites in use, packed into one texture so that they draw together. While drawing only.
///
/// Each goes in at about the size at which it is shown, so the texture needs no mipmaps: they would have to be made
/// anew for every sprite added, and they are slow to sample in software. The texture starts half as high as it may
/// grow, which is room enough for a room's interface on a small screen.
class SpriteAtlas {
 public:
  struct Region {
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
  };

  SpriteAtlas();

  /// Empties an atlas that has run out of room, unless it was emptied in the last few seconds.
  void StartFrame();
  /// `shrink` is how many of the sprite's pixels fall on one of the screen's, across. A sprite that is too large, or
  /// finds no room, is given its own texture.
  Region Find(const std::shared_ptr<const Sprite>& sprite, float shrink);
  /// How the texture coordinates given out before have to be scaled, since the last call, for the atlas has grown.
  Vec2 TakeGrowth();

 private:
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);

  Texture _texture;
  Rect Uv(const Rect& texels) const;

  /// In texels, by sprite and the number of times it was halved.
  std::map<std::pair<std::shared_ptr<const Sprite>, int>, Rect> _regions;
  int _height;
  Vec2 _growth{1};
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
  bool _isFull = false;
  std::int64_t _nextEmptying = 0;
};

}  // namespace plumopal
