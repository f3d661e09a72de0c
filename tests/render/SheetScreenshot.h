#pragma once
// The stage of the screenshot tests: the game's 480 x 320 design on a real GL context
// with the built sprite sheets loaded and a flat background, drawn one frame at a time
// and read back. Each frame is also written to the test's data folder for a person to
// look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Classes/ResourcePaths.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteFrame.h"
#include "tests/render/GlTestHost.h"

namespace vesko_test {

class SheetScreenshot : public ::testing::Test {
 protected:
  // The flat colour under every screenshot, the layer SetUp puts at the back.
  static constexpr Rgba kBackground{20, 40, 60, 255};

  explicit SheetScreenshot(std::string shotFile) : shotFile_(std::move(shotFile)) {}

  void SetUp() override {
    host_ = makeStageHost();
    if (!host_) GTEST_FAIL();
    vesko::useResourceFolder(VESKO_RESOURCES_DIR);
    ASSERT_GE(vesko::loadSpriteSheets(), 1);
    scene_ = platform::Scene::create();
    scene_->addChild(platform::LayerColor::create(platform::Color4B(20, 40, 60, 255), 480, 320), -10);
  }
  // Nothing made on this context may outlive it into the next test's.
  void TearDown() override {
    platform::Director::getInstance()->reset();
    releaseContextObjects();
    host_.reset();
  }
  // The caches holding programs and textures of the context; a fixture whose code keeps
  // more of them adds its own.
  virtual void releaseContextObjects() {
    platform::ShaderCache::getInstance().removeAll();
    platform::SpriteFrameCache::getInstance().removeAll();
    platform::TextureCache::getInstance().removeAllTextures();
  }

  platform::Image draw() { return draw(shotFile_); }
  platform::Image draw(const std::string& file) {
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(scene_);
    director->mainLoopStep(1.0f / 60);
    platform::Image image;
    EXPECT_TRUE(host_->renderer().readPixels(nullptr, image));
    if (const char* folder = std::getenv("VESKO_DATA_DIR")) {
      std::filesystem::create_directories(folder);
      host_->saveScreenshot(std::string(folder) + "/" + file);
    }
    return image;
  }
  // The pixel under a design point.
  Rgba at(const platform::Image& image, platform::Vec2 designPoint) {
    const platform::Vec2 p = platform::Director::getInstance()->getView()->designToFrame(designPoint);
    return pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<platform::desktop::DesktopHost> host_;
  platform::Scene* scene_ = nullptr;

 private:
  std::string shotFile_;
};

}  // namespace vesko_test
