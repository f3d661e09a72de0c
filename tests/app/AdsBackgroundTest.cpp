/*
 * Checks how AdsBackground takes its two sprites by member name and lays them out when its size
 * changes. The sprites have to be assigned before the size is set, because the expected scales
 * follow from both.
 */
#include <gtest/gtest.h>

#include "Classes/common/AdsBackground.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"

namespace {

using vesko::AdsBackground;

platform::Sprite* spriteOf(float width, float height) {
  platform::Sprite* sprite = platform::Sprite::create();
  sprite->setContentSize({width, height});
  return sprite;
}

TEST(AdsBackground, FillsItsAreaAndFitsTheTextToTwoThirds) {
  platform::RefPtr<AdsBackground> background(AdsBackground::create());
  platform::Sprite* fill = spriteOf(50, 25);
  platform::Sprite* text = spriteOf(100, 20);
  background->addChild(fill);
  background->addChild(text);
  EXPECT_TRUE(background->onAssignMember(background.get(), "backgroundSprite", fill));
  EXPECT_TRUE(background->onAssignMember(background.get(), "textSprite", text));
  // The fill is stretched on each axis by itself: 300 / 50 = 6 and 100 / 25 = 4. The text keeps
  // its proportions, so the smaller of 2 and 3.33 counts for both axes. Both end up at the centre,
  // (150, 50).
  background->setContentSize({300, 100});

  EXPECT_FLOAT_EQ(fill->getScaleX(), 6);
  EXPECT_FLOAT_EQ(fill->getScaleY(), 4);
  EXPECT_FLOAT_EQ(text->getScaleX(), 2);  // min(300 / 1.5 / 100, 100 / 1.5 / 20)
  EXPECT_FLOAT_EQ(text->getScaleY(), 2);
  EXPECT_EQ(text->getPosition(), platform::Vec2(150, 50));
  EXPECT_EQ(fill->getPosition(), platform::Vec2(150, 50));
  background.reset();
  platform::AutoreleasePool::getInstance().clear();
}

TEST(AdsBackground, TakesOnlyItsTwoSprites) {
  platform::RefPtr<AdsBackground> background(AdsBackground::create());
  platform::LogCapture log;
  platform::RefPtr<platform::Node> plain(platform::Node::create());
  EXPECT_FALSE(background->onAssignMember(background.get(), "otherSprite", spriteOf(1, 1)));
  EXPECT_FALSE(background->onAssignMember(nullptr, "textSprite", spriteOf(1, 1)));  // another owner's member
  // True means that the name was recognised, not that the node was usable: the getter stays null
  // and one error is logged.
  EXPECT_TRUE(background->onAssignMember(background.get(), "textSprite", plain.get()));  // taken, but not a sprite
  EXPECT_EQ(background->getTextSprite(), nullptr);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  background->onNodeLoaded(background.get(), nullptr);  // no sprites: nothing to lay out, nothing breaks
  background.reset();
  plain.reset();
  platform::AutoreleasePool::getInstance().clear();
}

}  // namespace
