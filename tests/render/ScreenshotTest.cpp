// The screenshot test: a real GL context (offscreen without a display) draws a scene
// made from the generated sheet — card sprites, a stretched 9-slice panel, a
// Vietnamese label, a tinted and a faded node, a render texture — and the pixels read
// back are checked at known places. The frame is also written to the test's data
// folder as screenshot.png for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Classes/ResourcePaths.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "tests/render/GlTestHost.h"
#include "tests/render/SheetScreenshot.h"

namespace {

using namespace platform;
using vesko_test::near;
using vesko_test::Rgba;

// Colours the asset tool paints (tools/assets): flat areas a check can rely on.
constexpr Rgba kPanelFace{240, 232, 214, 255};
constexpr Rgba kPanelRim{92, 64, 38, 255};
constexpr Rgba kBackMedallion{120, 20, 24, 255};  // middle of card-back-0-en
constexpr Rgba kButtonFace{46, 150, 96, 255};  // middle of btn-default

class Screenshot : public vesko_test::SheetScreenshot {
 protected:
  Screenshot() : SheetScreenshot("screenshot.png") {}
};

TEST_F(Screenshot, SheetSpritesNineSliceLabelTintFadeAndRenderTexture) {
  // Card sprites from the generated sheet: a back and two fronts, all in one batch.
  Sprite* back = Sprite::createWithSpriteFrameName("card-back-0-en.png");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getContentSize(), Size(40, 100));  // 160 x 400 pixels at content scale 4
  back->setPosition(40, 240);
  scene_->addChild(back);
  Sprite* front = Sprite::createWithSpriteFrameName("normal-card-Si-2-en.png");
  ASSERT_NE(front, nullptr);
  front->setPosition(90, 240);
  scene_->addChild(front);
  Sprite* rotated = Sprite::createWithSpriteFrameName("classic-card-S-1-en.png");
  rotated->setPosition(150, 240);
  rotated->setRotation(90);
  scene_->addChild(rotated);

  // A 24-point panel stretched to 200 x 80: corners keep their rim, the middle stretches.
  Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel-frame.png", Rect(8, 8, 8, 8));
  ASSERT_NE(panel, nullptr);
  panel->setPreferredSize(Size(200, 80));
  panel->setPosition(360, 240);
  scene_->addChild(panel);

  // A Vietnamese label in yellow.
  Label* label = Label::createWithTTF("Người chơi thắng", "DejaVuSans-Bold.ttf", 20);
  label->setTextColor(Color4B(255, 230, 0, 255));
  label->setPosition(240, 150);
  scene_->addChild(label);

  // Tinted: multiplies the texel; faded: half opacity over the background.
  Sprite* tinted = Sprite::createWithSpriteFrameName("btn-default.png");
  tinted->setColor(Color3B(255, 128, 0));
  tinted->setPosition(80, 60);
  scene_->addChild(tinted);
  Sprite* faded = Sprite::createWithSpriteFrameName("btn-default.png");
  faded->setOpacity(128);
  faded->setPosition(200, 60);
  scene_->addChild(faded);

  // A render texture holding a red block on a cleared green ground, shown at (420, 60).
  RenderTexture* target = RenderTexture::create(60, 40);
  ASSERT_NE(target, nullptr);
  LayerColor* block = LayerColor::create(Color4B(255, 0, 0, 255), 30, 40);
  block->retain();
  target->renderNode(block, Color4F(0, 1, 0, 1));
  target->setPosition(420, 60);
  scene_->addChild(target);
  // A skewed colour layer: its top edge slides right by tan(30 deg) * height.
  LayerColor* skewed = LayerColor::create(Color4B(255, 255, 255, 255), 40, 40);
  skewed->setPosition(300, 20);
  skewed->setSkewX(30);
  scene_->addChild(skewed);

  const Image image = draw();
  ASSERT_EQ(image.width, 960);
  ASSERT_EQ(image.height, 640);

  EXPECT_TRUE(near(at(image, {10, 10}), kBackground));
  EXPECT_TRUE(near(at(image, {40, 240}), kBackMedallion, 10));
  // The paper of a normal front near its edge, and the rotated card lying across.
  const Rgba paper = at(image, {90 - 15, 240 + 20});
  EXPECT_GT(paper.r, 200);
  EXPECT_GT(paper.g, 190);
  EXPECT_FALSE(near(at(image, {150 + 40, 240}), kBackground, 20));  // 100 points wide when turned
  EXPECT_TRUE(near(at(image, {150, 240 + 30}), kBackground));  // and only 40 tall

  EXPECT_TRUE(near(at(image, {360, 240}), kPanelFace, 8));
  EXPECT_TRUE(near(at(image, {360 - 95, 240 + 30}), kPanelFace, 8));  // the stretched middle reaches far
  EXPECT_TRUE(near(at(image, {360 - 99, 240}), kPanelRim, 12));  // the left rim keeps its width
  EXPECT_TRUE(near(at(image, {360, 240 + 39}), kPanelRim, 12));

  // The label leaves yellow ink somewhere in its box, and nothing outside it.
  int yellow = 0;
  const Size box = label->getContentSize();
  for (float x = 240 - box.width / 2; x < 240 + box.width / 2; x += 0.5f)
    for (float y = 150 - box.height / 2; y < 150 + box.height / 2; y += 0.5f) {
      const Rgba p = at(image, {x, y});
      yellow += p.r > 200 && p.g > 180 && p.b < 80;
    }
  EXPECT_GT(yellow, 100);
  EXPECT_TRUE(near(at(image, {240, 150 + box.height}), kBackground));

  EXPECT_TRUE(near(at(image, {80, 60}), {kButtonFace.r, kButtonFace.g * 128 / 255, 0, 255}, 8));
  EXPECT_TRUE(
      near(at(image, {200, 60}),
           {(kButtonFace.r * 128 + kBackground.r * 127) / 255, (kButtonFace.g * 128 + kBackground.g * 127) / 255,
            (kButtonFace.b * 128 + kBackground.b * 127) / 255, 255},
           8));

  Image targetPixels;
  ASSERT_TRUE(target->readImage(targetPixels));
  EXPECT_EQ(targetPixels.width, 240);  // 60 points at content scale 4
  EXPECT_EQ(targetPixels.height, 160);
  EXPECT_TRUE(near(vesko_test::pixel(targetPixels, 40, 80), {255, 0, 0, 255}));
  EXPECT_TRUE(near(vesko_test::pixel(targetPixels, 200, 80), {0, 255, 0, 255}));
  EXPECT_TRUE(near(at(image, {420 - 20, 60}), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(image, {420 + 20, 60}), {0, 255, 0, 255}));
  block->release();

  const float slide = 40 * std::tan(30 * 3.14159265f / 180);  // about 23 points
  EXPECT_TRUE(near(at(image, {302, 22}), {255, 255, 255, 255}));  // bottom-left corner
  EXPECT_TRUE(near(at(image, {302, 58}), kBackground));  // the top has slid away
  EXPECT_TRUE(near(at(image, {300 + slide + 38, 58}), {255, 255, 255, 255}));  // to here

  // Everything from one sheet, plus layers, the label and the render texture: a handful of draws.
  EXPECT_LE(Director::getInstance()->getRenderer().getLastFrameStats().drawCalls, 10u);
}

}  // namespace
