#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "platform/plugins/PluginProtocol.h"

// The bridges' calling convention: a Java method name and its arguments in
// order, each argument one framework parameter (a C string or string is a
// string, an int an integer, a string map a map). Without a plug-in every call
// answers the empty value.
namespace bluvarin::detail {

inline platform::PluginParam toPluginParam(const char* text) { return platform::PluginParam(text); }
inline platform::PluginParam toPluginParam(const std::string& text) { return platform::PluginParam(text); }
inline platform::PluginParam toPluginParam(int number) { return platform::PluginParam(number); }
inline platform::PluginParam toPluginParam(const std::map<std::string, std::string>& map) {
  return platform::PluginParam(map);
}

template <typename Result = void, typename... Args>
Result callFunction(platform::PluginProtocol* plugin, const std::string& method, const Args&... args) {
  if (plugin == nullptr) {
    if constexpr (std::is_void_v<Result>)
      return;
    else
      return Result{};
  }
  const platform::PluginParams params{toPluginParam(args)...};
  if constexpr (std::is_void_v<Result>) {
    plugin->callFuncWithParam(method, params);
  } else if constexpr (std::is_same_v<Result, bool>) {
    return plugin->callBoolFuncWithParam(method, params);
  } else {
    static_assert(std::is_same_v<Result, int>, "plug-in calls give nothing, an int or a bool");
    return plugin->callIntFuncWithParam(method, params);
  }
}

}  // namespace bluvarin::detail
