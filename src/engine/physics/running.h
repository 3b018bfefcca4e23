#pragma once

#include <map>

#include "engine/base/run_local.h"

namespace plumopal {

/// The running physics components of type `T`. Each gets a higher number than any before it whenever it is enabled,
/// which gives physics an order that does not depend on addresses.
template <class T>
class Running {
 public:
  static const std::map<int, T*>& All() { return Current()._members; }

  static void Add(T& component) { Current()._members.emplace(++Current()._lastNumber, &component); }
  static void Remove(T& component) {
    std::erase_if(Current()._members, [&component](const auto& member) { return member.second == &component; });
  }

 private:
  static Running& Current() {
    static RunLocal<Running> running;
    return *running;
  }

  std::map<int, T*> _members;
  int _lastNumber = 0;
};

}  // namespace plumopal
