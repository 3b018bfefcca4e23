#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/missing.h"
#include "engine/resources/resources.h"

namespace plumopal {
namespace {

GLenum FormatOf(const Bitmap& bitmap) { return bitmap.channels == 1 ? GL_RED : GL_RGBA; }

void Store(int level, const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, level, bitmap.channels == 1 ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
               FormatOf(bitmap), GL_UNSIGNED_BYTE, bitmap.pixels.empty() ? nullptr : bitmap.pixels.data());
}

/// Makes the picture the next mipmap level, of GL's size for it (halved and rounded down), each pixel the mean of the
/// two by two below it. In place: each pixel is written where those that are still to be read have already been.
///
/// A software driver makes its first mipmaps with a shader that it must compile first, which costs a good part of the
/// first frame; the processor does it in a few milliseconds, and with no memory beyond the picture's own.
void Halve(Bitmap& level) {
  const int width = level.width;
  const int height = level.height;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  if (level.pixels.empty()) return;
  const int channels = level.channels;
  const int right = width > 1 ? channels : 0;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
  const std::size_t pairBytes = static_cast<std::size_t>(2) * channels;
  std::uint8_t* out = level.pixels.data();
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* low = level.pixels.data() + static_cast<std::size_t>(2 * y) * rowBytes;
    const std::uint8_t* high = height > 1 ? low + rowBytes : low;
    for (int x = 0; x < level.width; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        const int sum = low[channel] + low[channel + right] + high[channel] + high[channel + right];
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
      low += pairBytes;
      high += pairBytes;
    }
  }
}

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling) : _bitmap(std::move(bitmap)), _sampling(sampling) {}

std::shared_ptr<Texture> Texture::Import(const std::string& path) {
  const auto bytes = Resources::ReadFile(path, {".png", ".webp", ".jpg"});
  return bytes ? std::make_shared<Texture>(Bitmap::Decode(*bytes)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromFile(std::string_view file, Sampling sampling, std::string name) {
  std::optional<Bitmap> header = Bitmap::Header(file);
  if (!header) return std::make_shared<Texture>(Bitmap::Decode(file), sampling);
  auto texture = std::make_shared<Texture>(std::move(*header), sampling);
  texture->_file = file;
  texture->_name = std::move(name);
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
      Missing::Report("texture", _name, damage.what());
      _bitmap = Bitmap::Filled(_bitmap.width, _bitmap.height, Color{});
    }
  }
  // Before the first level: a driver sizes its storage by the filter, and would give one without mipmaps room for them.
  // Blending two mipmap levels doubles the cost of every sample in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, _sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Store(0, _bitmap);
  if (_sampling.hasMipmaps) {
    Bitmap level{.width = _bitmap.width,
                 .height = _bitmap.height,
                 .channels = _bitmap.channels,
                 .pixels = std::move(_bitmap.pixels)};
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
      Halve(level);
      Store(index, level);
    }
  }

  _bitmap.pixels = std::vector<std::uint8_t>();
  _isUploaded = true;
}

}  // namespace plumopal
