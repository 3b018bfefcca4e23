// Every language the game speaks against the English texts and the font it is set in.

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/markup.h"
#include "core/json/json.h"
#include "core/ui/fonts_manager.h"
#include "core/ui/localization.h"
#include "support/engine_test.h"

namespace plumopal {

namespace Localization {
// Names the language where a case fails.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }
}  // namespace Localization

namespace {

using testing::IsEmpty;

/// One texts file: ids in their order, with their values.
using Texts = std::vector<std::pair<std::string, std::string>>;

Texts Read(const std::string& path) {
  Texts texts;
  const std::optional<std::string> bytes = Resources::ReadFile(path, {".json"});
  // An absent file counts as one without texts, so its English ids are reported as missing instead
  // of ending the test.
  if (!bytes) return texts;
  const Json document = Json::Parse(*bytes);
  for (const Json& entry : document.AsArray()) {
    texts.emplace_back(entry.At("id").AsString(), entry.At("value").AsString());
  }
  return texts;
}

// Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

/// {0}, {}, %d and written line breaks, sorted: what a translation must keep, in any order.
std::vector<std::string> Placeholders(const std::string& text) {
  // The last alternative matches a backslash followed by the letter n, as written in the files,
  // and not a real line break.
  static const std::regex kPlaceholder(R"(\{\d*\}|%[a-z]|\\n)");
  std::vector<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); match != std::sregex_iterator();
       ++match) {
    found.push_back(match->str());
  }
  // Sorting makes the order irrelevant but keeps the count: "{1} of {0}" equals "{0} / {1}", while
  // a {0} used twice differs from one used once.
  std::ranges::sort(found);
  return found;
}

class TranslationsTest : public test::EngineTest, public testing::WithParamInterface<Localization::Language> {
 protected:
  /// The English files by name, each with the same file of the language.
  std::map<std::string, std::pair<Texts, Texts>> Files() const {
    std::map<std::string, std::pair<Texts, Texts>> files;
    const std::string folder = fmt::format("{}{}/", Localization::LocalizationPath, GetParam().name);
    // The English folder decides which files are compared. LocalizationPath has to end in its
    // separator, since the folder name is appended directly.
    for (const std::string& path : Resources::List(std::string(Localization::LocalizationPath).append("English"))) {
      const std::string name = FileName(path);
      files[name] = {Read(path), Read(folder + name)};
    }
    return files;
  }
};

TEST_P(TranslationsTest, EveryEnglishTextIsTranslatedWithItsPlaceholders) {
  std::vector<std::string> problems;
  for (const auto& [file, texts] : Files()) {
    const auto& [english, own] = texts;
    std::map<std::string, std::string, std::less<>> ownById;
    for (const auto& [id, value] : own) {
      // emplace leaves the first value in place, so a repeated id is reported and the checks below
      // use its first text.
      if (!ownById.emplace(id, value).second) problems.push_back(fmt::format("{}: {} twice", file, id));
    }
    std::vector<std::string> missing;
    for (const auto& [id, value] : english) {
      const auto translated = ownById.find(id);
      if (translated == ownById.end()) {
        missing.push_back(id);
        continue;
      }
      if (translated->second.empty()) problems.push_back(fmt::format("{}: {} is empty", file, id));
      if (Placeholders(translated->second) != Placeholders(value)) {
        problems.push_back(fmt::format("{}: {} has placeholders {} where English has {}", file, id,
                                       Placeholders(translated->second), Placeholders(value)));
      }
      // Ids are removed once matched, so whatever is left at the end of the file has no English
      // counterpart.
      ownById.erase(translated);
    }
    if (!missing.empty()) problems.push_back(fmt::format("{}: missing {}", file, fmt::join(missing, ", ")));
    for (const auto& [id, value] : ownById) problems.push_back(fmt::format("{}: {} is not an English id", file, id));
  }
  // Problems are gathered over all files and checked once, so one run lists them together.
  EXPECT_THAT(problems, IsEmpty());
}

TEST_P(TranslationsTest, EveryCharacterHasAGlyphInTheLanguagesFont) {
  const FontsManager::LanguageFont& setting = FontsManager::FontOf(GetParam().id);
  const std::shared_ptr<const Font> font = Resources::Load<Font>(setting.font);
  // The font is dereferenced below, so the test has to stop here if it did not load.
  ASSERT_NE(font, nullptr) << setting.font;

  // try_emplace keeps the first place found, so a character missing from the font is reported
  // once, however often it is used.
  std::map<char32_t, std::string> lacking;  // With the first text that uses it.
  for (const auto& [file, texts] : Files()) {
    for (const auto& [id, value] : texts.second) {
      std::string text = value;
      // Without this the backslash and the n would be looked up as characters. Searching on from
      // the same position ends, since the inserted line break cannot match again.
      for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
      // Glyphs are looked up for the parsed characters and not for the raw text, which still
      // contains the markup.
      for (const Paragraph& paragraph : ParseMarkup(text)) {
        for (size_t i = 0; i < paragraph.characters.size(); ++i) {
          const char32_t character = paragraph.characters[i];
          if (character == kSpriteCharacter) continue;
          // Labels may be set bold whatever the language, so both cuts must have it.
          for (const bool bold : {false, true}) {
            const Font::Choice choice = font->Choose(character, bold, nullptr);
            // Choose may give no face, or a face without the character. Both count as lacking, and
            // the null test must come first.
            if (!choice.face || !choice.face->Has(character))
              lacking.try_emplace(character, fmt::format("{}: {}", file, id));
          }
        }
      }
    }
  }
  std::vector<std::string> problems;
  problems.reserve(lacking.size());
  for (const auto& [character, where] : lacking) {
    // The cast gives fmt a plain integer to write in hexadecimal, at least four digits wide: ä
    // would read U+00E4.
    problems.push_back(fmt::format("U+{:04X} in {}", static_cast<uint32_t>(character), where));
  }
  EXPECT_THAT(problems, IsEmpty()) << "in " << setting.font;
}

// Creates one run per language. The language name becomes part of the test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, testing::ValuesIn(Localization::Languages()),
                         [](const testing::TestParamInfo<Localization::Language>& language) {
                           return std::string(language.param.name);
                         });

}  // namespace
}  // namespace plumopal
