#pragma once

#include <cstdint>
#include <string>

// Facts fixed when the application is built (see Classes/AppBuildSettings.cmake).
namespace vesko::build {

const std::string& admobAppId();
const std::string& admobBannerId();
const std::string& admobInterstitialId();
const std::string& admobRewardedId();
const std::string& unityGameId();
// The check-hash constants of the saved-data file; only Preferences reads them.
const std::string& checkSalt1();
const std::string& checkSalt2();
std::uint32_t checkSeed();

}  // namespace vesko::build
