/*
 * Runs the game's start-up over a folder with a chosen saved-data file and reports whether the
 * home scene appeared. startToHome writes the file and hands over to startToHomeOverFolder, which
 * resets the shared singletons, builds the application, steps the director and takes everything
 * down again. The resets at both ends matter because the singletons outlive a run, so leftovers of
 * one run would reach the next.
 */
#include "tests/fuzz/StartUpHarness.h"

#include <filesystem>
#include <fstream>

#include "game/PhoneStandins.h"
#include <memory>

#include "Classes/GameApplication.h"
#include "Classes/WallClock.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/SaveFile.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/services/Config.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "uvo/dialog/DialogManager.h"

namespace vesko_test {

namespace fs = std::filesystem;

std::string encipher(std::string_view json) {
  // Sets the key first, so that the text can be enciphered before any start-up has run.
  platform::FileLayer::getInstance().setSaveKey(platform::build::saveKey());
  return platform::FileLayer::getInstance().encryptSaveText(json);
}

bool startToHome(const std::string& folder, std::string_view fileBytes, const AtHome& atHome, int maxFrames) {
  std::error_code error;
  fs::remove_all(folder, error);
  fs::create_directories(folder, error);
  // No separator is put between folder and name, so callers pass the folder with its trailing
  // slash. The temporary stream closes at the end of the statement, so the file is complete before
  // the game reads it.
  std::ofstream(folder + vesko::SaveFile::kFileName, std::ios::binary)
      .write(fileBytes.data(), static_cast<std::streamsize>(fileBytes.size()));
  return startToHomeOverFolder(folder, atHome, maxFrames);
}

bool startToHomeOverFolder(const std::string& folder, const AtHome& atHome, int maxFrames) {
  platform::Director* director = platform::Director::getInstance();
  director->reset();
  director->setClock(std::make_shared<platform::VirtualClock>());
  platform::FileLayer::getInstance().setResourceRoot(VESKO_RESOURCES_DIR);
  // A fixed wall time, next to the virtual frame clock, keeps two runs over the same file from
  // differing with the time of day.
  vesko::setWallClock([] { return std::int64_t{1766000000}; });
  vesko::ServiceLocator::reset();
  vesko::Config::getInstance().resetForTesting();
  vesko::AppRateManager::getInstance().resetForTesting();

  bool home = false;
  {
    // Declared before the application, which is given a pointer to it, and therefore destroyed
    // after it.
    vesko::Preferences preferences(folder);
    vesko::GameApplication application;
    application.setPreferences(&preferences);
    game::installPhoneStandins();  // as the desktop program does
    if (application.applicationDidFinishLaunching()) {
      // Stops at the first frame that shows home. With the default of 600 frames it gives up after
      // ten simulated seconds.
      for (int frame = 0; frame < maxFrames && !home; ++frame) {
        director->mainLoopStep(1.0f / 60.0f);
        home = vesko::HomeScene::isShowing();
      }
    }
    // The hook runs inside this block because the preferences and the application still exist
    // here. An empty hook is skipped, since calling an empty std::function throws.
    if (home && atHome) atHome();
    director->reset();
    uvo::dialog::DialogManager::destroyInstance();
    engine::core::ControllerManager::getInstance().resetController();
    vesko::AdsManager::getInstance().setProviders(nullptr, nullptr);
  }
  platform::SpriteFrameCache::getInstance().removeAll();
  platform::TextureCache::getInstance().removeAllTextures();
  platform::AutoreleasePool::getInstance().clear();
  vesko::setWallClock({});
  return home;
}

}  // namespace vesko_test
