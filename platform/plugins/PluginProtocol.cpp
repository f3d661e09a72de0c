/*
 * Runs plug-in methods by name. A subclass fills a table of callables with defineMethod; each
 * typed call looks the name up in invoke, wraps the parameters in a PluginArguments, runs the
 * callable and then checks the kind of its result. Argument errors are thrown inside a method body
 * and caught in invoke, so callers see a log line and an empty value instead of an exception.
 * callJavaMethod puts a check of parameters and result against a JNI signature around the same
 * invoke.
 */
#include "platform/plugins/PluginProtocol.h"

#include "platform/base/Log.h"
#include "platform/plugins/JavaSignature.h"

namespace platform {
namespace {
constexpr std::string_view kTag = "plugin";
}

const char* pluginParamKindName(PluginParam::Kind kind) {
  switch (kind) {
    case PluginParam::Kind::Int: return "int";
    case PluginParam::Kind::Float: return "float";
    case PluginParam::Kind::Bool: return "bool";
    case PluginParam::Kind::String: return "string";
    case PluginParam::Kind::StringMap: return "string map";
  }
  return "?";
}

// The index is tested before the kind, so params_ is never read past its end. With one int
// parameter, text(0) throws "parameter 0 is int, string expected" and text(1) throws "parameter 1
// missing, string expected". Once this returns, the matching pointer is not null, which is why the
// readers dereference it unchecked.
const PluginParam& PluginArguments::at(std::size_t index, PluginParam::Kind kind) const {
  if (index >= params_.size()) {
    throw PluginArgumentError("parameter " + std::to_string(index) + " missing, " + pluginParamKindName(kind) +
                              " expected");
  }
  const PluginParam& param = params_[index];
  if (param.kind() != kind) {
    throw PluginArgumentError("parameter " + std::to_string(index) + " is " + pluginParamKindName(param.kind()) + ", " +
                              pluginParamKindName(kind) + " expected");
  }
  return param;
}

int PluginArguments::integer(std::size_t index) const { return *at(index, PluginParam::Kind::Int).asInt(); }

float PluginArguments::real(std::size_t index) const {
  // An int becomes a float here; a missing index skips this line and gets its error from at().
  if (index < params_.size() && params_[index].asInt()) return float(*params_[index].asInt());
  return *at(index, PluginParam::Kind::Float).asFloat();
}

bool PluginArguments::flag(std::size_t index) const { return *at(index, PluginParam::Kind::Bool).asBool(); }

// The reference points into the caller's parameters, so a body whose work outlives the call must
// copy the text.
const std::string& PluginArguments::text(std::size_t index) const {
  return *at(index, PluginParam::Kind::String).asString();
}

const PluginStringMap& PluginArguments::map(std::size_t index) const {
  return *at(index, PluginParam::Kind::StringMap).asStringMap();
}

bool PluginProtocol::hasMethod(const std::string& method) const { return methods_.contains(method); }

// Defining a name again replaces the body, so a subclass constructor, which runs after its base's,
// can override a base method.
void PluginProtocol::defineMethod(const std::string& method, Method body) { methods_[method] = std::move(body); }

PluginResult PluginProtocol::onUnknownMethod(const std::string& method, const PluginParams&) {
  logWrite(LogPriority::Warn, kTag, name_ + ": no method \"" + method + "\"");
  return {};
}

PluginResult PluginProtocol::invoke(const std::string& method, const PluginParams& params) {
  auto found = methods_.find(method);
  if (found == methods_.end()) return onUnknownMethod(method, params);
  try {
    return found->second(PluginArguments(params));
  } catch (const PluginArgumentError& error) {
    // Only argument errors stop here; other exceptions go on to the caller, and whatever the body
    // did before the throw stays done.
    logWrite(LogPriority::Warn, kTag, name_ + "." + method + ": " + error.what());
    return {};
  }
}

template <typename T>
T PluginProtocol::expect(const std::string& method, const PluginParams& params, const char* kindName) {
  PluginResult result = invoke(method, params);
  if (auto* value = std::get_if<T>(&result)) return std::move(*value);
  // Another kind is not converted: an int 3 asked for as a float logs a warning and gives 0. An
  // empty result adds no line of its own.
  if (!std::holds_alternative<std::monostate>(result)) {
    logWrite(LogPriority::Warn, kTag, name_ + "." + method + " does not give a " + kindName);
  }
  return T{};
}

void PluginProtocol::callFuncWithParam(const std::string& method, const PluginParams& params) {
  invoke(method, params);
}

bool PluginProtocol::callBoolFuncWithParam(const std::string& method, const PluginParams& params) {
  return expect<bool>(method, params, "bool");
}

int PluginProtocol::callIntFuncWithParam(const std::string& method, const PluginParams& params) {
  return expect<int>(method, params, "int");
}

float PluginProtocol::callFloatFuncWithParam(const std::string& method, const PluginParams& params) {
  return expect<float>(method, params, "float");
}

std::string PluginProtocol::callStringFuncWithParam(const std::string& method, const PluginParams& params) {
  return expect<std::string>(method, params, "string");
}

PluginResult PluginProtocol::callJavaMethod(const std::string& method, const std::string& signature,
                                            const PluginParams& params) {
  const auto parsed = JavaSignature::parse(signature);
  if (!parsed) {
    logWrite(LogPriority::Warn, kTag, name_ + "." + method + ": unsupported signature " + signature);
    return {};
  }
  if (!parsed->accepts(params)) {
    logWrite(LogPriority::Warn, kTag, name_ + "." + method + ": parameters do not match " + signature);
    return {};
  }
  // From here on the method has run: a result that does not fit is dropped, but the method's
  // effects remain.
  PluginResult result = invoke(method, params);
  using Result = JavaSignature::Result;
  const bool fits = (parsed->result == Result::Void) ||
                    (parsed->result == Result::Int && std::holds_alternative<int>(result)) ||
                    (parsed->result == Result::Float && std::holds_alternative<float>(result)) ||
                    (parsed->result == Result::Bool && std::holds_alternative<bool>(result)) ||
                    (parsed->result == Result::String && std::holds_alternative<std::string>(result));
  if (!fits) {
    logWrite(LogPriority::Warn, kTag, name_ + "." + method + " does not give what " + signature + " says");
    return {};
  }
  // Under a void signature, a value the method gave is discarded.
  return parsed->result == Result::Void ? PluginResult{} : result;
}

}  // namespace platform
