#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ResourcePaths.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/services/RecordingAnalytics.h"
#include "Classes/services/RecordingAudio.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/Platform.h"
#include "tests/app/PreferencesFixture.h"
#include "uvo/dialog/DialogManager.h"
#include "uvo/shaders/ShaderManager.h"

namespace vesko::test {

// What a screen test stands on: a 480 x 320 headless stage with a running scene,
// the built resources with the game's search paths, both string tables, a
// Preferences of its own, and recording audio and analytics writing to `journal_`.
class ScreenFixture : public PreferencesFixture {
 protected:
  void SetUp() override {
    PreferencesFixture::SetUp();
    useResourceFolder(VESKO_RESOURCES_DIR);
    loadBuiltSheets();
    LanguageSwitcher::getInstance()->clear();
    LanguageSwitcher::getInstance()->initialize();
    Services services;
    services.audio = std::make_unique<RecordingAudio>(journal_);
    services.analytics.push_back(std::make_unique<RecordingAnalytics>(journal_));
    ServiceLocator::install(std::move(services));
    freshStage();
  }
  void TearDown() override {
    uvo::dialog::DialogManager::destroyInstance();
    platform::Director::getInstance()->reset();
    platform::Director::getInstance()->setRenderer(nullptr);
    platform::AutoreleasePool::getInstance().clear();
    // The process-wide program cache keeps what the toolkit's widgets built; each
    // test leaves it empty, as it found it.
    uvo::ShaderManager::destroyInstance();
    platform::ShaderCache::getInstance().removeAll();
    ServiceLocator::reset();
    LanguageSwitcher::getInstance()->clear();
    PreferencesFixture::TearDown();
  }

  // The built sprite sheets, so scene files that name sheet frames find them.
  static void loadBuiltSheets() {
    platform::FileLayer& files = platform::FileLayer::getInstance();
    platform::TextureCache::getInstance().setPathResolver(
        [](const std::string& name) { return platform::FileLayer::getInstance().fullPathForFilename(name); });
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    frames.setPlistReader(
        [](const std::string& path) { return platform::FileLayer::getInstance().getValueMapFromFile(path); });
    for (int n = 0;; ++n) {
      const std::string sheet = "pack-" + std::to_string(n) + ".plist";
      if (files.fullPathForFilename(sheet).empty() || frames.isSheetLoaded(sheet)) break;
      frames.addSpriteFramesWithFile(sheet);  // the texture file its metadata names, as the game loads it
    }
  }

  // A new director state with an empty running scene.
  void freshStage() {
    uvo::dialog::DialogManager::destroyInstance();
    platform::Director* director = platform::Director::getInstance();
    director->reset();
    platform::AutoreleasePool::getInstance().clear();
    platform::View* view = platform::View::create({480.0f, 320.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, platform::ResolutionPolicy::ShowAll);
    director->setView(view);
    director->setContentScaleFactor(1.0f);
    director->setRenderer(std::make_shared<platform::NullRenderer>());
    scene_ = platform::Scene::create();
    director->runWithScene(scene_);
    step(0.0f);
  }

  void step(float dt) { platform::Director::getInstance()->mainLoopStep(dt); }
  // Enough frames for any showing or hiding transition to end.
  void settle() {
    for (int i = 0; i < 40; ++i) step(0.05f);
  }
  void keyBack() {
    platform::Director::getInstance()->getView()->handleKeyDown(platform::KeyCode::Back);
    platform::Director::getInstance()->getView()->handleKeyUp(platform::KeyCode::Back);
  }

  std::shared_ptr<ServiceJournal> journal_ = std::make_shared<ServiceJournal>();
  platform::Scene* scene_ = nullptr;
};

}  // namespace vesko::test
