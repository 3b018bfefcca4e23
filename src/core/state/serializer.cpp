/*
 * Converts the saved records to JSON text and back by recursion over the types of their fields.
 * `Writer` and `Reader` are mirrored overload sets, and `SavedFields::Visit` feeds them the keys
 * and members of each record. Reading fills a fresh record, and a `JsonError` thrown at any depth
 * unwinds to `Deserialize`, so the caller gets a whole record or nothing.
 */
#include "core/state/serializer.h"

#include "platform/log.h"
#include "core/json/json.h"
#include "core/state/saved_fields.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal::Serializer {
namespace {

// A vector of pairs keeps the entries in their order. Its overloads are more specialised than
// those for plain vectors, so {"a", 1} becomes the member "a": 1 and not an array element.
template <class Value>
using TextMap = std::vector<std::pair<std::string, Value>>;

template <class Record>
constexpr std::string_view kRecordName = std::same_as<Record, MProfile> ? "MProfile" : "MInventory";

// Each direction is a struct so that its overloads can call each other whatever their order.
struct Writer {
  static Json Write(bool value) { return value; }
  static Json Write(int value) { return value; }
  static Json Write(double value) { return value; }
  static Json Write(const std::string& value) { return value; }
  // An empty optional still writes its key, with null, and the reader turns that null back into an
  // empty optional.
  static Json Write(const std::optional<std::string>& value) { return value ? Json(*value) : Json(); }
  static Json Write(DateTime value) { return value.ToString(DateFormat::General); }

  template <class Item>
  static Json Write(const std::vector<Item>& items) {
    Json::Array array;
    for (const Item& item : items) array.push_back(Write(item));
    return Json(std::move(array));
  }

  template <class Value>
  static Json Write(const TextMap<Value>& entries) {
    Json::Members members;
    for (const auto& [key, value] : entries) members.emplace_back(key, Write(value));
    return Json(std::move(members));
  }

  // Takes the types that no overload above fits better. A field type with neither an overload nor
  // a `Visit` therefore fails to compile.
  template <class Record>
  static Json Write(const Record& record) {
    Json::Members members;
    SavedFields::Visit(record, [&](const char* key, const auto& field) { members.emplace_back(key, Write(field)); });
    return Json(std::move(members));
  }
};

// A null stands for an absent text, collection or nested record, but never for a number, a flag or a date.
struct Reader {
  static void Read(const Json& node, bool& value) { value = node.AsBool(); }
  static void Read(const Json& node, int& value) { value = node.AsInt(); }
  static void Read(const Json& node, double& value) { value = node.AsDouble(); }

  static void Read(const Json& node, std::string& value) {
    if (!node.IsNull()) value = node.AsString();
  }

  static void Read(const Json& node, std::optional<std::string>& value) {
    if (!node.IsNull()) value = node.AsString();
  }

  static void Read(const Json& node, DateTime& value) {
    const std::optional<DateTime> date = DateTime::Parse(node.AsString(), DateFormat::General);
    if (!date) throw JsonError("a date is expected");
    value = *date;
  }

  template <class Item>
  static void Read(const Json& node, std::vector<Item>& items) {
    if (node.IsNull()) return;
    // Each item is added first and then filled in place, so a null text keeps its position: ["a",
    // null, "b"] gives three items, the middle one empty.
    for (const Json& element : node.AsArray()) Read(element, items.emplace_back());
  }

  template <class Value>
  static void Read(const Json& node, TextMap<Value>& entries) {
    if (node.IsNull()) return;
    for (const auto& [key, member] : node.AsObject()) Read(member, entries.emplace_back(key, Value{}).second);
  }

  template <class Record>
  static void Read(const Json& node, Record& record) {
    // A null nested record keeps its defaults. `ReadFields` itself refuses null.
    if (!node.IsNull()) ReadFields(node, record);
  }

  template <class Record>
  static void ReadFields(const Json& node, Record& record) {
    if (!node.IsObject()) throw JsonError("an object is expected");
    SavedFields::Visit(record, [&node](const char* key, auto& field) {
      if (const Json* member = node.Find(key)) Read(*member, field);
    });
  }
};

}  // namespace

template <class Record>
std::string Serialize(const Record& record) {
  return Writer::Write(record).ToText();
}

template <class Record>
std::optional<Record> Deserialize(std::string_view text) {
  try {
    Record record;
    // Calls `ReadFields` and not `Read`, so that the text "null" is an error and not a record full
    // of defaults.
    Reader::ReadFields(Json::Parse(text), record);
    return record;
  } catch (const JsonError&) {
    const std::string message = fmt::format("Error: can't convert string to {}.", kRecordName<Record>);
    Log::Error("{}", message);
    AnalyticsManager::SendEvent(message);
    return std::nullopt;
  }
}

// The templates are defined in this source file, so other sources can link only to the instances
// listed here. A further record type needs its own two lines and a name in `kRecordName`.
template std::string Serialize(const MProfile&);
template std::string Serialize(const MInventory&);
template std::optional<MProfile> Deserialize(std::string_view);
template std::optional<MInventory> Deserialize(std::string_view);

}  // namespace plumopal::Serializer
