#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/reactive/event.h"

/// The texts that the player reads, by key. The language is the device's from the first use on.
///
/// A language's texts are all the files in "Localization/<language>": arrays of {"id": key, "value": text}.
namespace plumopal::Localization {

inline constexpr std::string_view DefaultLanguage = "English";
inline constexpr std::string_view LocalizationPath = "Localization/";

struct Language {
  std::string_view name;  ///< In English, and the name of its folder: "German".
  std::string_view id;    ///< "de".
};

/// The languages that the game speaks, English first.
std::span<const Language> Languages();

/// The language's English name, such as "German".
const std::string& Current();
/// "en", "de", ...; "en" for a language that the game does not speak.
std::string_view CurrentId();
bool IsDefault();
void SetCurrent(std::string name);
const Event<>& OnChanged();

/// The current language's text, else the fallback, else the English text, else the key, "_" and the language's id.
std::string Get(std::string_view key, std::optional<std::string_view> fallback = std::nullopt);
/// Replaces the current language's text, and tells nobody.
void Set(std::string key, std::string text);
/// Whether the current language itself has the key.
bool HasKey(std::string_view key);
/// The keys of the English texts, sorted.
std::vector<std::string> Keys();

/// Logs an error for each English text that one of these languages lacks, unless it has no texts at all.
void Check(std::span<const std::string> supportLocalizations);

}  // namespace plumopal::Localization

namespace plumopal::LocalizationUtil {

/// Puts the arguments in place of "{0}", "{1}", ... and single braces in place of doubled ones. Anything else stays.
std::string Format(std::string_view text, std::span<const std::string> arguments);

inline std::string Tr(std::string_view key, std::optional<std::string_view> fallback = std::nullopt) {
  return Localization::Get(key, fallback);
}

/// `Tr("levelRequired", {}, 7)`.
template <class First, class... Rest>
std::string Tr(std::string_view key, std::optional<std::string_view> fallback, const First& first,
               const Rest&... rest) {
  const std::string arguments[] = {fmt::format("{}", first), fmt::format("{}", rest)...};
  return Format(Tr(key, fallback), arguments);
}

}  // namespace plumopal::LocalizationUtil
