/*
 * Reads a family of typefaces from JSON and finds a face for one character at a time. Font files
 * are loaded only when `Choose` first tries their cut, and the result is kept in the typeface. The
 * choices it returns are plain pointers to what the font holds, so they must not be used after it
 * is gone.
 */
#include "engine/text/font.h"

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/text/font_face.h"

namespace plumopal {
namespace {

Typeface::Cut ReadCut(const nlohmann::json& cut) { return {.path = cut.at("face"), .weight = cut.at("weight")}; }

Font::Choice Open(const Typeface& typeface, bool bold) {
  const Typeface::Cut& cut = bold ? typeface.bold : typeface.regular;
  // A failed load leaves a null pointer in the optional, which counts as set, so the file is not
  // tried again for each character.
  if (!cut.face) cut.face = Resources::Load<FontFace>(cut.path);
  return {.typeface = &typeface, .face = cut.face->get(), .weight = cut.weight};
}

}  // namespace

std::shared_ptr<Font> Font::Import(const std::string& path) {
  const std::optional<std::string> description = Resources::ReadFile(path, {".json"});
  return description ? std::make_shared<Font>(*description) : nullptr;
}

Font::Font(std::string_view description) {
  const auto family = nlohmann::json::parse(description);
  _lineHeight = family.at("lineHeight");
  _rightToLeft = family.value("rightToLeft", false);
  for (const nlohmann::json& typeface : family.at("typefaces")) {
    _typefaces.push_back({.regular = ReadCut(typeface.at("regular")),
                          .bold = ReadCut(typeface.at("bold")),
                          .joined = typeface.value("joined", false),
                          .extraDescent = typeface.value("extraDescent", 0.0f)});
  }
}

Font::Choice Font::Choose(char32_t character, bool bold, const Typeface* preferred) const {
  if (preferred) {
    const Choice choice = Open(*preferred, bold);
    if (choice.face && choice.face->Has(character)) return choice;
  }
  Choice firstReadable;
  for (const Typeface& typeface : _typefaces) {
    const Choice choice = Open(typeface, bold);
    if (choice.face && choice.face->Has(character)) return choice;
    // Kept only in case no face has the character; a typeface that can't be read is passed over.
    if (!firstReadable.face) firstReadable = choice;
  }
  return firstReadable;
}

}  // namespace plumopal
