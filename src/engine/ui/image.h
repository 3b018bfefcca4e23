#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/look.h"
#include "engine/ui/sprite.h"

namespace plumopal {

class Material;
class Texture;

/// The way in which an image appears as its fill goes from 0 to 1. `Clockwise` starts at the top.
enum class FillMethod { Rightwards, Upwards, Clockwise };

/// A sprite, a texture or a plain colour over its element's rectangle.
///
/// Curves can drive "fill", and "material.NAME" when it has a material.
class Image : public Graphic {
 public:
  struct Setup {
    /// A resource path; empty for plain colour. An element of no size takes the sprite's.
    std::string sprite;
    Color color = kWhite;
    /// The sprite's edges that do not stretch, in canvas units. They shrink together when the rectangle is too small.
    Margins border;
    /// Fits the picture into the rectangle instead of stretching it. Its pivot stays on the element's.
    bool keepsAspect = false;
    FillMethod fillMethod = FillMethod::Rightwards;
    float fill = 1;
    Look look = Look::Normal;
    bool blocksPointer = true;
  };

  explicit Image(const Setup& setup);

  const std::shared_ptr<const Sprite>& CurrentSprite() const { return _sprite; }
  /// An image whose sprite is missing or null shows nothing.
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  void SetSprite(std::string_view path);
  /// Shows a texture, such as one that a camera draws into, in place of a sprite.
  void SetTexture(std::shared_ptr<const Texture> texture);
  /// Draws with a shader of its own, which includes "Include/interface" and takes its pictures from the material.
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  /// Gives the element the sprite's size.
  void SetNativeSize();

  float Fill() const { return _setup.fill; }
  void SetFill(float fill) { _setup.fill = Clamp01(fill); }
  void SetLook(Look look) { _setup.look = look; }

  bool BlocksPointer() const override { return _setup.blocksPointer; }
  void Paint(Painter& painter) const override;
  std::optional<Property> FindProperty(std::string_view name) override;

 private:
  void OnAttach() override;
  /// The part of the element's rectangle that the whole picture covers.
  Rect Frame() const;

  Setup _setup;
  bool _isPlain;
  std::shared_ptr<const Sprite> _sprite;
  std::shared_ptr<const Texture> _texture;
  std::shared_ptr<Material> _material;
};

/// Decodes ahead the pictures of the images on `root` and all below it (`Sprite::DecodeAhead`).
void DecodePicturesAhead(Object& root);

}  // namespace plumopal
