#pragma once

#include <string>

#include "Classes/services/AppVersion.h"
#include "platform/base/Geometry.h"

namespace vesko {

// Facts about the build (from the Java side's application activity, "" when a
// method is missing) and the last remote update record given to onUpdate.
// Nothing in the game fetches that record: until someone calls onUpdate the API
// URL is empty and every event query is false. Created on first use (thread-safe).
class Config {
 public:
  static Config& getInstance();

  static std::string getBundleId();
  static std::string getBuildCode();
  static std::string getUDID();
  static std::string getDeviceName();

  // 480 x 320 design points.
  platform::Size getDesignResolution() const;
  bool isDebugModeEnabled() const { return false; }

  const std::string& getPartner() const { return partner_; }
  const std::string& getVersionCode() const { return versionCode_; }
  AppVersion getAppVersion() const { return appVersion_; }
  int getApiStatusCode() const { return apiStatusCode_; }
  const std::string& getApiMessage() const { return apiMessage_; }
  const std::string& getApiUrl() const { return apiUrl_; }

  // Applies a record {"Code", "Message", "Url", "Info": {"VersionCode",
  // "MustUpdate", "UpdateUrl", "Events", "Promotes"}}. Text that is not a JSON
  // map, or a map without "Code", changes nothing.
  void onUpdate(const std::string& text);
  bool isAppEventReady(int id);
  bool isAppPromoteReady(int id);

  // Back to the state of a fresh process (tests).
  void resetForTesting();

 private:
  Config() { initial(); }
  void initial();

  std::string partner_;
  std::string versionCode_;
  AppVersion appVersion_;
  int apiStatusCode_ = 0;
  std::string apiMessage_;
  std::string apiUrl_;
};

}  // namespace vesko
