/*
 * Turns a range of a paragraph's characters into glyphs with offsets and advances in ems. The
 * constructor settles the face of each character and the direction from the whole paragraph, so
 * that every range shaped later uses the same ones. `Shape` hands its range to raqm with these
 * choices and adds the room that sprites and thickened strokes need. When no face can be read
 * there are no choices, and so no glyphs.
 */
#include "engine/text/shaper.h"

#include <algorithm>
#include <memory>
#include <span>

#include <fmt/core.h>
#include <fribidi.h>
#include <raqm.h>

#include "engine/base/missing.h"
#include "engine/text/font_face.h"

namespace plumopal {
namespace {

// Text without a letter, such as a bare number, runs left to right whatever the font prefers.
bool RunsRightToLeft(const std::u32string& characters, bool preferRightToLeft) {
  for (const char32_t character : characters) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    if (!FRIBIDI_IS_LETTER(type)) continue;
    if (FRIBIDI_IS_RTL(type)) return true;
    // An Arabic sentence may well begin with a name in Latin letters.
    if (!preferRightToLeft) return false;
  }
  return false;
}

/// Blanks, punctuation and accents look best in the typeface of the letter before them.
bool FollowsNeighbour(char32_t character) {
  const FriBidiCharType type = fribidi_get_bidi_type(character);
  return !FRIBIDI_IS_LETTER(type) && !FRIBIDI_IS_NUMBER(type) && character != kSpriteCharacter;
}

/// Joiners, direction marks and unusual blanks: the shaper handles them without a glyph of their own.
bool NeedsNoGlyph(char32_t character) {
  constexpr std::u32string_view kOthers = U"\u061C\u200E\u200F\u202F\uFE0E\uFE0F";
  const FriBidiCharType type = fribidi_get_bidi_type(character);
  return character == kSpriteCharacter || type == FRIBIDI_TYPE_WS || FRIBIDI_IS_EXPLICIT_OR_BN(type) ||
         FRIBIDI_IS_ISOLATE(type) || kOthers.find(character) != kOthers.npos;
}

std::vector<Font::Choice> ChooseFaces(const Font& font, const Paragraph& paragraph, bool allBold) {
  std::vector<Font::Choice> choices;
  const Typeface* previous = nullptr;
  for (size_t i = 0; i < paragraph.characters.size(); ++i) {
    const char32_t character = paragraph.characters[i];
    const bool invisible = NeedsNoGlyph(character);
    // A character that needs no glyph is looked up as a space, since a face may lack it without
    // harm.
    const Font::Choice choice = font.Choose(invisible ? U' ' : character, allBold || paragraph.bold[i],
                                            FollowsNeighbour(character) || invisible ? previous : nullptr);
    if (!choice.face) return {};
    if (!invisible && !choice.face->Has(character)) Missing::Report("glyph", fmt::format("U+{:04X}", +character));
    choices.push_back(choice);
    previous = choice.typeface;
  }
  return choices;
}

}  // namespace

Shaper::Shaper(const Font& font, const Paragraph& paragraph, bool allBold)
    : _paragraph(paragraph),
      _choices(ChooseFaces(font, paragraph, allBold)),
      _rightToLeft(RunsRightToLeft(paragraph.characters, font.PrefersRightToLeft())) {}

std::vector<ShapedGlyph> Shaper::Shape(size_t begin, size_t end) const {
  if (begin == end || _choices.empty()) return {};
  const std::vector<uint32_t> text(_paragraph.characters.begin() + begin, _paragraph.characters.begin() + end);
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> raqm(raqm_create(), raqm_destroy);
  raqm_set_text(raqm.get(), text.data(), text.size());
  // The whole paragraph's direction, since a line of Latin words in an Arabic paragraph would by
  // itself seem to run the other way.
  raqm_set_par_direction(raqm.get(), _rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  // Left unset, the language would come from the process's locale.
  raqm_set_language(raqm.get(), "und", 0, text.size());
  raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
  // One character at a time, as neighbours may differ in face. The indices given to raqm count
  // from `begin`.
  for (size_t i = begin; i < end; ++i)
    raqm_set_freetype_face_range(raqm.get(), _choices[i].face->Handle(), i - begin, 1);
  if (!raqm_layout(raqm.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* first = raqm_get_glyphs(raqm.get(), &count);
  std::vector<ShapedGlyph> glyphs;
  // The glyphs come in the order in which they are seen, from left to right, so in right-to-left
  // text the characters count down.
  for (const raqm_glyph_t& shaped : std::span(first, count)) {
    // With `begin` at 10, cluster 3 is the paragraph's character 13. A ligature's glyph carries
    // the index of its first character.
    const size_t character = begin + shaped.cluster;
    const Font::Choice& choice = _choices[character];
    const FontFace& face = *choice.face;
    ShapedGlyph glyph{.choice = choice, .index = shaped.index, .character = character};
    if (const auto sprite = _paragraph.sprites.find(character); sprite != _paragraph.sprites.end()) {
      // Points into the paragraph's own map, which must outlive the glyph.
      glyph.sprite = &sprite->second;
      // The sprite's width replaces that of the placeholder's glyph.
      glyph.advance = kSpriteSide + 2 * kSpritePadding;
    } else {
      // Thickened strokes need room on both sides, except an accent's, which takes none of its own.
      const float room = shaped.x_advance != 0 && !choice.typeface->joined ? choice.weight : 0;
      // A weight of 0.02 moves the glyph right by 0.02 and widens an advance of 0.5 to 0.54.
      glyph.offset = {face.ToEms(shaped.x_offset) + room, face.ToEms(shaped.y_offset)};
      glyph.advance = face.ToEms(shaped.x_advance) + 2 * room;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

}  // namespace plumopal
