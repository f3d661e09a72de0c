// The table on a real GL context: the deal, a play turn of the user with its buttons,
// and the end of the game with the badges. Each picture is checked where the layout
// puts cards, text and buttons, and saved as table-*.png in the build folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "tests/render/GlTestHost.h"
#include "platform/render/ShaderProgram.h"
#include "uvo/shaders/ShaderManager.h"
#include "game/ScriptedUser.h"
#include "tests/table-render/GlTableFixture.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;

class TableScreenshot : public GlTableFixture {
 protected:
  TableScreenshot() : GlTableFixture(3) {}
  void SetUp() override {
    GlTableFixture::SetUp();
    if (HasFatalFailure()) return;
    Scene* scene = vesko::GameScene::createScene(false);
    ASSERT_NE(scene, nullptr);
    scene_ = dynamic_cast<vesko::GameScene*>(scene->getChildren().front());
    runScene(scene);
  }
  Image shoot(const std::string& name) {
    step(1.0f / 60);
    Image image;
    EXPECT_TRUE(host_->renderer().readPixels(nullptr, image));
    host_->saveScreenshot(std::string(VESKO_SCREENSHOT_DIR "/") + name);
    return image;
  }
  vesko_test::Rgba at(const Image& image, Vec2 design) {
    const Vec2 p = Director::getInstance()->getView()->designToFrame(design);
    return vesko_test::pixel(image, static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Pixels in a design rectangle that differ from the felt: something is drawn there.
  int drawnPixels(const Image& image, Rect design) {
    int count = 0;
    for (float y = design.getMinY(); y < design.getMaxY(); y += 2)
      for (float x = design.getMinX(); x < design.getMaxX(); x += 2) {
        const auto p = at(image, {x, y});
        const bool felt = std::abs(p.r - p.b) < 30 && p.g > p.r + 30;
        count += !felt;
      }
    return count;
  }
};

TEST_F(TableScreenshot, DealMidGameAndGameOver) {
  // Mid-deal: cards in flight between the deck and the seats.
  for (int i = 0; i < 60; ++i) step(1.0f / 60);
  const Image deal = shoot("table-deal.png");
  EXPECT_GT(drawnPixels(deal, Rect(200, 140, 80, 60)), 20) << "the deck in the middle";

  // The user's first play turn: the hand sorted at the bottom, the play button shown.
  game::ScriptedUser person([this](Vec2 p) { tap(p); });
  int frames = 0;
  while (!(user()->getPlayButton()->isVisible() && !scene_->isHoldingBack()) && frames++ < 4000) step(1.0f / 30);
  ASSERT_TRUE(user()->getPlayButton()->isVisible());
  person.act(user());  // selects a card: it rises and the button lights up
  for (int i = 0; i < 20; ++i) step(1.0f / 60);
  const Image mid = shoot("table-midgame.png");
  EXPECT_GT(drawnPixels(mid, Rect(20, 15, 440, 50)), 400) << "the hand at the bottom";
  const Vec2 play = game::ScriptedUser::centreOf(user()->getPlayButton());
  const auto face = at(mid, play + Vec2(-20, 0));
  EXPECT_TRUE(vesko_test::near(face, {46, 150, 96, 255}, 40)) << "the play button";

  // Play the game out and look at the end.
  auto* events = engine::core::ControllerManager::getInstance().getEventDispatcher().get();
  frames = 0;
  while (!(scene_->getContinueButton()->isVisible() || scene_->getGameOverButton()->isVisible()) && frames++ < 300000) {
    person.act(user());
    step(1.0f / 30);
  }
  ASSERT_TRUE(scene_->getContinueButton()->isVisible()) << events->getEventCount();
  for (int i = 0; i < 90; ++i) step(1.0f / 60);
  const Image end = shoot("table-gameover.png");
  EXPECT_GT(drawnPixels(end, Rect(200, 140, 80, 20)), 50) << "the continue button";
}

}  // namespace
}  // namespace vesko_test
