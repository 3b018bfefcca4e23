/*
 * Serves texts from one store that holds the English table and the current language's table.
 * `SetCurrent` replaces the current table and then tells the subscribers, while lookups fall back
 * from one table to the other. The utilities at the end fill numbered placeholders in the texts
 * found.
 */
#include "core/ui/localization.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/log.h"
#include "engine/base/missing.h"
#include "engine/base/run_local.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "core/json/json.h"

namespace plumopal::Localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// English has to stay first, because `CurrentId` falls back to the first row. The ids also select
// the fonts in `FontsManager`.
constexpr Language IDS[] = {
    {"English", "en"}, {"Russian", "ru"}, {"Ukrainian", "ukr"}, {"German", "de"},
    {"French", "fr"},  {"Italian", "it"}, {"Spanish", "es"},    {"Portuguese", "pt"},
    {"Arabic", "ar"},  {"Turkish", "tr"}, {"Vietnamese", "vn"}, {"Japanese", "jp"},
};

// A key that occurs again replaces the earlier text, across files too. Damage ends only this
// file's loading: entries read before it stay in the table.
void LoadFile(const std::string& path, Table& table) {
  try {
    const Json entries = Json::Parse(Resources::ReadFile(path, {".json"}).value_or(""));
    for (const Json& entry : entries.AsArray()) {
      table.insert_or_assign(entry.At("id").AsString(), entry.At("value").AsString());
    }
  } catch (const JsonError& damage) {
    Missing::Report("texts", path, damage.what());
  }
}

Table LoadTable(std::string_view language) {
  Table table;
  // An empty name would leave the bare "Localization/" as the folder to list.
  if (language.empty()) return table;
  for (const std::string& path : Resources::List(std::string(LocalizationPath).append(language))) LoadFile(path, table);
  return table;
}

// The order of the members matters, as they are initialised in it: `TableOf` may copy `Default`,
// and `Strings` needs `current`. For English, `Strings` is a copy, so `Set` never alters
// `Default`.
struct Store {
  Table TableOf(std::string_view language) const { return language == DefaultLanguage ? Default : LoadTable(language); }

  const Table Default = LoadTable(DefaultLanguage);
  std::string current = Application::Info().language;
  Table Strings = TableOf(current);
  Event<> changed;
};

RunLocal<Store> store;

std::string WithLineBreaks(std::string text) {
  // The files spell a line break as a backslash and an "n". The backslash is erased and the "n",
  // now at the same index, is overwritten with a real line break.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.erase(at, 1).at(at) = '\n';
  return text;
}

}  // namespace

std::span<const Language> Languages() { return IDS; }

const std::string& Current() { return store->current; }

std::string_view CurrentId() {
  const Language* language = std::ranges::find(IDS, std::string_view(Current()), &Language::name);
  return language == std::end(IDS) ? IDS[0].id : language->id;
}

bool IsDefault() { return Current() == DefaultLanguage; }

void SetCurrent(std::string name) {
  // Loads before the name is moved away, and raises the event last so that listeners already see
  // the new language. The fresh table drops whatever `Set` had put into the old one.
  store->Strings = store->TableOf(name);
  store->current = std::move(name);
  store->changed.Raise();
}

const Event<>& OnChanged() { return store->changed; }

std::string Get(std::string_view key, std::optional<std::string_view> fallback) {
  if (const auto own = store->Strings.find(key); own != store->Strings.end()) return WithLineBreaks(own->second);
  // An empty fallback still counts as given, and hides the English text.
  if (fallback) return std::string(*fallback);
  if (const auto english = store->Default.find(key); english != store->Default.end()) return english->second;
  Missing::Record("text", key);
  // A key "title" found nowhere shows as "title_de" in German.
  return fmt::format("{}_{}", key, CurrentId());
}

void Set(std::string key, std::string text) { store->Strings.insert_or_assign(std::move(key), std::move(text)); }

bool HasKey(std::string_view key) { return store->Strings.contains(key); }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, text] : store->Default) keys.push_back(key);
  return keys;
}

void Check(std::span<const std::string> supportLocalizations) {
  for (const std::string& language : supportLocalizations) {
    // Tables other than the English one are loaded afresh, so texts changed by `Set` don't count
    // here.
    const Table table = store->TableOf(language);
    if (table.empty()) continue;
    for (const std::string& key : Keys()) {
      if (!table.contains(key)) Log::Error("Localization: ({}) {} not found", language, key);
    }
  }
}

}  // namespace plumopal::Localization

namespace plumopal::LocalizationUtil {
namespace {

/// Takes a placeholder off the front of the text and gives its argument; null when the text starts otherwise.
const std::string* TakePlaceholder(std::string_view& text, std::span<const std::string> arguments) {
  if (!text.starts_with('{')) return nullptr;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
  const std::string_view rest = text.substr(end - text.data());
  // The text is shortened only after this check, so a refused placeholder is left for `Format` to
  // copy: with two arguments, "{7}" stays as it is.
  if (error != std::errc() || index >= arguments.size() || !rest.starts_with('}')) return nullptr;
  text = rest.substr(1);
  return &arguments[index];
}

}  // namespace

// Goes through the text once and never rescans what it inserted, so an argument that contains
// "{1}" appears literally.
std::string Format(std::string_view text, std::span<const std::string> arguments) {
  std::string result;
  while (!text.empty()) {
    if (const std::string* argument = TakePlaceholder(text, arguments)) {
      result += *argument;
    } else {
      result += text.front();
      // One brace was copied above, and a doubled one is skipped whole: "{{0}}" gives "{0}".
      text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace plumopal::LocalizationUtil
