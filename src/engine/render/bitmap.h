#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace plumopal {

/// A picture in memory, bottom row first.
struct Bitmap {
  /// The longest side that is decoded, which every device that we run on can hold.
  static constexpr int kMaxSide = 4096;

  /// Reads a PNG, JPEG or WebP file. Throws `std::runtime_error`, with the reason, when it is damaged.
  static Bitmap Decode(std::string_view bytes);
  /// A PNG or JPEG file's width and height from its header, without decoding its pixels: no pixels, and none for
  /// other kinds of file. Throws as `Decode` does when the header is damaged or the picture too large.
  static std::optional<Bitmap> Header(std::string_view bytes);
  static Bitmap Filled(int width, int height, Color color);

  /// Half as wide and half as high, rounded up, each pixel the mean of the two by two that it covers.
  Bitmap Halved() const;

  /// The bytes of a PNG file of an RGBA picture that is opaque; empty on failure.
  std::string EncodePng() const;
  /// A pixel of an RGBA picture as it is stored, premultiplied.
  Color At(int x, int y) const;

  int width = 0;
  int height = 0;
  /// 4 for sRGB premultiplied by its alpha, 1 for red alone.
  int channels = 4;
  std::vector<std::uint8_t> pixels;
};

}  // namespace plumopal
