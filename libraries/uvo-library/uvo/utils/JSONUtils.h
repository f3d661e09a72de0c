#pragma once
// JSON text to and from the engine's value tree (RapidJSON underneath).
//
// valueFromString: an object becomes a map value, an array a vector value; any other
// top level (a bare number or string) and any parse error give an empty value.
// Inside: strings, booleans, objects and arrays map to their kinds; an integer number
// becomes an Int when it fits 32 bits, an UnsignedInt when it fits that, otherwise (and
// for every other number) a Double; nulls are left out.
//
// Depth: no text nested deeper than kMaxJsonDepth (objects and arrays) is parsed or
// converted; it is refused with one log line, so no reader recurses without bound.

#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "platform/base/Value.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo {

inline constexpr int kMaxJsonDepth = 64;

// The deepest nesting of objects and arrays in a JSON text (brackets inside strings do
// not count), counted without recursion; counting stops once it passes `stopAfter`.
int jsonNestingDepth(std::string_view text, int stopAfter = kMaxJsonDepth);

class JSONUtils {
  friend class LazyInstance<JSONUtils>;

 public:
  // Stateless; kept as an object so callers can hold it.
  static JSONUtils* gI();
  static void destroyInstance();

  platform::Value valueFromString(const std::string& text) const;
  // False on a parse error (the document then holds the error).
  bool parseJSONFromString(rapidjson::Document& document, const std::string& text) const;
  // A JSON value written as compact text.
  std::string stringFromJSON(const rapidjson::Value& value) const;

  // Arrays of one kind from JSON text; elements of another kind are skipped, and a text
  // that is not an array gives an empty vector.
  std::vector<int> vectorIntFromJSON(const std::string& text) const;
  std::vector<double> vectorDoubleFromJSON(const std::string& text) const;
  std::vector<bool> vectorBoolFromJSON(const std::string& text) const;

  // The engine's values as JSON text (an empty value is null).
  std::string JSONStringFromValue(const platform::Value& value) const;
  std::string JSONStringFromDictionary(const platform::ValueMap& map) const;
  std::string JSONStringFromArray(const platform::ValueVector& vector) const;
  // Plug-in parameters travel as JSON of strings: every scalar is written as its text.
  std::string JSONStringFromParamsDictionary(const platform::ValueMap& map) const;
  std::string JSONStringFromParamsArray(const platform::ValueVector& vector) const;
  void logValue(const platform::Value& value) const;
};

// A parsed JSON value to the engine's values, and members of an object by name (a
// missing member or one of another kind gives the kind's empty value).
namespace JSONLoad {

// Values nested deeper than kMaxJsonDepth become empty values (logged once per call).
platform::Value toValue(const rapidjson::Value& value);
platform::ValueMap toDictionary(const rapidjson::Value& value);
platform::ValueVector toArray(const rapidjson::Value& value);

int loadInt(const rapidjson::Value& object, const char* name, int fallback = 0);
float loadFloat(const rapidjson::Value& object, const char* name, float fallback = 0.0f);
std::string loadString(const rapidjson::Value& object, const char* name, const std::string& fallback = "");
bool loadBool(const rapidjson::Value& object, const char* name, bool fallback = false);
platform::ValueVector loadArray(const rapidjson::Value& object, const char* name);
platform::ValueMap loadDictionary(const rapidjson::Value& object, const char* name);

// Elements of a JSON array.
std::vector<int> loadArrayInt(const rapidjson::Value& array);
std::vector<float> loadArrayFloat(const rapidjson::Value& array);
std::vector<std::string> loadArrayString(const rapidjson::Value& array);
std::vector<bool> loadArrayBool(const rapidjson::Value& array);
// The same for the array member `name` of an object.
std::vector<int> loadArray_Int(const rapidjson::Value& object, const char* name);
std::vector<float> loadArray_Float(const rapidjson::Value& object, const char* name);
std::vector<std::string> loadArray_String(const rapidjson::Value& object, const char* name);
std::vector<bool> loadArray_Bool(const rapidjson::Value& object, const char* name);

}  // namespace JSONLoad
}  // namespace uvo
