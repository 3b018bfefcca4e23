/*
 * Reads marked-up text from the front, taking one tag, newline or character off at each step. Bold
 * and newline tokens only change the state for what follows, while a sprite leaves a placeholder
 * character whose index leads to its path.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace plumopal {
namespace {

constexpr std::string_view kSpriteTag = "<sprite=";

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// Takes a sprite tag off the front and returns its path, which is empty when there is no such tag.
std::string_view TakeSprite(std::string_view& text) {
  if (!text.starts_with(kSpriteTag)) return {};
  const size_t end = text.find_first_of("<>\n", kSpriteTag.size());
  // The path must be closed before another tag opens, the line ends or the text runs out;
  // otherwise nothing is taken and the tag is read as ordinary characters.
  if (end == std::string_view::npos || end == kSpriteTag.size() || text[end] != '>') return {};
  const std::string_view path = text.substr(kSpriteTag.size(), end - kSpriteTag.size());
  text.remove_prefix(end + 1);
  return path;
}

}  // namespace

std::vector<Paragraph> ParseMarkup(std::string_view text) {
  if (text.empty()) return {};
  std::vector<Paragraph> paragraphs(1);
  // Nested tags count, so text stays bold until the last of them is closed, even across a newline.
  int boldDepth = 0;
  const auto append = [&](char32_t character) {
    paragraphs.back().characters.push_back(character);
    paragraphs.back().bold.push_back(boldDepth > 0);
  };

  while (!text.empty()) {
    if (Take(text, "<b>")) {
      ++boldDepth;
    } else if (Take(text, "</b>")) {
      // A stray closing tag must not cancel the next opening one.
      boldDepth = std::max(boldDepth - 1, 0);
    } else if (Take(text, "\n") || Take(text, "\r\n")) {
      paragraphs.emplace_back();
    } else if (Take(text, "\t")) {
      append(U' ');
    } else if (const std::string_view path = TakeSprite(text); !path.empty()) {
      // Done before the append, while the size is still the placeholder's index.
      paragraphs.back().sprites.emplace(paragraphs.back().characters.size(), path);
      append(kSpriteCharacter);
    } else if (const char32_t character = TakeUtf8(text); character >= U' ') {
      // Lower ones, control characters such as a lone carriage return, are taken off the text but
      // not kept.
      append(character);
    }
  }
  return paragraphs;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  for (const Paragraph& paragraph : ParseMarkup(text)) {
    for (const char32_t character : paragraph.characters) {
      if (character != kSpriteCharacter) AppendUtf8(plain, character);
    }
    plain += '\n';
  }
  if (!plain.empty()) plain.pop_back();
  return plain;
}

}  // namespace plumopal
