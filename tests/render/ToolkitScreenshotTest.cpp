// The toolkit's programs on a real GL context: a disabled ButtonEx without a picture
// of its own is drawn grey by the recolouring program, and a render texture drawn
// through the horizontal and vertical blur passes comes out blurred. The frames are
// written to the test's data folder (toolkit-screenshot.png, toolkit-blur.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Classes/ResourcePaths.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "tests/render/GlTestHost.h"
#include "tests/render/SheetScreenshot.h"
#include "uvo/shaders/HsvShaders.h"
#include "uvo/shaders/ShaderManager.h"
#include "uvo/utils/ScreenCapture.h"
#include "uvo/widgets/ButtonEx.h"

namespace {

using vesko_test::near;
using vesko_test::Rgba;
namespace pf = platform;

constexpr Rgba kButtonFace{46, 150, 96, 255};  // middle of btn-default (tools/assets)

int grey(Rgba c) { return static_cast<int>(0.3086f * c.r + 0.6094f * c.g + 0.082f * c.b + 0.5f); }

class ToolkitScreenshot : public vesko_test::SheetScreenshot {
 protected:
  ToolkitScreenshot() : SheetScreenshot("toolkit-screenshot.png") {}

  void releaseContextObjects() override {
    uvo::ShaderManager::destroyInstance();
    SheetScreenshot::releaseContextObjects();
  }

  uvo::detail::ButtonEx* button(pf::Vec2 position) {
    auto* b = uvo::detail::ButtonEx::create("btn-default.png", "", "", pf::ui::Widget::TextureResType::Plist);
    b->setPosition(position);
    scene_->addChild(b);
    return b;
  }
};

TEST_F(ToolkitScreenshot, DisabledButtonIsGreyAndEnabledKeepsItsColour) {
  uvo::detail::ButtonEx* enabled = button({120, 160});
  uvo::detail::ButtonEx* disabled = button({300, 160});
  ASSERT_TRUE(enabled->isNormalLoaded());
  disabled->setEnabled(false);
  const pf::Image image = draw();
  EXPECT_TRUE(near(at(image, {120, 160}), kButtonFace, 8));
  const int g = grey(kButtonFace);
  EXPECT_TRUE(near(at(image, {300, 160}), {g, g, g, 255}, 8));
  EXPECT_TRUE(near(at(image, {10, 10}), kBackground));
}

// A white block on black, blurred across its vertical edge and its top edge.
TEST_F(ToolkitScreenshot, RenderTextureThroughBothBlurPassesIsBlurred) {
  constexpr float kWidth = 60, kHeight = 40;  // points; 240 x 160 pixels
  pf::RenderTexture* sharp = pf::RenderTexture::create(kWidth, kHeight);
  ASSERT_NE(sharp, nullptr);
  pf::RefPtr<pf::LayerColor> block(pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), 30, 20));
  sharp->renderNode(block.get(), pf::Color4F(0, 0, 0, 1));

  auto pass = [&](pf::RenderTexture* source, bool vertical) {
    pf::RenderTexture* out = pf::RenderTexture::create(kWidth, kHeight);
    pf::RefPtr<pf::Sprite> sprite(pf::Sprite::createWithTexture(source->getTexture()));
    sprite->setFlippedY(true);
    sprite->setAnchorPoint({0, 0});
    const std::size_t size = vertical ? 160 : 240;
    pf::ShaderProgram* program = vertical ? uvo::createVerticalBlurProgram(size, 12, true, 5.0f)
                                          : uvo::createHorizontalBlurProgram(size, 12, true, 5.0f);
    EXPECT_TRUE(program && program->isLinked());
    sprite->setProgramState(pf::ProgramState::create(program));
    out->renderNode(sprite.get(), pf::Color4F(0, 0, 0, 1));
    return out;
  };
  pf::RenderTexture* blurred = pass(pass(sharp, false), true);
  blurred->setPosition(240, 160);
  scene_->addChild(blurred);

  pf::Image sharpPixels, blurredPixels;
  ASSERT_TRUE(sharp->readImage(sharpPixels));
  ASSERT_TRUE(blurred->readImage(blurredPixels));
  // Rows are top first: the block fills the bottom-left quarter (x < 120, y >= 80).
  const int edgeX = 120, row = 140;
  EXPECT_EQ(vesko_test::pixel(sharpPixels, edgeX - 2, row).r, 255);
  EXPECT_EQ(vesko_test::pixel(sharpPixels, edgeX + 1, row).r, 0);
  const int inside = vesko_test::pixel(blurredPixels, edgeX - 2, row).r;
  const int outside = vesko_test::pixel(blurredPixels, edgeX + 1, row).r;
  EXPECT_LT(inside, 250);  // light spilled out of the block...
  EXPECT_GT(outside, 5);  // ...into the dark beside it
  EXPECT_GT(inside, outside);
  EXPECT_TRUE(near(vesko_test::pixel(blurredPixels, 20, row), {255, 255, 255, 255}, 3));  // far from the edges
  EXPECT_TRUE(near(vesko_test::pixel(blurredPixels, 220, 20), {0, 0, 0, 255}, 3));
  const int aboveTop = vesko_test::pixel(blurredPixels, 40, 79 - 1).r;  // the block's top edge blurs too
  EXPECT_GT(aboveTop, 5);
  EXPECT_LT(aboveTop, 250);

  const pf::Image screen = draw("toolkit-blur.png");
  EXPECT_FALSE(near(at(screen, {240 - 30 + 15, 160 - 20 + 10}), kBackground, 20));
}

