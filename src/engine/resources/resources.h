#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// The game's assets, by their path below the asset folder without the file's ending: "Rooms/kitchen".
///
/// A kind of resource is a class with
///     static constexpr std::string_view kKind = "sound";
///     static std::shared_ptr<Sound> Import(const std::string& path);
/// `Import` returns null when there is no such file and throws a `std::exception` when the file is damaged.
namespace plumopal::Resources {

namespace detail {
using Importer = std::function<std::shared_ptr<const void>(const std::string&)>;
std::shared_ptr<const void> Load(std::type_index type, std::string_view kind, std::string_view path, bool mustExist,
                                 const Importer& import);
}  // namespace detail

/// Shared with everyone else who loads it. Null, after one log line, when it is absent or damaged.
template <class T>
std::shared_ptr<const T> Load(std::string_view path) {
  return std::static_pointer_cast<const T>(detail::Load(typeid(T), T::kKind, path, true, T::Import));
}

/// For what may rightly be absent: only damage is reported.
template <class T>
std::shared_ptr<const T> TryLoad(std::string_view path) {
  return std::static_pointer_cast<const T>(detail::Load(typeid(T), T::kKind, path, false, T::Import));
}

/// One entry of a scene's `preloads`.
template <class T>
std::function<void()> Preload(std::string path) {
  return [path = std::move(path)] { Load<T>(path); };
}

/// The bytes of the first of path + ending that exists. No path reaches outside the asset folder.
std::optional<std::string> ReadFile(std::string_view path, std::initializer_list<std::string_view> endings);

/// The paths of all resources at any depth below the folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Frees what nobody holds. The engine calls it after each scene load.
void ReleaseUnused();

}  // namespace plumopal::Resources
