/*
 * Pins down how strict the JSON layer is: what the parser refuses, which conversions the typed
 * getters allow, the order in which elements are visited, and that written text parses again.
 */
#include "core/json/json.h"

#include <gmock/gmock.h>

#include "core/json/json_data_util.h"

namespace plumopal {
namespace {

using namespace JsonDataUtil;
using namespace std::string_literals;

// Nested(2) gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, DamagedTextsAreRefused) {
  // The s suffix keeps the zero byte and the x after it; a plain literal would end at the zero and
  // leave a valid "{}". Further cases are bytes that are not UTF-8, half of a surrogate pair and a
  // number too large for a double. A million brackets would exhaust the stack of a recursive
  // parser that had no limit.
  const std::string damaged[] = {
      "",
      R"({"a": [1, 2)",
      R"({"a": 1} x)",
      "{}\0x"s,
      "\"\xff\"",
      "\"\xc3\"",
      R"("\ud800")",
      "1e999",
      Nested(Json::kMaxDepth + 1),
      Nested(1'000'000),
  };
  for (const std::string& text : damaged) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
  EXPECT_NO_THROW(Json::Parse(Nested(Json::kMaxDepth)));
}

TEST(JsonTest, NothingConvertsSilently) {
  const Json node = Json::Parse(R"({"int": -2147483648, "long": 2147483648, "huge": 18446744073709551615,
                                    "real": 100.0, "power": 1e2, "vast": 1e300, "text": "7", "null": null})");
  EXPECT_EQ(Int(node, "int"), std::numeric_limits<int>::min());
  // The default stands in for an absent key alone; a null that is present throws, as below.
  EXPECT_EQ(Int(node, "absent", 5), 5);
  EXPECT_EQ(Float(node, "int"), -2147483648.0f);
  EXPECT_EQ(Float(node, "power"), 100.0f);
  // The written form counts, not the value: 100.0 and 1e2 are whole numbers but are refused as
  // integers, and 2147483648 is one more than an int holds.
  for (const char* key : {"long", "huge", "real", "power", "text", "null"})
    EXPECT_THROW(Int(node, key), JsonError) << key;
  // A float could hold 2147483648 exactly, but an integer outside the range of int is refused here
  // too.
  for (const char* key : {"long", "vast", "text", "null"}) EXPECT_THROW(Float(node, key), JsonError) << key;
  for (const char* key : {"int", "null"}) {
    EXPECT_THROW(String(node, key), JsonError) << key;
    EXPECT_THROW(Bool(node, key), JsonError) << key;
  }
  EXPECT_THROW(Int(Json::Parse("[]"), "int"), JsonError);
}

TEST(JsonTest, ForEachWalksArraysAndObjectsInTheTextsOrder) {
  const Json node = Json::Parse(R"({"array": [2, 1], "object": {"z": 1, "a": 2}, "null": null, "number": 3})");
  std::string seen;
  for (const char* key : {"array", "object", "null", "number", "absent"}) {
    ForEach(node, key, [&seen](const Json& element) { seen += element.ToText(); });
  }
  // Array elements arrive as they are, while an object's members are wrapped with their key as
  // "id". "z" stays ahead of "a", so keys are not sorted. Null, a plain number and an absent key
  // give no calls and no error.
  EXPECT_EQ(seen, R"(21{"id":"z","value":1}{"id":"a","value":2})");
}

TEST(JsonTest, WhatIsWrittenCanBeReadBack) {
  const std::string text = R"({"z":[1,0.1,true,null],"a":{"é\n":"\""},"empty":{}})";
  EXPECT_EQ(Json::Parse(text).ToText(), text);
  // The writer replaces a byte that is not UTF-8 where the parser would throw, so its output can
  // still be read back.
  EXPECT_EQ(Json("a\xff").ToText(), "\"a\uFFFD\"");
}

}  // namespace
}  // namespace plumopal
