/*
 * Holds the process-wide configuration: fixed build values, facts asked from the Java activity,
 * and the last remote record. onUpdate parses a record and replaces the stored values, which the
 * getters and the two readiness queries then read.
 */
#include "Classes/services/Config.h"

#include "platform/jni/JavaBridge.h"
#include "uvo/utils/JSONUtils.h"

namespace vesko {
namespace {

// The application's activity on the Java side, which answers the build facts.
constexpr char kAppActivityClass[] = "com/dormek/vesko/AppActivity";

// Nothing is stored, so each call goes to Java again.
std::string appActivityFact(const char* method) {
  return platform::JavaBridge::getInstance().callStaticStringMethod(kAppActivityClass, method);
}

const platform::Value& member(const platform::ValueMap& map, const char* name) {
  auto found = map.find(name);
  return found == map.end() ? platform::Value::Null : found->second;
}

// An unknown id is not ready. The map is not const because the check records newly found image
// files in the event.
bool isReady(std::map<int, AppEvent>& events, int id) {
  auto found = events.find(id);
  return found != events.end() && found->second.iSReadyForShow();
}

}  // namespace

Config& Config::getInstance() {
  static Config* config = new Config();  // lives as long as the process
  return *config;
}

void Config::initial() {
  // versionCode_ is separate from appVersion_.versionCode, which onUpdate fills.
  partner_ = "dormek";
  versionCode_ = "1.0";
}

// Assigns over the existing object, so references from getInstance stay valid.
void Config::resetForTesting() { *this = Config(); }

std::string Config::getBundleId() { return appActivityFact("getBundleId"); }
std::string Config::getBuildCode() { return appActivityFact("getBuildCode"); }
std::string Config::getUDID() { return appActivityFact("getUDID"); }
std::string Config::getDeviceName() { return appActivityFact("getDeviceName"); }

platform::Size Config::getDesignResolution() const { return platform::Size(480, 320); }

void Config::onUpdate(const std::string& text) {
  const platform::Value record = uvo::JSONUtils::gI()->valueFromString(text);
  if (record.getType() != platform::Value::Type::Map) return;
  const platform::ValueMap& map = record.asValueMap();
  // The checks up to here come before the first write, so a rejected record leaves the old state
  // whole.
  if (map.count("Code") == 0) return;
  apiStatusCode_ = member(map, "Code").asInt();
  apiMessage_ = member(map, "Message").asString();
  apiUrl_ = member(map, "Url").asString();

  const platform::Value& info = member(map, "Info");
  // Without an "Info" map the status, message and URL are already replaced, but the earlier
  // version data and events stay.
  if (info.getType() != platform::Value::Type::Map) return;
  const platform::ValueMap& infoMap = info.asValueMap();
  appVersion_.versionCode = member(infoMap, "VersionCode").asString();
  appVersion_.mustUpdate = member(infoMap, "MustUpdate").asBool();
  appVersion_.updateUrl = member(infoMap, "UpdateUrl").asString();
  // Each list replaces the old one whole: events absent from the new record disappear, and a
  // missing list leaves none.
  appVersion_.events = parseAppEvents(member(infoMap, "Events"));
  appVersion_.promotions = parseAppEvents(member(infoMap, "Promotes"));
}

bool Config::isAppEventReady(int id) { return isReady(appVersion_.events, id); }
bool Config::isAppPromoteReady(int id) { return isReady(appVersion_.promotions, id); }

}  // namespace vesko
