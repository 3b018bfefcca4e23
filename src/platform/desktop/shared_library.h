#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include <dlfcn.h>

namespace plumopal::platform {

/// A library loaded while the game runs rather than at its start, and the functions looked up in it.
class SharedLibrary {
 public:
  /// Throws std::runtime_error when it cannot be loaded. Not for two threads at once: dlerror's text is shared.
  explicit SharedLibrary(const char* file) : _file(file), _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): only ever called under the guard of the static that holds the result.
    if (!_handle) throw std::runtime_error(std::string("cannot load ") + file + ": " + dlerror());
  }

  template <class Function>
  void Bind(Function& function, const char* name) const {
    void* found = dlsym(_handle, name);
    if (!found) throw std::runtime_error(std::string(_file) + " has no " + name);
    function = reinterpret_cast<Function>(found);  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
  }

 private:
  const char* _file;
  // Never closed: other threads and the game's last frames may still be in it.
  void* _handle;
};

/// What `load` gives (functions bound from shared libraries), loaded at the first call and kept. A failure is kept
/// too, and thrown again at every call, so that a missing library is looked for once.
template <auto load>
const auto& LoadedOnce() {
  using Loaded = decltype(load());
  static const std::variant<Loaded, std::string> loaded = []() -> std::variant<Loaded, std::string> {
    try {
      return load();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
  }();
  if (const auto* error = std::get_if<std::string>(&loaded)) throw std::runtime_error(*error);
  return std::get<Loaded>(loaded);
}

}  // namespace plumopal::platform
