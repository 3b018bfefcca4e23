#include "engine/ui/sprite.h"

#include <stdexcept>

#include "platform/log.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace plumopal {

std::shared_ptr<Sprite> Sprite::Import(const std::string& path) {
  const auto bytes = Resources::ReadFile(path, {".png", ".webp", ".jpg"});
  return bytes ? std::make_shared<Sprite>(Bitmap::Decode(*bytes)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes, std::string_view name) {
  try {
    return std::make_shared<Sprite>(Bitmap::Decode(bytes));
  } catch (const std::runtime_error& damage) {
    Log::Warning("The picture {} is damaged: {}", name, damage.what());
    return nullptr;
  }
}

const std::shared_ptr<const Texture>& Sprite::OwnTexture() const {
  if (!_texture) _texture = std::make_shared<Texture>(_bitmap);
  return _texture;
}

}  // namespace plumopal
