#pragma once

#include <stdexcept>
#include <string>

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

}  // namespace plumopal::platform
