// A scroll view shows its content only inside its rectangle (the batches drawn inside
// carry its clip), shows a bar of the part in view while the content is taller, and
// scrolls under the mouse wheel, clamped to its ends, taking the wheel from what lies
// behind it; a wheel turned elsewhere leaves it alone.

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "tests/platform-scene/EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

class ScrollClip : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    view_ = ui::ScrollView::create();
    view_->setContentSize({200, 100});
    view_->setPosition(100, 100);
    view_->setInnerContainerSize({200, 400});
    content_ = LayerColor::create(Color4B(200, 10, 10, 255), 200, 400);
    view_->addChild(content_);
    behind_ = ui::ScrollView::create();
    behind_->setContentSize({480, 320});
    behind_->setInnerContainerSize({480, 640});
    scene_->addChild(behind_);
    scene_->addChild(view_);
    step(1.0f / 60);
  }
  // Frame pixels of a design point (the fixture's view is 1:1, y down).
  void wheel(Vec2 at, float notches) { this->view()->handleMouseScroll(at.x, 320.0f - at.y, notches); }

  ui::ScrollView* view_ = nullptr;
  ui::ScrollView* behind_ = nullptr;
  LayerColor* content_ = nullptr;
};

TEST_F(ScrollClip, TheContentIsDrawnOnlyInsideTheView) {
  bool found = false;
  for (const auto& batch : renderer_->getRecordedBatches()) {
    for (const Quad& quad : batch.quads) {
      if (quad.bl.color.r != 200) continue;  // the content's colour (premultiplied, opaque)
      found = true;
      ASSERT_TRUE(batch.clip.has_value()) << "the content is drawn unclipped";
      EXPECT_EQ(*batch.clip, Rect(100, 100, 200, 100));
      // The content is taller than the view: it does reach outside, the clip cuts it.
      EXPECT_GT(quad.tl.y - quad.bl.y, 100.0f);
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(ScrollClip, TheBarShowsThePartInViewAndHidesWhenAllFits) {
  Node* bar = view_->getScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_NEAR(bar->getContentSize().height, 100.0f * 100 / 400, 0.01f) << "a quarter of the content is in view";
  EXPECT_NEAR(bar->getPositionY() + bar->getContentSize().height, 100.0f, 0.01f) << "at the top";
  view_->jumpToBottom();
  EXPECT_NEAR(bar->getPositionY(), 0.0f, 0.01f);
  EXPECT_GT(bar->getPositionX(), 190.0f) << "at the right edge";
  view_->setInnerContainerSize({200, 100});
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(ScrollClip, TheWheelScrollsTheViewUnderThePointerOnly) {
  const float top = view_->getInnerContainerPosition().y;
  EXPECT_FLOAT_EQ(top, -300.0f);  // the content's top in view
  wheel({200, 150}, -1.0f);  // towards the user: further down the content
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, top + ui::ScrollView::kWheelStep);
  EXPECT_FLOAT_EQ(behind_->getInnerContainerPosition().y, -320.0f) << "the view behind took it too";
  wheel({200, 150}, -100.0f);
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, 0.0f) << "clamped at the bottom";
  wheel({200, 150}, 2.0f);
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, -2 * ui::ScrollView::kWheelStep);
  wheel({20, 20}, -1.0f);  // outside the front view: the one behind scrolls
  EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, -2 * ui::ScrollView::kWheelStep);
  EXPECT_FLOAT_EQ(behind_->getInnerContainerPosition().y, -320.0f + ui::ScrollView::kWheelStep);
  step(1.0f / 60);
  EXPECT_TRUE(Director::getInstance()->didDrawLastFrame());
}

TEST_F(ScrollClip, AStillViewCostsNoFramesAndTheBarRests) {
  wheel({200, 150}, -1.0f);
  for (int i = 0; i < 120; ++i) step(1.0f / 60);  // the bar dims
  EXPECT_EQ(view_->getScrollBar()->getOpacity(), ui::ScrollView::kBarRestOpacity);
  step(1.0f / 60);
  EXPECT_FALSE(Director::getInstance()->didDrawLastFrame());
  EXPECT_GT(Director::getInstance()->secondsUntilNextFrame(), 0.0);
}

}  // namespace
}  // namespace vesko_test
