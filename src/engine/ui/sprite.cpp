/*
 * Pictures are held either as a file that can be decoded at will or as a bitmap alone. Pixels
 * fills the bitmap on demand, and LetPixelsGo drops it again once it has been uploaded, but only
 * where the file remains to decode it from.
 */
#include "engine/ui/sprite.h"

#include <stdexcept>

#include "platform/log.h"
#include "engine/base/missing.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace plumopal {

std::shared_ptr<Sprite> Sprite::Import(const std::string& path) {
  std::optional<std::string> bytes = Resources::ReadFile(path, {".png", ".webp", ".jpg"});
  if (!bytes) return nullptr;
  // A PNG or a JPEG tells its size without being decoded.
  const std::optional<Bitmap> header = Bitmap::Header(*bytes);
  // Without a readable header the size is known only by decoding, so the sprite is built from the
  // bitmap and keeps no file.
  if (!header) return std::make_shared<Sprite>(Bitmap::Decode(*bytes));
  return std::shared_ptr<Sprite>(new Sprite(header->width, header->height, {std::move(*bytes), path}));
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes, std::string_view name) {
  try {
    return std::make_shared<Sprite>(Bitmap::Decode(bytes));
  } catch (const std::runtime_error& damage) {
    Log::Warning("The picture {} is damaged: {}", name, damage.what());
    return nullptr;
  }
}

const Bitmap& Sprite::Pixels() const {
  if (_bitmap) return *_bitmap;
  try {
    _bitmap = Bitmap::Decode(_undecoded->file);
  } catch (const std::runtime_error& damage) {
    Missing::Report(kKind, _undecoded->path, damage.what());
    _bitmap = Bitmap::Filled(_width, _height, kTransparent);
    _undecoded.reset();
  }
  return *_bitmap;
}

void Sprite::LetPixelsGo() const {
  _hasBeenDrawn = true;
  if (_undecoded) _bitmap.reset();
}

void Sprite::DecodeAhead() const {
  if (!_hasBeenDrawn) Pixels();
}

const std::shared_ptr<const Texture>& Sprite::OwnTexture(int halvings) const {
  // A texture with fewer halvings is larger and serves here too: one made with 0 answers a request
  // for 1, but not the reverse.
  if (_texture && _textureHalvings <= halvings) return _texture;
  // A copy, because the sprite's own pixels must stay at full size while this one is halved.
  Bitmap bitmap = Pixels();
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  _texture = std::make_shared<Texture>(std::move(bitmap));
  _textureHalvings = halvings;
  LetPixelsGo();
  return _texture;
}

}  // namespace plumopal
