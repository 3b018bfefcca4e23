#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace plumopal {

class Texture;

/// A picture for the interface. Sprites are drawn at twice their size on a 1280x720 screen, to stay sharp on larger
/// ones.
class Sprite {
 public:
  static constexpr std::string_view kKind = "sprite";
  static constexpr float kPixelsPerUnit = 2;

  explicit Sprite(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

  static std::shared_ptr<Sprite> Import(const std::string& path);
  /// From the bytes of a picture file that is no asset. Null, after a log line with the name, when they are damaged.
  static std::shared_ptr<Sprite> FromBytes(std::string_view bytes, std::string_view name);

  /// Its native size, in canvas units.
  Vec2 Size() const { return Vec2(_bitmap.width, _bitmap.height) / kPixelsPerUnit; }
  const Bitmap& Pixels() const { return _bitmap; }
  /// A texture that holds nothing else, made when it is first asked for.
  const std::shared_ptr<const Texture>& OwnTexture() const;

 private:
  Bitmap _bitmap;
  mutable std::shared_ptr<const Texture> _texture;
};

}  // namespace plumopal
