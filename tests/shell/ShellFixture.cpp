/*
 * Runs the whole game inside a test and gives the test a person's hands: it starts and ends runs,
 * taps nodes, presses the back key and deals with advertisements. start() builds the application
 * over the test's own data folder, and stop() takes it apart in a fixed order, so a test can chain
 * runs that share stored settings. now_ feeds the game's wall clock, while the director runs on a
 * separate virtual clock that moves with the frames. The advertisement helpers find the overlay on
 * the running scene, close it, and wait for the networks' threads before running the frames that
 * deliver their results.
 */
#include "tests/shell/ShellFixture.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "Classes/WallClock.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/services/Config.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/RecordingAnalytics.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "game/PhoneStandins.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/files/FileLayer.h"
#include "platform/plugins/PluginManager.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/data/SettingKeys.h"
#include "standins/ads/AdOverlay.h"
#include "standins/ads/SimulatedAdsPlugin.h"
#include "uvo/dialog/DialogManager.h"

namespace vesko_test {

namespace fs = std::filesystem;

// The folder carries the current test's name and is wiped first, so nothing stored by an earlier
// test or an earlier execution of this one is read.
void ShellFixture::SetUp() {
  const char* folder = std::getenv("VESKO_DATA_DIR");
  ASSERT_NE(folder, nullptr);
  dataFolder_ = std::string(folder) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
  fs::remove_all(dataFolder_);
  fs::create_directories(dataFolder_);
  // The lambda reads now_ at each call, so a test moves the game's time by assigning to it. It
  // captures this, which is why TearDown replaces it before the fixture is gone.
  vesko::setWallClock([this] { return now_; });
}

void ShellFixture::TearDown() {
  // The run ends first, while the clock it may still ask is in place.
  stop();
  vesko::setWallClock({});
  vesko::table::dealSeedSource() = {};
}

void ShellFixture::start(const vesko::GameOptions& options) {
  // Does nothing when no run is active, so a test may call start() twice in a row and get a clean
  // restart.
  stop();
  platform::Director* director = platform::Director::getInstance();
  director->reset();
  beforeStartUp();
  // Set after the reset and the hook, so the run starts on a fresh virtual clock whatever those
  // two did.
  director->setClock(std::make_shared<platform::VirtualClock>());
  platform::FileLayer::getInstance().setResourceRoot(VESKO_RESOURCES_DIR);
  vesko::ServiceLocator::reset();
  vesko::Config::getInstance().resetForTesting();
  vesko::AppRateManager::getInstance().resetForTesting();
  auto agent = std::make_unique<vesko::RecordingPlatform>(journal_);
  // Copied here, so a test has to change versionCode_ before start() for the run to see it.
  agent->versionCode = versionCode_;
  // Taken before the move below; afterwards the agent holds the object and this is only a view of
  // it.
  platform_ = agent.get();
  vesko::PlatformAgent::getInstance().setBackend(std::move(agent));
  director->setOpenUrlHook([this](const std::string& url) {
    openedUrls_.push_back(url);
    return true;
  });
  // Opened anew over the same folder at each start, which is how a later run finds the settings of
  // the one before.
  preferences_ = std::make_unique<vesko::Preferences>(dataFolder_);
  application_ = std::make_unique<vesko::GameApplication>();
  application_->setRunOptions(options);
  application_->setPreferences(preferences_.get());
  // The shipped networks, loading at once; what is shown waits for the test's taps.
  standins::SimulatedAdsPlugin::setDefaultSimulation(
      standins::AdSimulation::instant(standins::AdSimulation::Outcome::AskUser));
  game::installPhoneStandins();
  ASSERT_TRUE(application_->applicationDidFinishLaunching());
  // Analytics and sounds go to the journal too.
  vesko::ServiceLocator::registerAnalytics(std::make_unique<vesko::RecordingAnalytics>(journal_));
  running_ = true;
}

// Undoes start() in dependency order. The scenes go first, then the dialogs and the providers, and
// the application before the preferences, since it was handed a plain pointer to them.
void ShellFixture::stop() {
  if (!running_) return;
  running_ = false;
  platform::Director::getInstance()->reset();
  uvo::dialog::DialogManager::destroyInstance();
  engine::core::ControllerManager::getInstance().resetController();
  vesko::AdsManager::getInstance().setProviders(nullptr, nullptr);
  standins::SimulatedAdsPlugin::setDefaultSimulation(standins::AdSimulation{});
  vesko::PlatformAgent::getInstance().setBackend(nullptr);
  // The line above gave up the backend this pointer looked at.
  platform_ = nullptr;
  application_.reset();
  preferences_.reset();
  // The next run loads its pictures afresh, while the backend that made them is alive
  // (a window host takes its GL context with it).
  platform::SpriteFrameCache::getInstance().removeAll();
  platform::TextureCache::getInstance().removeAllTextures();
  afterStop();
}

bool ShellFixture::startToHome(const vesko::GameOptions& options) {
  start(options);
  return runUntil([] { return vesko::HomeScene::isShowing(); }, 600);
}

bool ShellFixture::press(const platform::Node* node) {
  if (node == nullptr) return false;
  // A visible button under a hidden parent cannot be tapped by a person, so the whole chain up to
  // the root has to be visible.
  for (const platform::Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  const platform::Size size = node->getContentSize();
  // The centre is taken in the node's own space and then converted, so a 100 by 40 button is
  // tapped at (50, 20) of its own area wherever its parents place it. True means the tap was sent,
  // not that anything reacted.
  tap(node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2)));
  return true;
}

