#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using PluginStringMap = std::map<std::string, std::string>;

// One typed parameter of a plug-in call. Explicit constructors, so that a string
// literal never turns into a bool.
class PluginParam {
 public:
  enum class Kind { Int, Float, Bool, String, StringMap };

  explicit PluginParam(int value) : value_(value) {}
  explicit PluginParam(float value) : value_(value) {}
  explicit PluginParam(bool value) : value_(value) {}
  explicit PluginParam(std::string value) : value_(std::move(value)) {}
  explicit PluginParam(const char* value) : value_(std::string(value)) {}
  explicit PluginParam(PluginStringMap value) : value_(std::move(value)) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  const int* asInt() const { return std::get_if<int>(&value_); }
  const float* asFloat() const { return std::get_if<float>(&value_); }
  const bool* asBool() const { return std::get_if<bool>(&value_); }
  const std::string* asString() const { return std::get_if<std::string>(&value_); }
  const PluginStringMap* asStringMap() const { return std::get_if<PluginStringMap>(&value_); }

  bool operator==(const PluginParam&) const = default;

 private:
  std::variant<int, float, bool, std::string, PluginStringMap> value_;
};

using PluginParams = std::vector<PluginParam>;

const char* pluginParamKindName(PluginParam::Kind kind);

// What a plug-in method gives back; monostate for methods that return nothing.
using PluginResult = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace platform
