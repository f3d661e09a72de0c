/*
 * Builds a headless table for tests, with helpers that drive and observe it. SetUp() prepares the
 * stage, in-memory settings and a seed counter for deals; openTable() then creates and runs the
 * scene, and finishDeal() or openQuietTable() brings it to a known point. The controller, event
 * queue, seed source and screens are shared state outside the fixture, so SetUp() and TearDown()
 * reset them between tests. user() and ai() need an opened table, since they go through scene_.
 */
#include "tests/table/TableFixture.h"

#include "Classes/ResourcePaths.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/StateListenerList.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateEvents.h"

namespace vesko_test {

using namespace platform;
namespace ev = engine::core;

void useTableResources() {
  // The built sheets (sizes from the pictures' headers), again after a test emptied the
  // caches, and the table's scene files.
  vesko::useResourceFolder(VESKO_RESOURCES_DIR);
  FileLayer::getInstance().addSearchPath(VESKO_SOURCE_RESOURCES, true);
  vesko::loadSpriteSheets();
  // The table's buttons show texts of the string tables.
  vesko::LanguageSwitcher::getInstance()->initialize();
}

// Tries seeds 1 to 4999 in order, one seed driving both the deal and the random actions. A game
// not over after 2000 actions is passed over, like one that wanted() turns down.
engine::vesko::State finishedGame(const std::function<bool(const engine::vesko::State&)>& wanted) {
  for (std::uint64_t seed = 1; seed < 5000; ++seed) {
    engine::vesko::State state = engine::vesko::StateBuilder(seed).build();
    engine::vesko::seedRandomActionGenerator(seed);
    // If this already ends the game, the loop below applies no action and wanted() sees the state
    // as dealt.
    state.checkDealtInstantWins();
    for (int i = 0; i < 2000 && !state.isOver(); ++i) state.applyRandomAction();
    if (state.isOver() && wanted(state)) return state;
  }
  // Fails the test without stopping it, so the caller carries on with a default state.
  ADD_FAILURE() << "no such game";
  return {};
}

struct EventRecorder::Impl {
  ev::StateListenerList list;
};

EventRecorder::EventRecorder() : impl_(std::make_unique<Impl>()) {
  auto& l = impl_->list;
  const int first = ev::ListenerPriority::First;
  // The numbers are fixed per event type; a type with no listener here, such as a capture, leaves
  // no entry in ids.
  l.addListener<ev::NewGameListener>(
      [this](unsigned, unsigned, ev::HandArray, const ev::DeckVector&) { ids.push_back(0); }, first);
  l.addListener<ev::NextTurnPlayListener>(
      [this](unsigned, unsigned, const engine::vesko::CardCollection&) { ids.push_back(1); }, first);
  l.addListener<ev::NextTurnDrawListener>(
      [this](unsigned, unsigned, const engine::vesko::CardCollection&) { ids.push_back(2); }, first);
  l.addListener<ev::CardPlayedListener>([this](unsigned, unsigned, const engine::vesko::Card&,
                                               const engine::vesko::CardCollection&) { ids.push_back(6); },
                                        first);
  l.addListener<ev::CardDrawnListener>(
      [this](unsigned, unsigned, const engine::vesko::Card&, const ev::DeckVector&) { ids.push_back(7); }, first);
  // Points add up until a test zeroes them; seat must be 0 to 3 to fit the array.
  l.addListener<ev::PointsChangedListener>(
      [this](unsigned seat, unsigned, float p) {
        ids.push_back(10);
        points[seat] += p;
      },
      first);
  l.addListener<ev::GameOverListener>(
      [this] {
        ids.push_back(11);
        ++gameOvers;
      },
      first);
}

// Defined here, where Impl is complete, because unique_ptr needs that to delete it.
EventRecorder::~EventRecorder() = default;

MemorySettings::MemorySettings() : handler_(std::make_unique<uvo::DataHandler>(-1)) {
  // Values are filed under the decimal id followed by the key: id 11 with key "___0" becomes
  // "11___0".
  handler_->setSaveCallback([this](std::uint64_t id, const std::string& key, const std::string& text) {
    values_[std::to_string(id) + key] = text;
    ++writes_;
  });
  handler_->setLoadCallback([this](std::uint64_t id, const std::string& key, std::string& text) {
    const auto found = values_.find(std::to_string(id) + key);
    if (found != values_.end()) {
      text = found->second;
      return true;
    }
    // Reached when nothing was saved under this id and key. Id 11 gives "1000000" for "___0" and
    // "-1" for another key.
    switch (id) {
      case 11: text = key == "___0" ? "1000000" : "-1"; return true;
      case 17: text = "0.2"; return true;
      case 18:
      case 19: text = "0.25"; return true;
      case 20: text = "0.3"; return true;
      case 25: return false;  // no saved game
      default: text = "0"; return true;
    }
  });
}

MemorySettings::~MemorySettings() = default;

void TableFixture::SetUp() {
  renderer_ = buildStage(4.0f);
  useTableResources();
  settings_ = std::make_unique<MemorySettings>();
  // Both string tables, as the program loads them: the table's own texts come from them.
  vesko::LanguageSwitcher::getInstance()->clear();
  vesko::LanguageSwitcher::getInstance()->initialize();
  vesko::table::screens() = {};
  // With nextSeed_ at 7 the deals get 7, then 8. The lambda holds this, so TearDown() must clear
  // it before the fixture goes.
  vesko::table::dealSeedSource() = [this]() -> std::optional<std::uint64_t> { return nextSeed_++; };
  dispatcher().clearEvents({});
}

void TableFixture::TearDown() {
  clearStage();
  auto& manager = ev::ControllerManager::getInstance();
  manager.resetController();
  manager.getEventDispatcher()->clearEvents({});
  vesko::table::dealSeedSource() = {};
  // Goes last, so a setting written during the steps above still lands in memory.
  settings_.reset();
}

vesko::GameScene* TableFixture::openTable(bool continuing) {
  Scene* scene = vesko::GameScene::createScene(continuing);
  EXPECT_NE(scene, nullptr);
  if (!scene) return nullptr;
  scene_ = dynamic_cast<vesko::GameScene*>(scene->getChildren().front());
  runScene(scene);
  return scene_;
}

void TableFixture::finishDeal() {
  runFor(vesko::Table::kDealtCards * vesko::Table::kDealStep + vesko::Table::kDealTail + 0.1f);
}

void TableFixture::openQuietTable() {
  ASSERT_NE(openTable(), nullptr);
  finishDeal();
  // Pausing comes before the two seconds that let animations end, and the queue is cleared last to
  // drop what those seconds added.
  controller()->pause();
  runFor(2);
  dispatcher().clearEvents({});
}

ev::EventDispatcher& TableFixture::dispatcher() { return *ev::ControllerManager::getInstance().getEventDispatcher(); }

vesko::UserPlayer* TableFixture::user() const { return dynamic_cast<vesko::UserPlayer*>(table()->getPlayer(0)); }
vesko::AiPlayer* TableFixture::ai(unsigned seat) const {
  return dynamic_cast<vesko::AiPlayer*>(table()->getPlayer(seat));
}
engine::vesko::Controller* TableFixture::controller() const { return vesko::table::currentController(); }
const engine::vesko::State* TableFixture::state() const {
  return controller() ? controller()->getCurrentState() : nullptr;
}

}  // namespace vesko_test
