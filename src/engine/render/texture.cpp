#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/log.h"
#include "engine/resources/resources.h"

namespace plumopal {
namespace {

GLenum FormatOf(const Bitmap& bitmap) { return bitmap.channels == 1 ? GL_RED : GL_RGBA; }

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling) : _bitmap(std::move(bitmap)), _sampling(sampling) {}

std::shared_ptr<Texture> Texture::Import(const std::string& path) {
  const auto bytes = Resources::ReadFile(path, {".png", ".webp", ".jpg"});
  return bytes ? std::make_shared<Texture>(Bitmap::Decode(*bytes)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromFile(std::string_view file, Sampling sampling) {
  std::optional<Bitmap> header = Bitmap::Header(file);
  if (!header) return std::make_shared<Texture>(Bitmap::Decode(file), sampling);
  auto texture = std::make_shared<Texture>(std::move(*header), sampling);
  texture->_file = file;
  return texture;
}

void Texture::Replace(Bitmap bitmap) {
  _bitmap = std::move(bitmap);
  _file.clear();
  _isUploaded = false;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _handle.Name());
  if (!_isUploaded) Upload();
}

void Texture::UploadPatch(glm::ivec2 corner, const Bitmap& patch) {
  Bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.width, patch.height, FormatOf(patch), GL_UNSIGNED_BYTE,
                  patch.pixels.data());
}

void Texture::GrowTo(int height) {
  const int rows = std::exchange(_bitmap.height, height);
  if (!_isUploaded) return;
  gl::Handle taller{gl::Handle::Kind::Texture};
  gl::Handle reader{gl::Handle::Kind::Framebuffer};
  GLint readBefore = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBefore);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle.Name(), 0);
  std::swap(_handle, taller);
  _isUploaded = false;
  Bind(0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _bitmap.width, rows);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBefore));
}

unsigned Texture::GlName() const {
  Bind(0);
  return _handle.Name();
}

void Texture::Upload() const {
  if (!_file.empty()) {
    try {
      _bitmap = Bitmap::Decode(std::exchange(_file, {}));
    } catch (const std::runtime_error& damage) {
      Log::Warning("A texture's picture is damaged: {}", damage.what());
      _bitmap = Bitmap::Filled(_bitmap.width, _bitmap.height, Color{});
    }
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, _bitmap.channels == 1 ? GL_R8 : GL_RGBA8, _bitmap.width, _bitmap.height, 0,
               FormatOf(_bitmap), GL_UNSIGNED_BYTE, _bitmap.pixels.empty() ? nullptr : _bitmap.pixels.data());
  if (_sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);

  // Blending two mipmap levels doubles the cost of every sample in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, _sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  _bitmap.pixels = std::vector<std::uint8_t>();
  _isUploaded = true;
}

}  // namespace plumopal
