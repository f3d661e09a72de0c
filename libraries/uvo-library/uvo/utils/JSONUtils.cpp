/*
 * Turns JSON text into engine values and back, with a RapidJSON document as the middle step when
 * reading. Reading counts brackets first, then parses, then converts the document recursively; the
 * count and the conversion share one depth limit, so text that passes the first is not cut by the
 * second. The loaders pick single members or typed lists out of a parsed value and answer a wrong
 * kind with a fallback or an empty result, not an error. Writing walks an engine value into one
 * buffer.
 */
#include "uvo/utils/JSONUtils.h"

#include <limits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/base/Log.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo {

// Scans characters without checking the grammar, which is left to the parser. For [{"a":"]"}] the
// result is 2, as the bracket inside the string is passed over. A text deeper than the limit gives
// stopAfter + 1, not its true depth.
int jsonNestingDepth(std::string_view text, int stopAfter) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string, and the second of two backslashes does not escape what follows.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
      if (deepest > stopAfter) break;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

namespace JSONLoad {
namespace {

// Declared ahead because the object and array converters call it and it calls them. `depth` is the
// number of containers around the value, and `refused` is only ever set to true, so one flag
// serves a whole tree.
platform::Value toValueWithin(const rapidjson::Value& value, int depth, bool& refused);

platform::ValueMap toDictionaryWithin(const rapidjson::Value& value, int depth, bool& refused) {
  platform::ValueMap map;
  if (!value.IsObject()) return map;
  for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
    if (member->value.IsNull()) continue;
    // The name is built with its length, so a zero character inside it does not cut it short. When
    // a name occurs twice, the later value that is not null replaces the earlier one.
    map[std::string(member->name.GetString(), member->name.GetStringLength())] =
        toValueWithin(member->value, depth + 1, refused);
  }
  return map;
}

platform::ValueVector toArrayWithin(const rapidjson::Value& value, int depth, bool& refused) {
  platform::ValueVector vector;
  if (!value.IsArray()) return vector;
  for (const auto& element : value.GetArray()) {
    // Dropping nulls moves later elements forward: [1, null, 3] gives two elements, with 3 at
    // index 1. A container refused for its depth still takes a slot, as an empty value.
    if (!element.IsNull()) vector.push_back(toValueWithin(element, depth + 1, refused));
  }
  return vector;
}

platform::Value toValueWithin(const rapidjson::Value& value, int depth, bool& refused) {
  // The outermost container has depth 0, so 64 nested levels use the depths 0 to 63 and are
  // converted; a container on level 65 is refused. Scalars at that depth are still read.
  if ((value.IsObject() || value.IsArray()) && depth >= kMaxJsonDepth) {
    refused = true;
    return platform::Value();
  }
  if (value.IsObject()) return platform::Value(toDictionaryWithin(value, depth, refused));
  if (value.IsArray()) return platform::Value(toArrayWithin(value, depth, refused));
  if (value.IsString()) return platform::Value(std::string(value.GetString(), value.GetStringLength()));
  if (value.IsBool()) return platform::Value(value.GetBool());
  // The order picks the narrowest kind, since a small positive number answers to all three tests:
  // 5 becomes an Int, 3000000000 an UnsignedInt, and 5000000000 or 1.5 a Double.
  if (value.IsInt()) return platform::Value(value.GetInt());
  if (value.IsUint()) return platform::Value(value.GetUint());
  if (value.IsNumber()) return platform::Value(value.GetDouble());
  return platform::Value();
}

void logRefusedDepth() {
  platform::logWrite(
      platform::LogPriority::Warn, "uvo",
      "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels: the deeper part is refused");
}

}  // namespace

platform::Value toValue(const rapidjson::Value& value) {
  // The flag is gathered over the whole tree and looked at once, so many refused branches still
  // give a single log line.
  bool refused = false;
  platform::Value result = toValueWithin(value, 0, refused);
  if (refused) logRefusedDepth();
  return result;
}

platform::ValueMap toDictionary(const rapidjson::Value& value) {
  bool refused = false;
  platform::ValueMap map = toDictionaryWithin(value, 0, refused);
  if (refused) logRefusedDepth();
  return map;
}

platform::ValueVector toArray(const rapidjson::Value& value) {
  bool refused = false;
  platform::ValueVector vector = toArrayWithin(value, 0, refused);
  if (refused) logRefusedDepth();
  return vector;
}

namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
  // FindMember() may only be called on an object, so any other kind counts as having no such
  // member.
  if (!object.IsObject()) return nullptr;
  auto found = object.FindMember(name);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

