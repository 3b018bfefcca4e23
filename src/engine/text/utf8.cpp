/*
 * Decodes and encodes UTF-8 one character at a time. TakeUtf8 removes at least one byte on each
 * call, so a loop over a text ends even when the input is invalid.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace plumopal {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

size_t EncodedLength(char32_t character) {
  if (character < 0x80) return 1;
  if (character < 0x800) return 2;
  return character < 0x10000 ? 3 : 4;
}

bool IsScalar(char32_t character) { return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF); }

}  // namespace

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length: 0xE2 is 1110 0010, so 3 bytes. A count of 1 marks a stray
  // continuation byte.
  const size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(0, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (byte & 0x3F);
  }
  // Rejects overlong forms: C0 80 decodes to 0, which needs 1 byte and not 2.
  if (EncodedLength(character) != length || !IsScalar(character)) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  constexpr char32_t kLeadByLength[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  size_t rest = EncodedLength(character) - 1;
  // U+20AC has a rest of 2 and becomes E2 82 AC.
  text += static_cast<char>(kLeadByLength[rest + 1] | character >> 6 * rest);
  while (rest-- > 0) text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

}  // namespace plumopal
