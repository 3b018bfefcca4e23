#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal {

/// Stands in the characters where a sprite goes.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

/// A stretch of text up to a newline, with its tags resolved.
struct Paragraph {
  std::u32string characters;
  std::vector<bool> bold;                 ///< One for each character.
  std::map<size_t, std::string> sprites;  ///< Resource paths by the index of their character.
};

/// Reads UTF-8 with `<b>`, `</b>` and `<sprite=Ui/coin>`. Anything else in angle brackets is ordinary text, and an
/// invalid byte becomes U+FFFD. An empty text has no paragraph.
std::vector<Paragraph> ParseMarkup(std::string_view text);

/// The text without its tags, as valid UTF-8.
std::string PlainText(std::string_view text);

}  // namespace plumopal