// Keeps the elements that `is` accepts, in their order, and reads them with `get`. The test must
// come first because RapidJSON's getters assert on a wrong kind.
template <class T, class Is, class Get>
std::vector<T> elements(const rapidjson::Value& array, Is is, Get get) {
  std::vector<T> out;
  if (!array.IsArray()) return out;
  for (const auto& element : array.GetArray()) {
    if (is(element)) out.push_back(get(element));
  }
  return out;
}

// A lasting null that memberOrNull() can return by reference. It is neither an array nor an
// object, so the array and dictionary loaders turn it into an empty result.
const rapidjson::Value& emptyValue() {
  static const rapidjson::Value kNull;
  return kNull;
}

const rapidjson::Value& memberOrNull(const rapidjson::Value& object, const char* name) {
  const rapidjson::Value* found = member(object, name);
  return found ? *found : emptyValue();
}

}  // namespace

int loadInt(const rapidjson::Value& object, const char* name, int fallback) {
  const auto* v = member(object, name);
  // Only whole numbers within the signed 32-bit range count: 3.0, 3000000000 and "3" all give the
  // fallback.
  return v && v->IsInt() ? v->GetInt() : fallback;
}

float loadFloat(const rapidjson::Value& object, const char* name, float fallback) {
  const auto* v = member(object, name);
  // IsNumber() also accepts integers, so a member written as 2 loads as 2.0.
  return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : fallback;
}

std::string loadString(const rapidjson::Value& object, const char* name, const std::string& fallback) {
  const auto* v = member(object, name);
  return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

bool loadBool(const rapidjson::Value& object, const char* name, bool fallback) {
  const auto* v = member(object, name);
  return v && v->IsBool() ? v->GetBool() : fallback;
}

platform::ValueVector loadArray(const rapidjson::Value& object, const char* name) {
  return toArray(memberOrNull(object, name));
}

platform::ValueMap loadDictionary(const rapidjson::Value& object, const char* name) {
  return toDictionary(memberOrNull(object, name));
}

std::vector<int> loadArrayInt(const rapidjson::Value& array) {
  return elements<int>(
      array, [](const auto& e) { return e.IsInt(); }, [](const auto& e) { return e.GetInt(); });
}

std::vector<float> loadArrayFloat(const rapidjson::Value& array) {
  return elements<float>(
      array, [](const auto& e) { return e.IsNumber(); },
      [](const auto& e) { return static_cast<float>(e.GetDouble()); });
}

std::vector<std::string> loadArrayString(const rapidjson::Value& array) {
  return elements<std::string>(
      array, [](const auto& e) { return e.IsString(); },
      [](const auto& e) { return std::string(e.GetString(), e.GetStringLength()); });
}

std::vector<bool> loadArrayBool(const rapidjson::Value& array) {
  return elements<bool>(
      array, [](const auto& e) { return e.IsBool(); }, [](const auto& e) { return e.GetBool(); });
}

std::vector<int> loadArray_Int(const rapidjson::Value& object, const char* name) {
  return loadArrayInt(memberOrNull(object, name));
}
std::vector<float> loadArray_Float(const rapidjson::Value& object, const char* name) {
  return loadArrayFloat(memberOrNull(object, name));
}
std::vector<std::string> loadArray_String(const rapidjson::Value& object, const char* name) {
  return loadArrayString(memberOrNull(object, name));
}
std::vector<bool> loadArray_Bool(const rapidjson::Value& object, const char* name) {
  return loadArrayBool(memberOrNull(object, name));
}

}  // namespace JSONLoad

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Appends one value to the writer and calls itself for nested ones. With scalarsAsText, containers
// keep their structure and empty values stay null while the rest become strings, so
// {"a":5,"b":[true]} is written with "5" in place of 5 and the array's element as text too.
void writeValue(Writer& writer, const platform::Value& value, bool scalarsAsText) {
  using Type = platform::Value::Type;
  if (scalarsAsText && value.getType() != Type::None && value.getType() != Type::Vector &&
      value.getType() != Type::Map && value.getType() != Type::IntKeyMap) {
    std::string text = value.asString();
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return;
  }
  switch (value.getType()) {
    case Type::None: writer.Null(); break;
    case Type::Bool: writer.Bool(value.asBool()); break;
    case Type::Int: writer.Int(value.asInt()); break;
    case Type::UnsignedInt: writer.Uint(value.asUnsignedInt()); break;
    case Type::Float:
    case Type::Double: writer.Double(value.asDouble()); break;
    case Type::String: {
      std::string text = value.asString();
      writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
      break;
    }
    case Type::Vector:
      writer.StartArray();
      for (const auto& element : value.asValueVector()) writeValue(writer, element, scalarsAsText);
      writer.EndArray();
      break;
    case Type::Map:
      writer.StartObject();
      for (const auto& [key, element] : value.asValueMap()) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writeValue(writer, element, scalarsAsText);
      }
      writer.EndObject();
      break;
    case Type::IntKeyMap:
      writer.StartObject();
      for (const auto& [key, element] : value.asIntKeyMap()) {
        // JSON names must be strings, so the integer key 7 is written as "7"; reading the text
        // back gives an ordinary map with string keys.
        std::string name = std::to_string(key);
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        writeValue(writer, element, scalarsAsText);
      }
      writer.EndObject();
      break;
  }
}

