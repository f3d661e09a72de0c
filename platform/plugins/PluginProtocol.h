#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/plugins/PluginParam.h"

namespace platform {

// Reads the parameters of one call; a missing parameter or one of another kind
// throws PluginArgumentError, which the call turns into a log line and the empty result.
class PluginArguments {
 public:
  explicit PluginArguments(const PluginParams& params) : params_(params) {}
  std::size_t size() const { return params_.size(); }
  int integer(std::size_t index) const;
  float real(std::size_t index) const;  // an int parameter is accepted too
  bool flag(std::size_t index) const;
  const std::string& text(std::size_t index) const;
  const PluginStringMap& map(std::size_t index) const;

 private:
  const PluginParam& at(std::size_t index, PluginParam::Kind kind) const;
  const PluginParams& params_;
};

struct PluginArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A plug-in: an object whose methods are called by name with typed parameters,
// the desktop stand-in of a Java plug-in. Subclasses define their methods in
// their constructors. Calls come from the main thread; methods that hand work
// to other threads say so.
class PluginProtocol {
 public:
  explicit PluginProtocol(std::string name) : name_(std::move(name)) {}
  virtual ~PluginProtocol() = default;
  PluginProtocol(const PluginProtocol&) = delete;
  PluginProtocol& operator=(const PluginProtocol&) = delete;

  const std::string& getPluginName() const { return name_; }
  virtual std::string getPluginVersion() const { return "desktop-1"; }
  bool hasMethod(const std::string& method) const;

  // Each asks for one result kind; a method that is unknown, fails its
  // parameters or gives another kind answers the empty value (false, 0, "").
  void callFuncWithParam(const std::string& method, const PluginParams& params = {});
  bool callBoolFuncWithParam(const std::string& method, const PluginParams& params = {});
  int callIntFuncWithParam(const std::string& method, const PluginParams& params = {});
  float callFloatFuncWithParam(const std::string& method, const PluginParams& params = {});
  std::string callStringFuncWithParam(const std::string& method, const PluginParams& params = {});

  // A call the Java side would make with an explicit JNI signature (for example
  // "configDeveloperInfo" with "(Ljava/util/Hashtable;)V"). The parameters must
  // match the signature; otherwise nothing is called, a line is logged and the
  // empty result comes back.
  PluginResult callJavaMethod(const std::string& method, const std::string& signature, const PluginParams& params);

 protected:
  using Method = std::function<PluginResult(const PluginArguments&)>;
  void defineMethod(const std::string& method, Method body);

  // Unknown methods log a warning; plug-ins that accept anything override it.
  virtual PluginResult onUnknownMethod(const std::string& method, const PluginParams& params);

 private:
  PluginResult invoke(const std::string& method, const PluginParams& params);
  template <typename T>
  T expect(const std::string& method, const PluginParams& params, const char* kindName);

  std::string name_;
  std::unordered_map<std::string, Method> methods_;
};

}  // namespace platform
