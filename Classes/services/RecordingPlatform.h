/*
 * Answers device questions from public fields and logs only the actions, so questions leave no
 * trace in the journal. Once installed, the object belongs to PlatformAgent; a test that wants to
 * change the answers later must keep a raw pointer, valid until the backend is replaced.
 */
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceJournal.h"

namespace vesko {

// The platform twin for tests: answers what the test sets and writes every
// action to the journal ("platform.exitApplication", "platform.sendFeedback|text").
class RecordingPlatform : public PlatformBackend {
 public:
  explicit RecordingPlatform(std::shared_ptr<ServiceJournal> journal) : journal_(std::move(journal)) {}

  // Returned as set, without the plug-in backend's fallback to 1, so keep it above 0:
  // convertPixelToDp divides by it.
  float dipScale = 1.0f;
  std::string versionCode = "1";
  std::string versionName = "1.0";
  std::set<std::string> installed;

  float getDipScale() override { return dipScale; }
  std::string getVersionCode() override { return versionCode; }
  std::string getVersionName() override { return versionName; }
  void exitApplication() override { record("exitApplication", {}); }
  void sendFeedback(const std::string& text) override { record("sendFeedback", {text}); }
  bool isAppInstalled(const std::string& package) override { return installed.count(package) != 0; }
  bool openApplication(const std::string& package) override {
    // Written before the lookup, so a request for a package that is not installed is still logged
    // while the caller gets false.
    record("openApplication", {package});
    return installed.count(package) != 0;
  }

 private:
  void record(const std::string& call, const std::vector<std::string>& arguments) {
    if (journal_) journal_->add(journalLine("platform." + call, arguments));
  }
  std::shared_ptr<ServiceJournal> journal_;
};

}  // namespace vesko
