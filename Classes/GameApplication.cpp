#include "Classes/GameApplication.h"

#include <chrono>
#include <string>
#include <vector>

#include "Classes/ResourceCheck.h"
#include "Classes/ResourcePaths.h"
#include "Classes/RunOverrides.h"
#include "Classes/TableScreens.h"
#include "Classes/WallClock.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/DamagedDataNotice.h"
#include "Classes/components/SavingNotice.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/launch-scene/LaunchScene.h"
#include "Classes/services/Config.h"
#include "Classes/services/ServiceLocator.h"
#include "Classes/services/ShippedServices.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/director/View.h"
#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {
namespace {

GameApplication*& instance() {
  static GameApplication* application = nullptr;
  return application;
}

}  // namespace

GameApplication::GameApplication() { instance() = this; }

GameApplication::~GameApplication() {
  if (instance() == this) instance() = nullptr;
}

GameApplication* GameApplication::getInstance() { return instance(); }

void GameApplication::setRunOptions(const GameOptions& options) { options_ = options; }

const std::vector<const char*>& GameApplication::preloadedEffects() {
  static const std::vector<const char*> effects{"action.mp3",     "button_click.mp3", "card_captured.mp3",
                                                "card_drawn.mp3", "card_played.mp3",  "card_shuffle.mp3",
                                                "chia_bai.mp3",   "lose.mp3",         "win.mp3"};
  return effects;
}

int GameApplication::loadSpriteSheets() {
  // The welcome picture (a JPEG) decodes on a thread of its own meanwhile. Each sheet's
  // texture file (its property list names it) costs only its header here: the pixels
  // decode in the background and reach GL at their first draw, so home waits only for
  // the sheets it shows and the cards' sheet is made ready while home is up.
  platform::TextureCache::getInstance().prefetchImages({LaunchScene::kWelcomePicture});
  const int n = vesko::loadSpriteSheets();
  scheduleDeferredUploads();
  return n;
}

void GameApplication::scheduleDeferredUploads() {
  // The sheets home does not draw (the cards) reach GL once home is up, one per frame
  // and each only when its decode has finished, so neither home's first frame nor the
  // table's waits for them. A backend that defers nothing needs no timer.
  static char timer;
  platform::TextureBackendProtocol& backend = platform::TextureCache::getInstance().getBackend();
  if (backend.uploadDeferred(0) == 0) return;
  platform::Director::getInstance()->getScheduler()->schedule(
      [](float) {
        if (!HomeScene::isShowing()) return;
        if (platform::TextureCache::getInstance().getBackend().uploadDeferred(1) == 0)
          platform::Director::getInstance()->getScheduler()->unschedule("deferred textures", &timer);
      },
      &timer, 0.0f, false, "deferred textures");
}

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point& mark) {
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
  mark = now;
  return ms;
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
  const auto begin = std::chrono::steady_clock::now();
  auto mark = begin;
  platform::FileLayer& files = platform::FileLayer::getInstance();
  files.setResourceKey(platform::build::resourceKey());
  files.setSaveKey(platform::build::saveKey());

  platform::Director* director = platform::Director::getInstance();
  const platform::Size design = Config::getInstance().getDesignResolution();
  if (director->getView() == nullptr) {
    // Headless runs: a window-sized view of twice the design size stands in for the window.
    director->setView(platform::View::create(platform::Size(design.width * 2, design.height * 2)));
  }
  director->setAnimationInterval(1.0 / 60.0);

  // The sheets' textures take the content scale when they are made. They come first
  // so their pixels decode on threads of their own while the rest starts.
  director->getView()->setDesignResolutionSize(design.width, design.height, platform::ResolutionPolicy::FixedHeight);
  director->setContentScaleFactor(4);
  useResourceLayout();
  // Without its screens, words or fonts the game would show a black window: say so.
  startUpError_ = findResourceProblem();
  if (!startUpError_.empty()) {
    platform::logWrite(platform::LogPriority::Error, platform::kLogTag, startUpError_);
    return false;
  }
  loadSpriteSheets();
  timings_.sheets = millisecondsSince(mark);

  Preferences& preferences = preferences_ ? *preferences_ : Preferences::getInstance();
  // The "now" defaults (rating and daily-reward dates) read the same clock as the screens.
  preferences.setClock([] { return static_cast<long long>(nowInSeconds()); });
  preferences.initialize();
  uvo::set<uvo::setting::LaunchCount>(uvo::get<uvo::setting::LaunchCount>() + 1);
  timings_.preferences = millisecondsSince(mark);
  AppRateManager::getInstance().initialize();
  // The providers of an earlier start unload their plug-ins before the new ones load theirs.
  AdsManager::getInstance().setProviders(nullptr, nullptr);
  ServiceLocator::install(shippedServices());

  timings_.services = millisecondsSince(mark);
  AudioInterface* audio = ServiceLocator::getAudio();
  for (const char* effect : preloadedEffects()) {
    platform::logPrint(platform::LogPriority::Info, platform::kLogTag, ">>> Preloading %s", effect);
    if (audio) audio->preloadSoundEffect(effect);
  }
  platform::logPrint(platform::LogPriority::Info, platform::kLogTag, ">>> Preloading %s", "background.mp3");
  if (audio) audio->preloadBackgroundMusic("background.mp3");

  timings_.sounds = millisecondsSince(mark);
  LanguageSwitcher::getInstance()->initialize();
  timings_.languages = millisecondsSince(mark);

  // The animation durations are the defaults of their rows in the setting table; the
  // player's music choice is kept like every other one.

  // The command line's choices last for this run and are never written.
  overrides_ = std::make_unique<RunOverrides>(options_.debug, options_.language);

  installTableScreens();
  LaunchScene::openScene();
  // A save that cannot reach the disk, or a second copy on the same folder, is told in
  // the window (from here on: the string tables are loaded).
  preferences.setSavingListener([](Preferences::Saving saving) { SavingNotice::getInstance().show(saving); });
  SavingNotice::getInstance().show(preferences.saving());
  // A damaged file kept aside while the settings were read is told at home.
  setDamagedDataCopy(preferences.keptAside());
  timings_.launchScene = millisecondsSince(mark);
  timings_.total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  platform::Director::getInstance()->stopAnimation();
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->pause();
}

void GameApplication::applicationWillEnterForeground() {
  platform::Director::getInstance()->startAnimation();
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->resume();
}

}  // namespace vesko
