#pragma once
// The table on a real GL context: the window stage (tests/render/GlTestHost.h), the
// table's resources, settings kept in memory, both string tables, deals replayed from
// a first seed on and the computer seats at difficulty 0. Nothing made on the context
// outlives the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "tests/render/GlTestHost.h"
#include "tests/table/TableFixture.h"
#include "uvo/shaders/ShaderManager.h"

namespace vesko_test {

class GlTableFixture : public ::testing::Test {
 protected:
  explicit GlTableFixture(std::uint64_t firstSeed) : firstSeed_(firstSeed) {}

  void SetUp() override {
    host_ = makeStageHost();
    if (!host_) GTEST_FAIL();
    useTableResources();
    settings_ = std::make_unique<MemorySettings>();
    vesko::LanguageSwitcher::getInstance()->clear();
    vesko::LanguageSwitcher::getInstance()->initialize();
    vesko::table::screens() = {};
    vesko::table::dealSeedSource() = [seed = firstSeed_]() mutable -> std::optional<std::uint64_t> { return seed++; };
    vesko::table::setDifficulty(0);
  }
  void TearDown() override {
    platform::Director::getInstance()->reset();
    engine::core::ControllerManager::getInstance().resetController();
    uvo::ShaderManager::destroyInstance();
    platform::ShaderCache::getInstance().removeAll();
    platform::SpriteFrameCache::getInstance().removeAll();
    platform::TextureCache::getInstance().removeAllTextures();
    host_.reset();
    vesko::table::dealSeedSource() = {};
  }

  vesko::UserPlayer* user() const { return dynamic_cast<vesko::UserPlayer*>(scene_->getTable()->getPlayer(0)); }

  std::unique_ptr<platform::desktop::DesktopHost> host_;
  std::unique_ptr<MemorySettings> settings_;
  vesko::GameScene* scene_ = nullptr;

 private:
  std::uint64_t firstSeed_;
};

}  // namespace vesko_test
