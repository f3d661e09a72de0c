#include "platform/files/BuildSettings.h"

// The generated values live in the build tree; this file is their only reader.
#include "platform/files/BuildSettingsValues.h"

namespace platform::build {

const std::string& resourceKey() {
  static const std::string value = generated::kResourceKey;
  return value;
}

const std::string& saveKey() {
  static const std::string value = generated::kSaveKey;
  return value;
}

const std::string& bundleId() {
  static const std::string value = generated::kBundleId;
  return value;
}

const std::string& buildCode() {
  static const std::string value = generated::kBuildCode;
  return value;
}

const std::string& versionCode() {
  static const std::string value = generated::kVersionCode;
  return value;
}

const std::string& versionName() {
  static const std::string value = generated::kVersionName;
  return value;
}

}  // namespace platform::build
