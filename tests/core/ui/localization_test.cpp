/*
 * Checks how a text is looked up, how its placeholders are filled and how faulty texts files are
 * reported. StartIn sets the language and writes a small set of English and German files for the
 * lookups to read.
 */
#include "core/ui/localization.h"

#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "support/engine_test.h"

namespace plumopal {
namespace {

using LocalizationUtil::Tr;
using testing::ElementsAre;

class LocalizationTest : public test::EngineTest {
 protected:
  const test::TempFolder& StartIn(const std::string& language) {
    options.language = language;
    const test::TempFolder& assets = UseOwnAssets();
    assets.Write("Localization/English/a.json", R"([{"id": "yes", "value": "Yes"}, {"id": "no", "value": "No"}])");
    assets.Write("Localization/German/a.json", R"([{"id": "yes", "value": "Nein"}])");
    // Read after a.json, so its "yes" replaces "Nein". The value holds a written backslash and n,
    // which Tr turns into a line break.
    assets.Write("Localization/German/b.json", R"([{"id": "yes", "value": "Ja\\nja"}])");
    return assets;
  }
};

TEST_F(LocalizationTest, ALookupTriesTheLanguageTheFallbackEnglishAndTheKey) {
  StartIn("German");
  EXPECT_EQ(Tr("yes", "x"), "Ja\nja");
  // A given fallback wins over English even when it is empty.
  EXPECT_EQ(Tr("no", ""), "");
  EXPECT_EQ(Tr("no"), "No");
  EXPECT_FALSE(Localization::HasKey("no"));
  EXPECT_EQ(Tr("maybe"), "maybe_de");
  EXPECT_THAT(Missing::All(), ElementsAre("text maybe"));
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(LocalizationTest, ALanguageThatTheGameDoesNotSpeakReadsEnglish) {
  // The last name would lead to the German folder if it were put into a path unchecked.
  for (const char* language : {"Chinese", "", "../Localization/German"}) {
    StartIn(language);
    EXPECT_EQ(Localization::CurrentId(), "en");
    EXPECT_EQ(Tr("yes"), "Yes");
    EXPECT_FALSE(Localization::HasKey("yes"));
  }
}

TEST_F(LocalizationTest, ArgumentsFillPlaceholdersAndAFaultyOneStaysAsItIs) {
  // An inserted argument is not expanded again: {1} becomes the text "{0}" and stays so. Doubled
  // braces give single ones.
  EXPECT_EQ(Tr("none", "{1} of {0}, {{0}} {2} {x} {", 7, "{0}"), "{0} of 7, {0} {2} {x} {");
}

TEST_F(LocalizationTest, DamagedFilesAndUntranslatedTextsAreReported) {
  StartIn("English").Write("Localization/English/0.json", R"([{"id": "yes", "value": 1}])");
  EXPECT_EQ(Tr("yes"), "Yes");
  EXPECT_THAT(Missing::All(), ElementsAre("texts Localization/English/0"));

  const std::string languages[] = {"English", "German", "French"};
  Localization::Check(languages);
  EXPECT_THAT(log.Problems(), ElementsAre(testing::_, "Localization: (German) no not found"));
}

}  // namespace
}  // namespace plumopal
