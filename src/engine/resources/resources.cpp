/*
 * Loads assets and shares one copy of each through a cache. Load imports what the cache lacks,
 * importers fetch their bytes with ReadFile, and ReleaseUnused drops what only the cache still
 * holds.
 */
#include "engine/resources/resources.h"

#include <map>

#include "platform/folder.h"
#include "engine/base/missing.h"
#include "engine/base/run_local.h"
#include "engine/system/application.h"

namespace plumopal::Resources {
namespace {

// Failures are kept too, as null, so that a damaged file is read once.
RunLocal<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>> cache;

std::shared_ptr<const void> Import(std::string_view kind, const std::string& path, const detail::Importer& import) {
  try {
    // An absent file comes back as null without a word; only damage throws and is reported here.
    return import(path);
  } catch (const std::exception& damage) {
    Missing::Report(kind, path, damage.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const void> detail::Load(std::type_index type, std::string_view kind, std::string_view path,
                                         bool mustExist, const Importer& import) {
  // The type is part of the key, so one path can name a texture and a sound, and the casts in the
  // header always meet the type that was stored.
  const std::pair key(type, std::string(path));
  auto entry = cache->find(key);
  if (entry == cache->end()) entry = cache->emplace(key, Import(kind, key.second, import)).first;
  // A null left by TryLoad is still reported when Load asks for the same path later.
  if (!entry->second && mustExist) Missing::Report(kind, path);
  return entry->second;
}

std::optional<std::string> ReadFile(std::string_view path, std::initializer_list<std::string_view> endings) {
  for (const std::string_view ending : endings) {
    if (auto bytes = Application::Platform().assets.Read(std::string(path).append(ending))) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> paths = Application::Platform().assets.List(folder);
  for (std::string& path : paths) {
    // "Rooms/kitchen.png" becomes "Rooms/kitchen", while a dot in a folder's name is left alone
    // because a slash follows it. Files that differ only in their ending give the same path twice.
    const std::size_t last = path.find_last_of("./");
    if (last != std::string::npos && path[last] == '.') path.resize(last);
  }
  return paths;
}

// A count of 1 means that only the cache holds the resource. Null entries have a count of 0 and
// stay, so failed paths are not read again.
void ReleaseUnused() {
  // Freeing one resource can leave those that it held unused in turn.
  while (std::erase_if(*cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

}  // namespace plumopal::Resources
