/*
 * Keeps the rating answer, the launch count and a reference time in the settings store, and opens
 * the prompt from them. initialize has to run once per process before canShow or tryShow, because
 * it brings those values up to date for the running version.
 */
#include "Classes/common/AppRateManager.h"

#include "Classes/StoreAddresses.h"
#include "Classes/WallClock.h"
#include "Classes/common/AppRateRules.h"
#include "Classes/common/AppRateDialog.h"
#include "Classes/services/PlatformAgent.h"
#include "platform/base/Log.h"

namespace vesko {

AppRateManager& AppRateManager::getInstance() {
  static AppRateManager manager;
  return manager;
}

void AppRateManager::initialize() {
  if (initialized_) {
    platform::reportAssertion(PLATFORM_HERE);
    return;
  }
  initialized_ = true;
  std::uint64_t launches = uvo::get<uvo::setting::LaunchesSinceVersion>();
  const std::string version = PlatformAgent::getInstance().getVersionCode();
  // Compared before the new code is stored below; storing first would hide every version change.
  if (uvo::get<uvo::setting::LastVersionCode>() != version) {
    uvo::set<uvo::setting::AppRateAnswer>(uvo::AppRate::None);
    uvo::set<uvo::setting::VersionFirstSeenTime>(nowInSeconds());
    // The first launch of a new version therefore stores 1, and the third stores 3, the lowest
    // count isRatePromptDue accepts.
    launches = 0;
  }
  uvo::detail::set0(uvo::setting::LastVersionCode::id, "", version);
  uvo::set<uvo::setting::LaunchesSinceVersion>(launches + 1);
}

bool AppRateManager::canShow() const {
  // Only reports the early call; the stored values are still evaluated.
  if (!initialized_) platform::reportAssertion(PLATFORM_HERE);
  return isRatePromptDue(uvo::get<uvo::setting::AppRateAnswer>(), uvo::get<uvo::setting::LaunchesSinceVersion>(),
                         nowInSeconds(), uvo::get<uvo::setting::VersionFirstSeenTime>());
}

bool AppRateManager::tryShow() {
  if (!canShow()) return false;
  AppRateDialog* dialog = AppRateDialog::openNode();
  if (dialog == nullptr) return false;
  dialog->show(uvo::dialog::Dialog::TopLevel);
  return true;
}

void AppRateManager::setRate(uvo::AppRate rate) {
  uvo::set<uvo::setting::AppRateAnswer>(rate);
  // RemindLater moves the reference time to now, so the longer wait runs from this answer.
  if (rate == uvo::AppRate::Rated)
    openUrl();
  else if (rate == uvo::AppRate::RemindLater)
    uvo::set<uvo::setting::VersionFirstSeenTime>(nowInSeconds());
  else
    PlatformAgent::getInstance().sendFeedback("Vesko");
}

void AppRateManager::openUrl() const { openStorePage(storeAppUrl()); }

}  // namespace vesko
