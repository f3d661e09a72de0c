/*
 * Hands the constants of the generated header to the program as strings and one plain integer.
 */
#include "Classes/AppBuildSettings.h"

#include "Classes/AppBuildSettingsValues.h"

namespace vesko::build {

// The local static is built on the first call, so code running during static initialisation still
// gets a finished string, and the returned reference can be kept.
#define VESKO_BUILD_TEXT(name, constant)      \
  const std::string& name() {                 \
    static const std::string value(constant); \
    return value;                             \
  }
VESKO_BUILD_TEXT(admobAppId, generated::kAdmobAppId)
VESKO_BUILD_TEXT(admobBannerId, generated::kAdmobBannerId)
VESKO_BUILD_TEXT(admobInterstitialId, generated::kAdmobInterstitialId)
VESKO_BUILD_TEXT(admobRewardedId, generated::kAdmobRewardedId)
VESKO_BUILD_TEXT(unityGameId, generated::kUnityGameId)
VESKO_BUILD_TEXT(checkSalt1, generated::kCheckSalt1)
VESKO_BUILD_TEXT(checkSalt2, generated::kCheckSalt2)
#undef VESKO_BUILD_TEXT

std::uint32_t checkSeed() { return generated::kCheckSeed; }

}  // namespace vesko::build
