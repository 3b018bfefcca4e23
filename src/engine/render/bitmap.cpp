/*
 * Decodes PNG, JPEG and WebP bytes into the RGBA, bottom row first, premultiplied pixels that the
 * rest of the code works on, and writes such pixels back out as a PNG. `Decode` picks a loader by
 * the file's signature; PNG rows land directly in the bitmap, while the other formats pass through
 * an SDL surface that is flipped as it is copied. Both paths check the size limit and end in the
 * same premultiplying step. Failures in the loaders travel as `std::runtime_error`, and the smart
 * pointers release SDL's and libpng's objects on the way out.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

namespace plumopal {
namespace {

constexpr int kRgba = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of the surface. It has to wrap the SDL call directly, because `SDL_GetError`
// tells of the latest failure only.
Surface Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// A side of exactly `kMaxSide` still passes. For a PNG this runs between reading the header and
// sizing the pixels, so an oversized one costs no pixel memory.
void CheckSize(std::int64_t width, std::int64_t height) {
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide) throw std::runtime_error("the picture is too large");
}

// Through SDL, libpng would print its complaints itself, past the log. Its rows go straight into their places, bottom
// row first, so that a picture is in memory once while it is decoded.
Bitmap LoadPng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on every way out, also when one of the checks below throws.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reader(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
  CheckSize(png.width, png.height);
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{.width = static_cast<int>(png.width), .height = static_cast<int>(png.height)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * kRgba);
  // A negative stride lays the rows out from the bottom.
  if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), -bitmap.width * kRgba, nullptr))
    throw std::runtime_error(png.message);
  return bitmap;
}

// SDL would also try its many other decoders on whatever a server sends.
Surface LoadOtherFormat(std::string_view bytes) {
  // The stream reads the caller's bytes in place. The format checks put its position back, so the
  // loader that follows starts at the first byte.
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (IMG_isJPG(stream.get())) return Checked(IMG_LoadJPG_RW(stream.get()));
  if (IMG_isWEBP(stream.get())) return Checked(IMG_LoadWEBP_RW(stream.get()));
  throw std::runtime_error("not a PNG, JPEG or WebP picture");
}

// SDL keeps the top row first: with a height of 3, row 0 is the surface's row 2. Rows are `pitch`
// bytes apart, which may be more than their pixels take, so a picture can't be copied in one
// block.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
  return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - row} * surface.pitch;
}

/// Bottom row first, as RGBA. A JPEG's RGB is widened as it is copied, with no whole picture in between.
Bitmap FromSurface(Surface loaded) {
  CheckSize(loaded->w, loaded->h);
  const bool isRgb = loaded->format->format == SDL_PIXELFORMAT_RGB24;
  if (!isRgb && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    loaded = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  Bitmap bitmap{.width = loaded->w, .height = loaded->h};
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{loaded->w} * kRgba;
  bitmap.pixels.resize(static_cast<std::size_t>(rowBytes) * loaded->h);
  for (int y = 0; y < loaded->h; ++y) {
    const std::uint8_t* from = RowFromBottom(*loaded, y);
    std::uint8_t* to = bitmap.pixels.data() + rowBytes * y;
    if (!isRgb) {
      std::copy_n(from, rowBytes, to);
      continue;
    }
    for (int x = 0; x < loaded->w; ++x, from += 3, to += kRgba) {
      std::copy_n(from, 3, to);
      // Opaque, so `Premultiply` skips these pixels.
      to[3] = 255;
    }
  }
  return bitmap;
}

// Expects four channels. Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 +
// 127) / 255 = 100. Running it twice would darken translucent pixels again.
void Premultiply(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += kRgba) {
    const int alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
  }
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Bitmap bitmap = IMG_isPNG(stream.get()) ? LoadPng(bytes) : FromSurface(LoadOtherFormat(bytes));
  Premultiply(bitmap.pixels);
  return bitmap;
}

namespace {

/// The size is in the frame header, which comes after the tables; the segments before it are skipped unread.
Bitmap JpegHeader(std::string_view bytes) {
  const auto byte = [bytes](std::size_t at) { return static_cast<int>(static_cast<std::uint8_t>(bytes[at])); };
  // Past the two bytes that start every JPEG file.
  std::size_t at = 2;
  while (at + 4 <= bytes.size() && byte(at) == 0xFF) {
    const int marker = byte(at + 1);
    if (marker == 0xFF) {  // a fill byte
      ++at;
      continue;
    }
    // Every frame header but those of the markers that share its range: the Huffman and arithmetic tables.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame && at + 9 <= bytes.size()) {
      // After the marker come two bytes of length and one of precision, then height before width,
      // high byte first: 0x02 0x80 is 640.
      const int height = byte(at + 5) << 8 | byte(at + 6);
      const int width = byte(at + 7) << 8 | byte(at + 8);
      if (width == 0 || height == 0) break;
      CheckSize(width, height);
      return Bitmap{.width = width, .height = height};
    }
    // Compressed pixels follow 0xDA and the file ends at 0xD9, so no size can come after either.
    if (isFrame || marker == 0xDA || marker == 0xD9) break;
    // The stored length counts its own two bytes but not the marker's two: a length of 67 moves on
    // by 69.
    at += 2 + static_cast<std::size_t>(byte(at + 2) << 8 | byte(at + 3));
  }
  throw std::runtime_error("the JPEG file has no size before its pixels");
}

}  // namespace

std::optional<Bitmap> Bitmap::Header(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (bytes.starts_with("\xFF\xD8\xFF")) return JpegHeader(bytes);
  if (!IMG_isPNG(stream.get())) return std::nullopt;
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> reader(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
  CheckSize(png.width, png.height);
  return Bitmap{.width = static_cast<int>(png.width), .height = static_cast<int>(png.height)};
}

// Channels are expected from 0 to 1, and the colour with its alpha not yet multiplied in.
Bitmap Bitmap::Filled(int width, int height, Color color) {
  Bitmap bitmap{.width = width, .height = height};
  for (int i = 0; i < width * height; ++i) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
      bitmap.pixels.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
    }
  }
  Premultiply(bitmap.pixels);
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  Bitmap half{.width = (width + 1) / 2, .height = (height + 1) / 2, .channels = channels};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * channels);
  const auto at = [this](int x, int y, int channel) {
    // At an odd edge the last column or row stands in for the missing one: a width of 5 halves to
    // 3, and the third pixel reads column 4 twice. Since colours are premultiplied, clear pixels
    // add no tint to the mean.
    return int{pixels[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                      channel]};
  };
  std::uint8_t* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                        at(2 * x + 1, 2 * y + 1, channel);
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

std::string Bitmap::EncodePng() const {
  const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
  for (int y = 0; y < height; ++y) {
    // Goes row by row to turn the picture over, as a PNG starts at the top. Alpha is dropped here.
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &pixels[std::size_t{kRgba} * y * width], width * kRgba,
                      SDL_PIXELFORMAT_RGB24, RowFromBottom(*surface, y), surface->pitch);
  }

  // Three bytes a pixel and one a row are the worst that deflating can come to.
  constexpr std::size_t kHeaderRoom = 1024;
  // The memory stream can't grow, so the worst case is reserved up front. Four bytes a pixel are
  // counted for the three that are written; the surplus is cut off below.
  std::string file(pixels.size() + height + kHeaderRoom, '\0');
  const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  // The 0 leaves the stream open, so that its position can still tell how long the file is.
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
  file.resize(SDL_RWtell(stream.get()));
  return file;
}

// `y` counts from the bottom: in a picture 10 wide, (1, 2) starts at byte 84.
Color Bitmap::At(int x, int y) const {
  const auto channel = [&](int c) { return pixels.at((y * width + x) * kRgba + c) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace plumopal
