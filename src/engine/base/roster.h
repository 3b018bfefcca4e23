#pragma once

#include <algorithm>
#include <vector>

namespace plumopal {

/// A list of things, in the order in which they joined, that may change while it is walked.
/// It owns nothing: a member leaves before it is destroyed.
template <class T>
class Roster {
 public:
  void Add(T& member) { _members.push_back(&member); }

  void Remove(T& member) {
    const auto place = std::find(_members.begin(), _members.end(), &member);
    if (place == _members.end()) return;
    if (_walks > 0) {
      *place = nullptr;
    } else {
      _members.erase(place);
    }
  }

  /// Also visits those that join meanwhile, and skips those that leave.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++_walks;
    for (std::size_t i = 0; i < _members.size(); ++i) {
      if (_members[i]) visit(*_members[i]);
    }
    if (--_walks == 0) std::erase(_members, nullptr);
  }

 private:
  std::vector<T*> _members;
  int _walks = 0;
};

}  // namespace plumopal