bool ShellFixture::pressAndSettle(const platform::Node* node) {
  const bool pressed = press(node);
  runFor(0.2f);
  return pressed;
}

void ShellFixture::backKey() {
  pressBack();
  runFor(0.2f);
}

uvo::dialog::Dialog* ShellFixture::topDialog() const {
  return uvo::dialog::DialogManager::getInstance()->getTopDialog();
}

std::int64_t ShellFixture::balance() const { return uvo::get<uvo::setting::Balance>(std::uint64_t{0}); }

namespace {

constexpr const char* kNetworks[] = {"AdsAdmob", "AdsUnity", "AdsColony"};

// Null when the plugin is not loaded or is not a simulated one; the callers check for it.
standins::SimulatedAdsPlugin* network(const char* name) {
  return dynamic_cast<standins::SimulatedAdsPlugin*>(platform::PluginManager::getInstance().getPlugin(name));
}

}  // namespace

standins::AdOverlay* ShellFixture::adOverlay() const {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  // Looks at the scene's direct children and skips an overlay that has closed but is still
  // attached.
  for (platform::Node* child : scene->getChildren())
    if (auto* overlay = dynamic_cast<standins::AdOverlay*>(child); overlay && !overlay->isClosed()) return overlay;
  return nullptr;
}

bool ShellFixture::watchAd() {
  standins::AdOverlay* overlay = adOverlay();
  if (overlay == nullptr) return false;
  // The countdown runs in the frames' time, whatever dialog lies beneath.
  for (int frame = 0; frame < 60 * 30 && !overlay->getCountdown().isOver(); ++frame) step();
  if (!overlay->getCountdown().isOver()) return false;
  return closeAdEarly();
}

bool ShellFixture::closeAdEarly() {
  standins::AdOverlay* overlay = adOverlay();
  if (overlay == nullptr || !press(overlay->getCloseLabel())) return false;
  // Compares with the pointer taken before the tap, so a different overlay would count as this one
  // having closed.
  if (adOverlay() == overlay) return false;  // the tap did not close it
  return settleAds();
}

bool ShellFixture::backOnAd() {
  standins::AdOverlay* overlay = adOverlay();
  if (overlay == nullptr) return false;
  pressBack();
  if (adOverlay() == overlay) return false;
  return settleAds();
}

bool ShellFixture::settleAds() {
  // Real time, not the director's: the networks answer from their own threads, which the virtual
  // clock does not drive. The ten seconds are shared by all the networks.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (const char* name : kNetworks) {
    standins::SimulatedAdsPlugin* plugin = network(name);
    while (plugin && plugin->undeliveredResultCount() > 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
  }
  runFor(0.5f);  // delivers the results, then the dialogs' transitions
  return true;
}

void ShellFixture::setVideosAvailable(bool available) {
  for (const char* name : kNetworks) {
    if (standins::SimulatedAdsPlugin* plugin = network(name)) {
      // Starts from the current simulation and changes the availability alone, so instant loading
      // and the wait for the test's taps stay as start() set them.
      standins::AdSimulation simulation = plugin->getSimulation();
      simulation.availability = available ? standins::AdSimulation::Availability::Simulated
                                          : standins::AdSimulation::Availability::NeverReady;
      plugin->setSimulation(simulation);
    }
  }
}

namespace {

void collectTexts(const platform::Node* node, std::vector<std::string>& out) {
  // A hidden node cuts off its whole subtree, so texts of closed panels are left out.
  if (!node->isVisible()) return;
  if (auto* text = dynamic_cast<const platform::ui::Text*>(node)) {
    if (!text->getString().empty()) out.push_back(text->getString());
  } else if (auto* button = dynamic_cast<const platform::ui::Button*>(node)) {
    if (!button->getTitleText().empty()) out.push_back(button->getTitleText());
  } else if (auto* label = dynamic_cast<const platform::Label*>(node)) {
    if (!label->getString().empty()) out.push_back(label->getString());
  }
  for (const platform::Node* child : node->getChildren()) collectTexts(child, out);
}

}  // namespace

vesko::GameScene* gameScene() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  // During a fade the running scene is the transition itself, so callers can poll this until the
  // table has really arrived.
  if (scene == nullptr || dynamic_cast<platform::TransitionScene*>(scene)) return nullptr;
  for (platform::Node* child : scene->getChildren())
    if (auto* game = dynamic_cast<vesko::GameScene*>(child)) return game;
  return nullptr;
}

std::vector<std::string> visibleTexts(const platform::Node* node) {
  std::vector<std::string> texts;
  if (node) collectTexts(node, texts);
  return texts;
}

}  // namespace vesko_test