TEST_F(ToolkitScreenshot, ShadersSurviveARecreatedContext) {
  pf::ShaderProgram* blur = uvo::createHorizontalBlurProgram(64, 2, true, 1.0f);
  pf::ProgramState* hsv = uvo::createHsvProgramState();
  ASSERT_TRUE(blur && hsv);
  ASSERT_TRUE(host_->recreateContext());
  EXPECT_TRUE(blur->isLinked());
  EXPECT_TRUE(hsv->getProgram()->isLinked());
  uvo::detail::ButtonEx* disabled = button({300, 160});
  disabled->setEnabled(false);
  button({120, 160});
  pf::Sprite* plain = pf::Sprite::createWithSpriteFrameName("btn-default.png");
  plain->setPosition(120, 60);
  scene_->addChild(plain);
  const pf::Image image = draw();
  const int g = grey(kButtonFace);
  EXPECT_TRUE(near(at(image, {300, 160}), {g, g, g, 255}, 8));
  EXPECT_TRUE(near(at(image, {120, 160}), kButtonFace, 8));
  EXPECT_TRUE(near(at(image, {120, 60}), kButtonFace, 8));
}

// Capturing the running scene at half size, plain and blurred.
TEST_F(ToolkitScreenshot, CapturedScreenHoldsTheSceneAtTheAskedScale) {
  auto* layer = pf::LayerColor::create(pf::Color4B(255, 0, 0, 255), 100, 320);  // a red band on the left
  scene_->addChild(layer);
  draw();
  const pf::Image half = uvo::captureScreenInPoints(0.5f);
  ASSERT_EQ(half.width, 960);  // 480 points * 0.5 * content scale 4
  ASSERT_EQ(half.height, 640);
  EXPECT_TRUE(near(vesko_test::pixel(half, 150, 320), {255, 0, 0, 255}));  // the band is 200 pixels wide
  EXPECT_TRUE(near(vesko_test::pixel(half, 250, 320), kBackground));
  EXPECT_FLOAT_EQ(scene_->getScaleX(), 1.0f);  // the scene is put back as it was

  pf::Sprite* blurred = uvo::captureBlurredScreenInPoints(0.5f, 4.0f, 2);
  ASSERT_NE(blurred, nullptr);
  EXPECT_EQ(blurred->getContentSize(), pf::Size(240, 160));  // the captured pixels in points
  bool called = false;
  uvo::captureScreenInPixels([&](const pf::Image& image) {
    called = true;
    EXPECT_EQ(image.width, 960 * 2);
  });
  EXPECT_TRUE(called);
}

}  // namespace
