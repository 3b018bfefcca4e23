#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal {

/// Records in the order in which they were added, to be looked up by their `Id`.
template <class Record>
class RecordTable {
 public:
  auto begin() const { return _records.begin(); }
  auto end() const { return _records.end(); }
  std::size_t size() const { return _records.size(); }

  /// Null when there is none.
  const Record* Find(std::string_view id) const {
    const auto place = _places.find(id);
    return place == _places.end() ? nullptr : &_records[place->second];
  }

  /// False, and nothing is added, when the id is empty or taken.
  [[nodiscard]] bool Add(Record record) {
    if (record.Id.empty() || !_places.emplace(record.Id, _records.size()).second) return false;
    _records.push_back(std::move(record));
    return true;
  }

 private:
  std::vector<Record> _records;
  std::map<std::string, std::size_t, std::less<>> _places;
};

}  // namespace plumopal
