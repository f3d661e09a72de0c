#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ResourcePaths.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/services/RecordingAnalytics.h"
#include "Classes/services/RecordingAudio.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/Platform.h"
#include "tests/app/PreferencesFixture.h"
#include "tests/support/Stage.h"
#include "uvo/dialog/Dialog.h"
#include "uvo/dialog/DialogManager.h"
#include "uvo/shaders/ShaderManager.h"

namespace vesko_test {

// What a screen test stands on: the stage (tests/support/Stage.h) with a running scene,
// the built resources with the game's search paths, both string tables, a
// Preferences of its own, and recording audio and analytics writing to `journal_`.
class ScreenFixture : public PreferencesFixture {
 protected:
  void SetUp() override {
    PreferencesFixture::SetUp();
    vesko::useResourceFolder(VESKO_RESOURCES_DIR);
    vesko::loadSpriteSheets();
    vesko::LanguageSwitcher::getInstance()->clear();
    vesko::LanguageSwitcher::getInstance()->initialize();
    vesko::Services services;
    services.audio = std::make_unique<vesko::RecordingAudio>(journal_);
    services.analytics.push_back(std::make_unique<vesko::RecordingAnalytics>(journal_));
    vesko::ServiceLocator::install(std::move(services));
    freshStage();
  }
  void TearDown() override {
    uvo::dialog::DialogManager::destroyInstance();
    clearStage();
    platform::AutoreleasePool::getInstance().clear();
    // The process-wide program cache keeps what the toolkit's widgets built; each
    // test leaves it empty, as it found it.
    uvo::ShaderManager::destroyInstance();
    platform::ShaderCache::getInstance().removeAll();
    vesko::ServiceLocator::reset();
    vesko::LanguageSwitcher::getInstance()->clear();
    PreferencesFixture::TearDown();
  }

  // A new director state with an empty running scene.
  void freshStage() {
    uvo::dialog::DialogManager::destroyInstance();
    platform::Director::getInstance()->reset();
    platform::AutoreleasePool::getInstance().clear();
    buildStage();
    scene_ = platform::Scene::create();
    runScene(scene_);
  }

  // Shows a screen as its kind wants: a dialog on the dialog stack, a scene as the
  // running scene, a node on the running scene.
  void showScreen(vesko::ScreenEntry::Kind kind, platform::Node* node) {
    switch (kind) {
      case vesko::ScreenEntry::Kind::Dialog: static_cast<uvo::dialog::Dialog*>(node)->show(); break;
      case vesko::ScreenEntry::Kind::Scene:
        platform::Director::getInstance()->replaceScene(static_cast<platform::Scene*>(node));
        break;
      case vesko::ScreenEntry::Kind::Node: scene_->addChild(node); break;
    }
  }

  // Enough frames for any showing or hiding transition to end.
  void settle() {
    for (int i = 0; i < 40; ++i) step(0.05f);
  }

  std::shared_ptr<vesko::ServiceJournal> journal_ = std::make_shared<vesko::ServiceJournal>();
  platform::Scene* scene_ = nullptr;
};

}  // namespace vesko_test