std::string write(const platform::Value& value, bool scalarsAsText) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writeValue(writer, value, scalarsAsText);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

// The pointer is shared by all callers and stays valid until destroyInstance(); one kept beyond
// that dangles.
JSONUtils* JSONUtils::gI() { return LazyInstance<JSONUtils>::get(); }

void JSONUtils::destroyInstance() { LazyInstance<JSONUtils>::destroy(); }

bool JSONUtils::parseJSONFromString(rapidjson::Document& document, const std::string& text) const {
  // The depth is checked before parsing so that too deep a text never builds a document.
  if (jsonNestingDepth(text) > kMaxJsonDepth) {
    platform::logWrite(platform::LogPriority::Warn, "uvo",
                       "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels is not read");
    // Clears what an earlier parse left in the document. No parse ran for this text, so callers
    // must go by the return value and not by HasParseError().
    document.SetNull();
    return false;
  }
  // Iterative: the parser's own stack is on the heap.
  document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
  return !document.HasParseError();
}

platform::Value JSONUtils::valueFromString(const std::string& text) const {
  rapidjson::Document document;
  if (!parseJSONFromString(document, text)) return platform::Value();
  // An empty object still gives a map value and an empty array a vector value, which sets them
  // apart from the empty value used for failure.
  if (document.IsObject()) return platform::Value(JSONLoad::toDictionary(document));
  if (document.IsArray()) return platform::Value(JSONLoad::toArray(document));
  return platform::Value();
}

// Writes the parsed value directly, without the engine's kinds in between, so nulls that toValue()
// would drop are kept.
std::string JSONUtils::stringFromJSON(const rapidjson::Value& value) const {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  value.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<int> JSONUtils::vectorIntFromJSON(const std::string& text) const {
  rapidjson::Document document;
  // Elements that are not 32-bit integers are skipped, not rounded: [1, 2.5, "3", 4] gives 1 and
  // 4.
  return parseJSONFromString(document, text) ? JSONLoad::loadArrayInt(document) : std::vector<int>();
}

// Reads the elements itself, since the shared float loader would narrow them to single precision.
std::vector<double> JSONUtils::vectorDoubleFromJSON(const std::string& text) const {
  std::vector<double> out;
  rapidjson::Document document;
  if (!parseJSONFromString(document, text) || !document.IsArray()) return out;
  for (const auto& element : document.GetArray()) {
    if (element.IsNumber()) out.push_back(element.GetDouble());
  }
  return out;
}

std::vector<bool> JSONUtils::vectorBoolFromJSON(const std::string& text) const {
  rapidjson::Document document;
  return parseJSONFromString(document, text) ? JSONLoad::loadArrayBool(document) : std::vector<bool>();
}

std::string JSONUtils::JSONStringFromValue(const platform::Value& value) const { return write(value, false); }

std::string JSONUtils::JSONStringFromDictionary(const platform::ValueMap& map) const {
  // The map is wrapped in a value so that one recursive writer serves every kind of input.
  return write(platform::Value(map), false);
}

std::string JSONUtils::JSONStringFromArray(const platform::ValueVector& vector) const {
  return write(platform::Value(vector), false);
}

std::string JSONUtils::JSONStringFromParamsDictionary(const platform::ValueMap& map) const {
  return write(platform::Value(map), true);
}

std::string JSONUtils::JSONStringFromParamsArray(const platform::ValueVector& vector) const {
  return write(platform::Value(vector), true);
}

void JSONUtils::logValue(const platform::Value& value) const {
  // The text goes through "%s" because a percent sign in the JSON would otherwise be taken as a
  // format directive.
  platform::logPrint(platform::LogPriority::Debug, platform::kLogTag, "%s", JSONStringFromValue(value).c_str());
}

}  // namespace uvo
