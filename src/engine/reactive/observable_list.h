#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/event.h"

namespace plumopal {

/// A list that tells of each item added or removed, after the list has changed.
template <class T>
class ObservableList {
 public:
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  int Count() const { return static_cast<int>(_items.size()); }
  bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

  void Add(T item) {
    _items.push_back(item);
    _added.Raise(item);
  }

  /// Removes the first item equal to this one; false when there is none.
  bool Remove(const T& item) {
    const auto place = std::ranges::find(_items, item);
    if (place == _items.end()) return false;
    RemoveAt(static_cast<int>(place - _items.begin()));
    return true;
  }

  void RemoveAt(int index) {
    const T item = std::move(_items.at(index));
    _items.erase(_items.begin() + index);
    _removed.Raise(item);
  }

  /// Removes the items one by one, the last first.
  void Clear() {
    while (!_items.empty()) RemoveAt(Count() - 1);
  }

  const Event<T>& Added() const { return _added; }
  const Event<T>& Removed() const { return _removed; }

 private:
  std::vector<T> _items;
  Event<T> _added;
  Event<T> _removed;
};

}  // namespace plumopal
