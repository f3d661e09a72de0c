#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/plugins/PluginParam.h"

namespace platform {

// A JNI method signature limited to what plug-ins take and give: I, F, Z,
// Ljava/lang/String; and Ljava/util/Hashtable; (a string map) as parameters;
// V, I, F, Z and Ljava/lang/String; as the result.
struct JavaSignature {
  enum class Result { Void, Int, Float, Bool, String };
  std::vector<PluginParam::Kind> parameters;
  Result result = Result::Void;

  // nullopt for text that is not such a signature ("(Ljava/util/Hashtable;)V" is).
  static std::optional<JavaSignature> parse(std::string_view text);
  bool accepts(const PluginParams& params) const;
};

}  // namespace platform
