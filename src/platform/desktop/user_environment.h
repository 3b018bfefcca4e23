#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plumopal::platform {

/// "German" for "de_AT.UTF-8"; "English" for a locale of a language that the game does not know.
std::string LanguageOfLocale(std::string_view locale);

/// The language that the user's environment asks for.
std::string UserLanguage();

/// plumopal/ in the user's XDG data folder. Throws PlatformError when the user has no home.
std::filesystem::path UserDataFolder();

}  // namespace plumopal::platform
