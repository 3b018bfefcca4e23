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
/// anew for every sprite added, and they are slow to sample in software.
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

 private:
  std::optional<glm::ivec2> Allocate(glm::ivec2 size);

  Texture _texture;
  /// By sprite and the number of times it was halved.
  std::map<std::pair<std::shared_ptr<const Sprite>, int>, Rect> _regions;
  glm::ivec2 _cursor{0};
  int _shelfHeight = 0;
  bool _isFull = false;
  std::int64_t _nextEmptying = 0;
};

}  // namespace plumopal
