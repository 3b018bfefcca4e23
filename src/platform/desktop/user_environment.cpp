/*
 * Derives the game's language and data folder from environment variables. UserLanguage picks the
 * variable that decides and LanguageOfLocale maps its value to a name, while UserDataFolder tries
 * the XDG folder before the home.
 */
#include "platform/desktop/user_environment.h"

#include <cstdlib>
#include <utility>

#include "platform/platform_error.h"

namespace plumopal::platform {
namespace {

constexpr std::string_view kDefaultLanguage = "English";

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},    {"es", "Spanish"},    {"fr", "French"},
    {"it", "Italian"}, {"ja", "Japanese"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty look the same to the callers.
  return value ? value : "";
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", and a list such as "fr:de" gives only
  // "fr".
  const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@:"));
  for (const auto& [code, name] : kLanguages) {
    if (code == wanted) return std::string(name);
  }
  return std::string(kDefaultLanguage);
}

std::string UserLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a value decides, even when its language is unknown: LANGUAGE=sv with
    // LANG=de_DE gives English.
    if (const std::string_view locale = Variable(name); !locale.empty()) return LanguageOfLocale(locale);
  }
  return std::string(kDefaultLanguage);
}

std::filesystem::path UserDataFolder() {
  // A relative path is passed over, as is an unset variable, whose empty path is not absolute.
  if (const std::filesystem::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) return data / "plumopal";
  const std::filesystem::path home = Variable("HOME");
  if (home.empty()) throw PlatformError("no data folder: HOME is not set and --data-dir is not given");
  return home / ".local" / "share" / "plumopal";
}

}  // namespace plumopal::platform
