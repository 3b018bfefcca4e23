#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

namespace plumopal {

/// A picture to draw with, premultiplied by its alpha; (0, 0) is its bottom left corner.
/// It goes to the GPU when it is first drawn.
class Texture {
 public:
  static constexpr std::string_view kKind = "texture";

  /// Always filtered linearly.
  struct Sampling {
    bool repeats = false;
    /// For a picture that may be drawn much smaller than it is.
    bool hasMipmaps = true;
  };

  explicit Texture(Bitmap bitmap) : Texture(std::move(bitmap), Sampling{}) {}
  Texture(Bitmap bitmap, Sampling sampling);

  static std::shared_ptr<Texture> Import(const std::string& path);
  /// Keeps a PNG or a JPEG file as it is and decodes it when the texture is first drawn, so that a picture that is
  /// never drawn costs no more than its file. Other files are decoded at once. Throws as `Bitmap::Header` does.
  /// `name` tells which picture it is when its pixels turn out damaged.
  static std::shared_ptr<Texture> FromFile(std::string_view file, Sampling sampling, std::string name);

  /// In pixels.
  Vec2 Size() const { return {_bitmap.width, _bitmap.height}; }
  /// Swaps in another picture, of any size.
  void Replace(Bitmap bitmap);

  // While drawing only.

  void Bind(int unit) const;
  /// Overwrites a rectangle, whose bottom left corner is given, of a texture without mipmaps.
  void UploadPatch(glm::ivec2 corner, const Bitmap& patch);
  /// Adds rows at the top of a texture without mipmaps and keeps those that it has. Binds the texture.
  void GrowTo(int height);

 protected:
  unsigned GlName() const;

 private:
  void Upload() const;

  /// Its pixels are let go once the GPU has them. Without pixels the texture starts with undefined content.
  mutable Bitmap _bitmap;
  /// Until the first upload, for a texture made `FromFile`: the file that its pixels come from.
  mutable std::string _file;
  std::string _name;
  Sampling _sampling;
  mutable gl::Handle _handle{gl::Handle::Kind::Texture};
  mutable bool _isUploaded = false;
};

}  // namespace plumopal
