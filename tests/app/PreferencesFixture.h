#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/components/Preferences.h"
#include "Classes/components/SaveFile.h"
#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "tests/platform-services/TempFolder.h"

namespace vesko_test {

// A Preferences of its own, registered as the store's persistent handler, over a
// fresh folder; restart() replaces it with a new one over the same folder, as a
// new process would.
class PreferencesFixture : public testing::Test {
 protected:
  void SetUp() override {
    platform::FileLayer::getInstance().setSaveKey(platform::build::saveKey());
    start();
  }
  void TearDown() override { preferences_.reset(); }

  void start() {
    preferences_ = std::make_unique<vesko::Preferences>(folder_.path());
    preferences_->setClock([this] { return now_; });
    preferences_->initialize();
  }
  void restart() {
    preferences_.reset();
    start();
  }

  std::string filePath() const { return folder_.path() + vesko::SaveFile::kFileName; }
  // The file's JSON text, deciphered; "" when there is no file.
  std::string fileText() const {
    return platform::FileLayer::getInstance().decryptSaveText(
        platform::FileLayer::getInstance().getStringFromFile(filePath()));
  }
  void writeFileText(const std::string& raw) const {
    platform::FileLayer::getInstance().writeStringToFile(raw, filePath());
  }
  void writeJson(const std::string& json) const {
    writeFileText(platform::FileLayer::getInstance().encryptSaveText(json));
  }

  TempFolder folder_;
  long long now_ = 1700000000;
  std::unique_ptr<vesko::Preferences> preferences_;
};

}  // namespace vesko_test
