/*
 * Parses a JNI method signature into parameter kinds and a result kind, and checks plug-in
 * arguments against the parameters. The parameter part is consumed from the front, one type at a
 * time, since JNI puts no separators between them. A single unsupported type makes the whole text
 * invalid.
 */
#include "platform/plugins/JavaSignature.h"

namespace platform {
namespace {

constexpr std::string_view kString = "Ljava/lang/String;";
constexpr std::string_view kTable = "Ljava/util/Hashtable;";

}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
  if (text.empty() || text.front() != '(') return std::nullopt;
  const std::size_t close = text.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  JavaSignature signature;
  // In "(IF)V" the closing parenthesis is at index 3, so this takes 2 characters from index 1,
  // "IF", and leaves "V" as the result.
  std::string_view rest = text.substr(1, close - 1);
  while (!rest.empty()) {
    if (rest.starts_with(kString)) {
      signature.parameters.push_back(PluginParam::Kind::String);
      rest.remove_prefix(kString.size());
    } else if (rest.starts_with(kTable)) {
      signature.parameters.push_back(PluginParam::Kind::StringMap);
      rest.remove_prefix(kTable.size());
    } else if (rest.front() == 'I') {
      signature.parameters.push_back(PluginParam::Kind::Int);
      rest.remove_prefix(1);
    } else if (rest.front() == 'F') {
      signature.parameters.push_back(PluginParam::Kind::Float);
      rest.remove_prefix(1);
    } else if (rest.front() == 'Z') {
      signature.parameters.push_back(PluginParam::Kind::Bool);
      rest.remove_prefix(1);
    } else {
      // Other JNI types, such as J or an array, end here; skipping one would shift the later
      // parameters against their arguments.
      return std::nullopt;
    }
  }
  const std::string_view result = text.substr(close + 1);
  // The whole remainder is compared, so a missing result or trailing text, as in "(I)VV", is
  // refused.
  if (result == "V") {
    signature.result = Result::Void;
  } else if (result == "I") {
    signature.result = Result::Int;
  } else if (result == "F") {
    signature.result = Result::Float;
  } else if (result == "Z") {
    signature.result = Result::Bool;
  } else if (result == kString) {
    signature.result = Result::String;
  } else {
    return std::nullopt;
  }
  return signature;
}

bool JavaSignature::accepts(const PluginParams& params) const {
  if (params.size() != parameters.size()) return false;
  for (std::size_t i = 0; i < params.size(); ++i) {
    // Kinds must agree position by position without widening: an Int argument does not satisfy a
    // Float parameter.
    if (params[i].kind() != parameters[i]) return false;
  }
  return true;
}

}  // namespace platform
