#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/reactive/event.h"

namespace plumopal {

/// A small map, in the order in which its keys were added, that tells of each change after it is made.
template <class Key, class Value>
class ObservableMap {
 public:
  using Entry = std::pair<Key, Value>;

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  int Count() const { return static_cast<int>(_entries.size()); }

  /// Null when the key is absent. Valid until the map changes.
  const Value* Find(const Key& key) const {
    const auto place = std::ranges::find(_entries, key, &Entry::first);
    return place == _entries.end() ? nullptr : &place->second;
  }

  void Set(Key key, Value value) {
    const auto place = std::ranges::find(_entries, key, &Entry::first);
    if (place == _entries.end()) {
      _entries.emplace_back(key, value);
      _added.Raise(key, value);
    } else {
      place->second = value;
      _replaced.Raise(key, value);
    }
  }

  /// False when the key is absent.
  bool Remove(Key key) {
    if (std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; }) == 0) return false;
    _removed.Raise(key);
    return true;
  }

  const Event<Key, Value>& Added() const { return _added; }
  /// Carries the new value.
  const Event<Key, Value>& Replaced() const { return _replaced; }
  const Event<Key>& Removed() const { return _removed; }

 private:
  std::vector<Entry> _entries;
  Event<Key, Value> _added;
  Event<Key, Value> _replaced;
  Event<Key> _removed;
};

}  // namespace plumopal
