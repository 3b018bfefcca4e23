#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace plumopal {

class Texture;

/// A picture for the interface. Sprites are drawn at twice their size on a 1280x720 screen, to stay sharp on larger
/// ones.
///
/// An asset's picture keeps its file and is decoded only while it goes to the GPU, so that the pictures of windows
/// that are never opened, and of those already drawn, cost no more than their files.
class Sprite {
 public:
  static constexpr std::string_view kKind = "sprite";
  static constexpr float kPixelsPerUnit = 2;

  explicit Sprite(Bitmap bitmap) : _width(bitmap.width), _height(bitmap.height), _bitmap(std::move(bitmap)) {}

  static std::shared_ptr<Sprite> Import(const std::string& path);
  /// From the bytes of a picture file that is no asset. Null, after a log line with the name, when they are damaged.
  static std::shared_ptr<Sprite> FromBytes(std::string_view bytes, std::string_view name);

  /// Its native size, in canvas units.
  Vec2 Size() const { return Vec2(PixelSize()) / kPixelsPerUnit; }
  glm::ivec2 PixelSize() const { return {_width, _height}; }
  /// Decoded when asked for, while drawing. A file found damaged only then shows nothing, at its size.
  const Bitmap& Pixels() const;
  /// Once the GPU has them: they are decoded again from the file if they are needed again.
  void LetPixelsGo() const;
  /// Decodes it now, unless it has been drawn already: for a window that opens in the middle of play, whose first
  /// frame would otherwise decode all its pictures at once. They go, as any, once the GPU has them.
  void DecodeAhead() const;
  /// A texture that holds nothing else, made when it is first asked for, at the sprite's size halved so many times.
  /// Asked for with fewer halvings than it was made with, it is made anew, larger.
  const std::shared_ptr<const Texture>& OwnTexture(int halvings = 0) const;

 private:
  struct Undecoded {
    std::string file;
    std::string path;
  };

  Sprite(int width, int height, Undecoded undecoded)
      : _width(width), _height(height), _undecoded(std::make_unique<Undecoded>(std::move(undecoded))) {}

  int _width;
  int _height;
  mutable std::unique_ptr<Undecoded> _undecoded;
  mutable std::optional<Bitmap> _bitmap;
  mutable std::shared_ptr<const Texture> _texture;
  mutable int _textureHalvings = 0;
  mutable bool _hasBeenDrawn = false;
};

}  // namespace plumopal
