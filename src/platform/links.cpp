/*
 * Decides by length, prefix and bytes whether a text may enter the game as a link; what follows
 * the scheme is not parsed.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

namespace plumopal::platform {
namespace {

constexpr std::string_view kScheme = "plumopal:";

bool IsControl(char byte) {
  // Where char is signed, bytes from 0x80 up would be negative and pass for control characters.
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

}  // namespace

bool IsGameLink(std::string_view text) {
  // The lower bound also keeps std::equal from reading past the end of a short text.
  if (text.size() > kLongestLink || text.size() < kScheme.size()) return false;
  // A scheme is matched without regard to case.
  const auto sameLetter = [](char scheme, char got) { return std::tolower(static_cast<unsigned char>(got)) == scheme; };
  if (!std::equal(kScheme.begin(), kScheme.end(), text.begin(), sameLetter)) return false;
  return std::ranges::none_of(text, IsControl);
}

}  // namespace plumopal::platform
