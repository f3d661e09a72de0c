#pragma once
// A headless game table for tests: the stage (tests/support/Stage.h: frames, touches)
// at the sheets' content scale, the table's scene files, settings forgotten, and deals
// replayed from seeds.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/core/EventDispatcher.h"
#include "engine/vesko/Controller.h"
#include "platform/Platform.h"
#include "uvo/data/DataHandler.h"
#include "platform/files/FileLayer.h"
#include "platform/reader/SceneReader.h"
#include "tests/support/Stage.h"

namespace vesko_test {

// Points the file layer at the table's scene files and loads the sheets it misses.
void useTableResources();

// A finished game played out at random from a deal: the first seed whose end matches
// (a failed expectation and an empty state when none of the first 5000 does).
engine::vesko::State finishedGame(const std::function<bool(const engine::vesko::State&)>& wanted);

// The event ids delivered to the table, in delivery order.
class EventRecorder {
 public:
  EventRecorder();
  ~EventRecorder();
  std::vector<unsigned> ids;
  // Points of each seat's PointsChangedEvents.
  float points[4] = {0, 0, 0, 0};
  int gameOvers = 0;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Settings kept in memory for one test, answering before any other handler, with the
// values the game starts with for ids never written.
class MemorySettings {
 public:
  MemorySettings();
  ~MemorySettings();
  std::size_t writes() const { return writes_; }

 private:
  std::unique_ptr<uvo::DataHandler> handler_;
  std::map<std::string, std::string> values_;
  std::size_t writes_ = 0;
};

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the game scene and runs it; the deal starts at once (no transition).
  vesko::GameScene* openTable(bool continuing = false);
  // Runs the deal animation out and lets the controller announce the first turn.
  void finishDeal();
  // A dealt table standing still: the controller paused, every animation over, the queue empty.
  void openQuietTable();
  // The queue the controller fills and the table drains.
  static engine::core::EventDispatcher& dispatcher();

  vesko::Table* table() const { return scene_->getTable(); }
  vesko::UserPlayer* user() const;
  vesko::AiPlayer* ai(unsigned seat) const;
  engine::vesko::Controller* controller() const;
  const engine::vesko::State* state() const;

  std::unique_ptr<MemorySettings> settings_;
  std::shared_ptr<platform::NullRenderer> renderer_;
  vesko::GameScene* scene_ = nullptr;
  std::uint64_t nextSeed_ = 1;
};

// For tests that bring events of their own to a dealt table standing still.
class QuietTableFixture : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    openQuietTable();
  }
};

}  // namespace vesko_test
