#include "platform/files/BuildSettings.h"

// The generated values live in the build tree; this file is their only reader.
#include "platform/files/BuildSettingsValues.h"

namespace platform::build {
namespace {

// One generated value as a string, made on first use.
template <const char* Value>
const std::string& held() {
  static const std::string value = Value;
  return value;
}

}  // namespace

const std::string& resourceKey() { return held<generated::kResourceKey>(); }
const std::string& saveKey() { return held<generated::kSaveKey>(); }
const std::string& bundleId() { return held<generated::kBundleId>(); }
const std::string& buildCode() { return held<generated::kBuildCode>(); }
const std::string& versionCode() { return held<generated::kVersionCode>(); }
const std::string& versionName() { return held<generated::kVersionName>(); }

}  // namespace platform::build
