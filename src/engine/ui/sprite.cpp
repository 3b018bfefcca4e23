#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace plumopal {

std::shared_ptr<Sprite> Sprite::Import(const std::string& path) {
  const auto bytes = Resources::ReadFile(path, {".png", ".webp", ".jpg"});
  return bytes ? std::make_shared<Sprite>(Bitmap::Decode(*bytes)) : nullptr;
}

const std::shared_ptr<const Texture>& Sprite::OwnTexture() const {
  if (!_texture) _texture = std::make_shared<Texture>(_bitmap);
  return _texture;
}

}  // namespace plumopal
