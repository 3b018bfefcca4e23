/*
 * Checks that a locale's language code gives the language's name, and that C.UTF-8 or frr_DE,
 * which is not taken for fr, gives English.
 */
#include "platform/desktop/user_environment.h"

#include <gtest/gtest.h>

namespace plumopal::platform {
namespace {

TEST(UserEnvironment, TheLocaleNamesTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "German"}, {"ar", "Arabic"}, {"ja:en", "Japanese"}, {"C.UTF-8", "English"}, {"frr_DE", "English"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace plumopal::platform
