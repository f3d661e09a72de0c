#pragma once

#include <string>

// Facts fixed when the program is built (see platform/files/BuildSettings.cmake).
// Start-up hands the two keys to the file layer; nothing else should read them.
namespace platform::build {

const std::string& resourceKey();
const std::string& saveKey();
const std::string& bundleId();
const std::string& buildCode();
const std::string& versionCode();
const std::string& versionName();

}  // namespace platform::build
