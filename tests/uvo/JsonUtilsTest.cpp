/*
 * Pins down how JSON text turns into platform values and back, and what is returned when the text
 * or a member is not of the expected kind. Objects become maps and arrays become vectors through
 * valueFromString, while the JSONLoad helpers read single members from an already parsed rapidjson
 * document. Bad input gives an empty value or the caller's fallback instead of an error. Nesting
 * depth is limited on both routes, since converting a tree level by level would otherwise use
 * stack in proportion to its depth.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "uvo/utils/JSONUtils.h"

namespace uvo {
namespace {

using platform::Value;

TEST(JsonUtilsTest, ObjectBecomesMapWithEachKind) {
  Value value = JSONUtils::gI()->valueFromString(
      R"({"Code": 2, "Message": "Cập nhật", "Url": "https://x", "Info": {"big": 5000000000, "neg": -3,
          "ratio": 0.5, "on": true, "off": false, "gone": null, "list": [1, "two", null, [3]]}})");
  ASSERT_EQ(value.getType(), Value::Type::Map);
  const auto& map = value.asValueMap();
  EXPECT_EQ(map.at("Code").getType(), Value::Type::Int);
  EXPECT_EQ(map.at("Code").asInt(), 2);
  EXPECT_EQ(map.at("Message").asString(), "Cập nhật");
  const auto& info = map.at("Info").asValueMap();
  EXPECT_EQ(info.at("big").getType(), Value::Type::Double);  // too wide for 32 bits
  EXPECT_DOUBLE_EQ(info.at("big").asDouble(), 5000000000.0);
  EXPECT_EQ(info.at("neg").asInt(), -3);
  EXPECT_EQ(info.at("ratio").getType(), Value::Type::Double);
  EXPECT_TRUE(info.at("on").asBool());
  EXPECT_FALSE(info.at("off").asBool());
  // A null member is dropped from the map altogether, so a lookup with at("gone") would throw
  // instead of giving an empty value.
  EXPECT_EQ(info.count("gone"), 0u);
  const auto& list = info.at("list").asValueVector();
  ASSERT_EQ(list.size(), 3u);  // the null is skipped
  EXPECT_EQ(list[1].asString(), "two");
  // Dropping the null moves later elements down: the nested [3] is fourth in the text but sits at
  // index 2 here.
  EXPECT_EQ(list[2].asValueVector().at(0).asInt(), 3);
}

TEST(JsonUtilsTest, TopLevelArrayBecomesVector) {
  Value value = JSONUtils::gI()->valueFromString("[true, 1.25]");
  ASSERT_EQ(value.getType(), Value::Type::Vector);
  EXPECT_EQ(value.asValueVector().size(), 2u);
}

TEST(JsonUtilsTest, AnythingElseIsEmpty) {
  // Valid JSON scalars such as 42 and true count as empty too, because the top level must be an
  // object or an array. The last three are a cut-off object, a trailing comma and text left over
  // after a complete object.
  const char* texts[] = {"", "not json", "42", "\"text\"", "true", "null", "{\"a\": 1", "[1, 2,]", "{} trailing"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(JSONUtils::gI()->valueFromString(text).isNull());
  }
}

TEST(JsonUtilsTest, ValuesWriteBackAsJson) {
  platform::ValueMap map{{"n", Value(3)}, {"s", Value("a\"b")}, {"v", Value(platform::ValueVector{Value(true)})}};
  std::string text = JSONUtils::gI()->JSONStringFromDictionary(map);
  // The quote inside a"b must be escaped on writing, or the text would not parse back to an equal
  // map.
  EXPECT_EQ(JSONUtils::gI()->valueFromString(text), Value(map));
  // Parameters are written as strings whatever their kind, so 3 becomes "3" and true becomes
  // "true".
  EXPECT_EQ(JSONUtils::gI()->JSONStringFromParamsArray({Value(3), Value(true)}), R"(["3","true"])");
  EXPECT_EQ(JSONUtils::gI()->JSONStringFromValue(Value()), "null");
}

TEST(JsonUtilsTest, TypedArraysSkipOtherKinds) {
  // Elements are filtered by kind and not converted: the string "2" is not parsed and 4.5 is not
  // truncated.
  EXPECT_EQ(JSONUtils::gI()->vectorIntFromJSON("[1, \"2\", 3, 4.5]"), (std::vector<int>{1, 3}));
  // Widening is allowed in this direction, so the integer 1 is kept as 1.0.
  EXPECT_EQ(JSONUtils::gI()->vectorDoubleFromJSON("[1, 4.5, null]"), (std::vector<double>{1.0, 4.5}));
  EXPECT_EQ(JSONUtils::gI()->vectorBoolFromJSON("{\"a\": true}"), std::vector<bool>{});
}

TEST(JsonUtilsTest, NamedMembersWithFallbacks) {
  rapidjson::Document document;
  ASSERT_TRUE(
      JSONUtils::gI()->parseJSONFromString(document, R"({"i": 7, "f": 1.5, "s": "x", "b": true, "a": [1, 2]})"));
  EXPECT_EQ(JSONLoad::loadInt(document, "i"), 7);
  // The member exists but holds a string, which gets the fallback just as a missing member does.
  EXPECT_EQ(JSONLoad::loadInt(document, "s", -1), -1);
  EXPECT_FLOAT_EQ(JSONLoad::loadFloat(document, "f"), 1.5f);
  EXPECT_EQ(JSONLoad::loadString(document, "missing", "none"), "none");
  EXPECT_TRUE(JSONLoad::loadBool(document, "b"));
  EXPECT_EQ(JSONLoad::loadArray_Int(document, "a"), (std::vector<int>{1, 2}));
  EXPECT_TRUE(JSONLoad::loadArray_String(document, "i").empty());
  EXPECT_TRUE(JSONLoad::loadDictionary(document, "a").empty());
}

}  // namespace
// Deep nesting never recurses without bound: past the limit a text is refused with one
// log line, and a parsed document is converted only down to the limit.
TEST(JsonUtilsTest, DepthIsBoundedForTextsAndDocuments) {
  struct Row {
    const char* name;
    std::string text;
    int depth;
  };
  // The expected depth is capped at one past the limit: a hundred thousand brackets still report
  // kMaxJsonDepth + 1, because counting further would not change the outcome. Brackets inside a
  // string, even after an escaped quote, do not count.
  const Row rows[] = {
      {"flat", R"({"a":"b"})", 1},
      {"brackets in strings", R"({"a":"[[[{{{\"[["})", 1},
      {"at the limit", std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']'), kMaxJsonDepth},
      {"a hundred thousand deep", std::string(100000, '[') + std::string(100000, ']'), kMaxJsonDepth + 1},
      {"unclosed", std::string(50000, '{'), kMaxJsonDepth + 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(jsonNestingDepth(row.text), row.depth);
    platform::LogCapture log;
    const platform::Value value = JSONUtils::gI()->valueFromString(row.text);
    if (row.depth > kMaxJsonDepth) {
      EXPECT_TRUE(value.isNull());
      EXPECT_EQ(log.messages().size(), 1u);
    }
  }

  // A document built deeper than the limit (not from text): converted down to the limit.
  rapidjson::Document document;
  document.SetArray();
  rapidjson::Value* inner = &document;
  for (int i = 0; i < 50000; ++i) {
    inner->PushBack(rapidjson::Value(rapidjson::kArrayType), document.GetAllocator());
    // The pointer stays good because each array receives a single element and is not grown again
    // after its child's address is taken.
    inner = &(*inner)[0];
  }
  platform::LogCapture log;
  const platform::Value value = JSONLoad::toValue(document);
  EXPECT_EQ(value.getType(), platform::Value::Type::Vector);
  EXPECT_EQ(log.messages().size(), 1u);
}

}  // namespace uvo
