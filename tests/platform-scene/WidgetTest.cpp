/*
 * Drives buttons, layouts, texts and scroll views with synthetic touches and checks what they
 * report and how they lay themselves out. Touches go in through the fixture's tap and touchBegan,
 * touchMoved and touchEnded; listeners set by record() write what comes back into one journal, so
 * a test can compare the order of events even across widgets. Frames are stepped by hand, so
 * anything that takes time, such as a zoom, a glide or a spring back, moves only when a test steps
 * it. The scroll view tests build on the same helpers and add a view whose content is four times
 * its height.
 */
#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

using ui::Button;
using ui::Layout;
using ui::ScrollView;
using ui::Text;
using ui::Widget;

// Holds the journal shared by the widgets of one test. Tests that check a second gesture clear it
// in between, since entries otherwise pile up.
class WidgetTest : public EngineFixture {
 protected:
  // The size is kept because adapting to the content is turned off first. The position is the
  // button's centre: with the default size, a button at (240, 160) covers x 190 to 290 and y 140
  // to 180, which the edge test below relies on.
  Button* addButton(Node* parent, Vec2 position, Size size = {100, 40}) {
    Button* button = Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    button->setPosition(position);
    parent->addChild(button);
    return button;
  }
  void record(Widget* widget, const std::string& name) {
    // The name is captured by value because the listener outlives this call. The enum value
    // indexes the table directly, so the table must keep the order of the TouchEventType
    // enumerators and grow with them.
    widget->addTouchEventListener([this, name](Ref*, Widget::TouchEventType type) {
      static const char* names[] = {"began", "moved", "ended", "canceled"};
      journal_.push_back(name + "." + names[static_cast<int>(type)]);
    });
    // Clicks come through a listener of their own, so the journal also shows where a click falls
    // relative to the touch phases.
    widget->addClickEventListener([this, name](Ref*) { journal_.push_back(name + ".click"); });
  }
  std::vector<std::string> journal_;
};

TEST_F(WidgetTest, ATapOnAButtonIsAClick) {
  Button* button = addButton(scene_, {240, 160});
  record(button, "play");
  tap({240, 160});
  // The click comes after the end of the touch, and a tap without movement reports no "moved".
  EXPECT_EQ(journal_, (std::vector<std::string>{"play.began", "play.ended", "play.click"}));
  journal_.clear();
  tap({10, 10});  // outside
  EXPECT_TRUE(journal_.empty());
}

TEST_F(WidgetTest, EndingOutsideTheButtonCancelsAndItsEdgeStillHits) {
  Button* button = addButton(scene_, {240, 160});
  record(button, "b");
  // The button's centre plus half its size: 240 + 50 = 290 and 160 + 20 = 180.
  touchBegan({290, 180}, 1);  // the top-right corner, edges included
  EXPECT_TRUE(button->isHighlighted());
  touchMoved({400, 300}, 1);
  EXPECT_FALSE(button->isHighlighted());
  // The place of release decides the outcome: outside the button the touch ends as "canceled",
  // with neither "ended" nor "click".
  touchEnded({400, 300}, 1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"b.began", "b.moved", "b.canceled"}));
}

TEST_F(WidgetTest, DisabledHiddenOrUntouchableButtonsIgnoreTouches) {
  Button* disabled = addButton(scene_, {100, 100});
  record(disabled, "disabled");
  // Disabling also takes the button out of its bright state, which the next line checks; the touch
  // switch used on the third button is a separate one.
  disabled->setEnabled(false);
  EXPECT_FALSE(disabled->isBright());
  Layout* parent = Layout::create();
  scene_->addChild(parent);
  Button* hidden = addButton(parent, {300, 100});
  record(hidden, "hidden");
  parent->setVisible(false);  // a hidden ancestor hides the button too
  Button* off = addButton(scene_, {100, 250});
  record(off, "off");
  off->setTouchEnabled(false);
  // Each button is tapped at its own centre, so a missing entry means the touch was refused and
  // not that it missed.
  tap({100, 100});
  tap({300, 100});
  tap({100, 250});
  EXPECT_TRUE(journal_.empty());
}

TEST_F(WidgetTest, SwallowingStopsTheTouchAtTheFrontWidget) {
  // Both buttons have the same place and order, so the one added later lies in front and is asked
  // first.
  Button* back = addButton(scene_, {240, 160});
  Button* front = addButton(scene_, {240, 160});
  record(back, "back");
  record(front, "front");
  tap({240, 160});
  EXPECT_EQ(journal_, (std::vector<std::string>{"front.began", "front.ended", "front.click"}));
  journal_.clear();
  front->setSwallowTouches(false);
  tap({240, 160});
  // Without swallowing, both buttons follow the touch, and each phase goes front to back. The
  // front button's click is part of its handling of the end, so it comes before the back button
  // hears of the end at all.
  EXPECT_EQ(journal_, (std::vector<std::string>{"front.began", "back.began", "front.ended", "front.click", "back.ended",
                                                "back.click"}));
}

// A widget that counts taps outside itself, as modal dialogs do.
class OutsideWidget : public Widget {
 public:
  static OutsideWidget* create() { return createInitialised<OutsideWidget>(); }
  // Turns the base test around: a point inside the rectangle misses and one outside hits. The
  // touch handling has to go through this virtual method for the test below to pass.
  bool hitTest(const Vec2& point) const override { return !Widget::hitTest(point); }
};

TEST_F(WidgetTest, SubclassHitTestsDecideWhatCounts) {
  OutsideWidget* dialog = OutsideWidget::create();
  dialog->setContentSize({100, 100});
  dialog->setPosition(240, 160);
  // Touch is switched on explicitly here, which the buttons in the other tests do not need.
  dialog->setTouchEnabled(true);
  scene_->addChild(dialog);
  record(dialog, "dialog");
  tap({240, 160});
  EXPECT_TRUE(journal_.empty());
  tap({10, 10});
  EXPECT_EQ(journal_.back(), "dialog.click");
}

TEST_F(WidgetTest, PressedActionZoomsThePicturesButNotTheHitArea) {
  Button* button = addButton(scene_, {240, 160});
  button->setPressedActionEnabled(true);
  button->setZoomScale(0.1f);
  touchBegan({240, 160}, 1);
  // The zoom runs over time, so a full kZoomSeconds has to pass before the scale reaches 1 + 0.1 =
  // 1.1. The way back after the release takes as long.
  step(Button::kZoomSeconds);
  EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.1f);
  // The zoom is applied to the renderer and not to the button, so the size that touches are tested
  // against stays the same.
  EXPECT_EQ(button->getContentSize(), Size(100, 40));
  touchEnded({240, 160}, 1);
  step(Button::kZoomSeconds);
  EXPECT_FLOAT_EQ(button->getRendererNormal()->getScale(), 1.0f);
}

TEST_F(WidgetTest, ButtonStatesShowTheirRenderers) {
  // Starts from an empty texture cache, and the button is given no pictures, so the fallback
  // between renderers is what gets tested.
  TextureCache::getInstance().removeAllTextures();
  Button* button = addButton(scene_, {240, 160});
  EXPECT_TRUE(button->getRendererNormal()->isVisible());
  button->setHighlighted(true);
  // No pressed picture: the normal one stands in.
  EXPECT_TRUE(button->getRendererNormal()->isVisible());
  EXPECT_FALSE(button->getRendererClicked()->isVisible());
  button->setHighlighted(false);
  // The same fallback holds for the dull state: with no disabled picture, the normal renderer
  // stays visible.
  button->setBright(false);
  EXPECT_TRUE(button->getRendererNormal()->isVisible());
  EXPECT_FALSE(button->getRendererDisabled()->isVisible());
  button->setTitleText("Play");
  EXPECT_EQ(button->getTitleText(), "Play");
  // The title sits in the middle of the 100 by 40 button, in the button's own coordinates.
  EXPECT_TRUE(button->getTitleRenderer()->getPosition().fuzzyEquals({50, 20}, 1e-4f));
}

// A button that keeps its pictures in a container of its own, as toolkits do.
class ContainerButton : public Button {
 public:
  static ContainerButton* create() { return createInitialised<ContainerButton>(); }
  bool init() override {
    // The base has to be initialised first, as it sets up the renderers that are swapped out
    // further down.
    if (!Button::init()) return false;
    container_ = Widget::create();
    addProtectedChild(container_, -10);
    Scale9Sprite* normal = Scale9Sprite::create();
    Scale9Sprite* pressed = Scale9Sprite::create();
    Scale9Sprite* disabled = Scale9Sprite::create();
    // The sprites get their parent before they are handed over. The button must leave them there,
    // and the test below checks that they still belong to the container.
    for (Scale9Sprite* s : {normal, pressed, disabled}) container_->addChild(s, -2);
    replaceRenderers(normal, pressed, disabled);
    return true;
  }
  Widget* container_ = nullptr;
};

TEST_F(WidgetTest, ReplacedRenderersTakeOverAndTheOldOnesLeave) {
  ContainerButton* button = ContainerButton::create();
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize({80, 30});
  scene_->addChild(button);
  EXPECT_EQ(button->getRendererNormal()->getParent(), button->container_);
  for (Node* child : button->getProtectedChildren()) {
    EXPECT_EQ(dynamic_cast<Scale9Sprite*>(child), nullptr) << "the old renderers are gone";
  }
  // The button still lays out pictures that are not its direct children: the centre of 80 by 30 is
  // (40, 15).
  EXPECT_TRUE(button->getRendererNormal()->getPosition().fuzzyEquals({40, 15}, 1e-4f));
  // Nothing is expected of these last calls beyond running through: they take the state change,
  // press and frame paths once the old renderers have been replaced.
  button->setEnabled(false);
  button->setEnabled(true);
  tap(button->getWorldPosition());
  step(0.1f);
}

TEST_F(WidgetTest, PercentSizeAndPositionFollowTheParent) {
  Layout* parent = Layout::create();
  parent->setContentSize({200, 100});
  scene_->addChild(parent);
  Widget* child = Widget::create();
  child->setSizeType(Widget::SizeType::Percent);
  // Percentages are fractions of the parent's size: 200 * 0.5 = 100 and 100 * 0.25 = 25. They are
  // set while the widget has no parent and are worked out once it is added.
  child->setSizePercent({0.5f, 0.25f});
  child->setPositionType(Widget::PositionType::Percent);
  child->setPositionPercent({0.5f, 0.5f});
  parent->addChild(child);
  EXPECT_EQ(child->getContentSize(), Size(100, 25));
  EXPECT_EQ(child->getPosition(), Vec2(100, 50));
  // Resizing the parent is enough: the child's size and position are worked out again without a
  // frame being stepped.
  parent->setContentSize({400, 200});
  EXPECT_EQ(child->getContentSize(), Size(200, 50));
  EXPECT_EQ(child->getPosition(), Vec2(200, 100));
}

TEST_F(WidgetTest, ProtectedPartsInPercentFollowTheirWidget) {
  Button* button = addButton(scene_, {240, 160});
  Widget* container = Widget::create();
  container->setSizeType(Widget::SizeType::Percent);
  container->setSizePercent({1.0f, 1.0f});
  container->setPositionType(Widget::PositionType::Percent);
  container->setPositionPercent({0.5f, 0.5f});
  // Protected children are kept apart from ordinary ones, so the button has to pass size changes
  // on to them as well; a part at 100 percent then always fills it.
  button->addProtectedChild(container, -3);
  EXPECT_EQ(container->getContentSize(), Size(100, 40));
  button->setContentSize({60, 30});
  EXPECT_EQ(container->getContentSize(), Size(60, 30));
  EXPECT_EQ(container->getPosition(), Vec2(30, 15));
}

TEST_F(WidgetTest, TextFollowsItsStringUntilToldToKeepASize) {
  Text* text = Text::create("Vesko", "fonts/DejaVuSans.ttf", 20);
  scene_->addChild(text);
  // Five characters give 55 and three give 33, so the test font advances 11 per character at this
  // size.
  EXPECT_FLOAT_EQ(text->getContentSize().width, 55.0f);
  text->setString("Ves");
  EXPECT_FLOAT_EQ(text->getContentSize().width, 33.0f);
  // From here on the size belongs to the caller: the long string below neither widens the text nor
  // changes its area, which follows the content size.
  text->ignoreContentAdaptWithSize(false);
  text->setContentSize({200, 50});
  text->setString("a much longer line of text");
  EXPECT_EQ(text->getContentSize(), Size(200, 50));
  EXPECT_EQ(text->getTextAreaSize(), Size(200, 50));
  text->setTouchScaleChangeEnabled(true);
  text->setTouchEnabled(true);
  touchBegan(text->getWorldPosition(), 1);
  // The scale jumps at once on touch, without a frame in between, unlike the button's timed zoom.
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getScale(), 1.0f + Text::kTouchScaleOffset);
  touchEnded(text->getWorldPosition(), 1);
  EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getScale(), 1.0f);
}

TEST_F(WidgetTest, LayoutDrawsItsBackgroundColour) {
  Layout* layout = Layout::create();
  layout->setContentSize({50, 50});
  layout->setBackGroundColor({0, 128, 0});
  layout->setBackGroundColorOpacity(128);
  scene_->addChild(layout);
  // A frame of zero length draws the scene without moving time on.
  step(0.0f);
  ASSERT_EQ(renderer_->getRecordedBatches().size(), 1u);
  // Colours are recorded premultiplied: green 128 at opacity 128 becomes 128 * 128 / 255, about
  // 64, while alpha stays 128.
  EXPECT_EQ(renderer_->getRecordedBatches()[0].quads[0].tl.color, (Color4B{0, 64, 0, 128}));
}

// The view covers x 100 to 300 and y 100 to 200 of the scene, and its content is 400 high.
class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    scroll_ = ScrollView::create();
    scroll_->setContentSize({200, 100});
    scroll_->setPosition(100, 100);
    scroll_->setInnerContainerSize({200, 400});
    scene_->addChild(scroll_);
  }
  // Runs from 100 - 400 = -300, with the top of the content in view, to 0, with its bottom in
  // view.
  float innerY() const { return scroll_->getInnerContainerPosition().y; }
  ScrollView* scroll_ = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndDragsWithinItsBounds) {
  EXPECT_FLOAT_EQ(innerY(), -300.0f);
  touchBegan({200, 150}, 1);
  touchMoved({200, 130}, 1);  // dragging down past the top stops at the top
  EXPECT_FLOAT_EQ(innerY(), -300.0f);
  // Movement counts from the previous touch point, not from where the drag began: 230 - 130 = 100
  // gives -200, whereas counting from 150 would give -220. The part of the drag lost at the top is
  // not owed later.
  touchMoved({200, 230}, 1);
  EXPECT_FLOAT_EQ(innerY(), -200.0f);
  touchEnded({200, 230}, 1);
  scroll_->jumpToBottom();
  EXPECT_FLOAT_EQ(innerY(), 0.0f);
  scroll_->scrollToTop(0.5f);
  // 40 frames of 0.016 s make 0.64 s, enough for the half second of scrolling to finish.
  steps(40, 0.016f);
  EXPECT_FLOAT_EQ(innerY(), -300.0f);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndIsNoClick) {
  Button* item = addButton(scroll_, {100, 350});  // in the inner container, near its top
  record(item, "item");
  // With the content at -300 this is (200, 150): 100 + 350 - 300 = 150, inside the visible part.
  Vec2 onItem = item->getWorldPosition();
  touchBegan(onItem, 1);
  touchMoved(onItem + Vec2{0, 3}, 1);
  EXPECT_FLOAT_EQ(innerY(), -300.0f) << "small moves are not a scroll yet";
  touchMoved(onItem + Vec2{0, 40}, 1);
  EXPECT_GT(innerY(), -300.0f);
  touchEnded(onItem + Vec2{0, 40}, 1);
  // Once the view takes over the drag, the button is told that its touch is cancelled, so the
  // release on it is no click.
  EXPECT_EQ(journal_.back(), "item.canceled");
  journal_.clear();
  // The position is asked for again because the button has moved along with the content.
  tap(item->getWorldPosition());
  EXPECT_EQ(journal_.back(), "item.click");
}

TEST_F(ScrollViewTest, AFlickGlidesAndSlowsDown) {
  touchBegan({200, 120}, 1);
  // Time has to pass between the moves, otherwise the drag would have no speed to glide on with.
  step(0.016f);
  touchMoved({200, 140}, 1);
  step(0.016f);
  touchMoved({200, 160}, 1);
  touchEnded({200, 160}, 1);
  float released = innerY();
  step(0.016f);
  float next = innerY();
  EXPECT_GT(next, released);
  steps(200, 0.016f);
  float settled = innerY();
  step(0.016f);
  // Exact equality: the glide must come to a real stop and not go on creeping by ever smaller
  // steps.
  EXPECT_FLOAT_EQ(innerY(), settled);
  EXPECT_FALSE(scroll_->isScrolling());
}

TEST_F(ScrollViewTest, BouncingContentSpringsBack) {
  scroll_->setBounceEnabled(true);
  touchBegan({200, 150}, 1);
  // The same drag that is clamped at the top in the first test; with bouncing on, the content
  // follows past its end and returns after the release.
  touchMoved({200, 130}, 1);
  EXPECT_LT(innerY(), -300.0f);
  touchEnded({200, 130}, 1);
  steps(30, 0.016f);
  EXPECT_FLOAT_EQ(innerY(), -300.0f);
}

TEST_F(ScrollViewTest, ItsChildrenAreClippedToItsRectangle) {
  Button* outside = addButton(scroll_, {100, 50});  // below the visible part
  record(outside, "hidden");
  // The point is within the button's own rectangle, but at y 100 + 50 - 300 = -150 it is outside
  // the view, which ends at 100. The view's rectangle therefore limits touches as well as drawing.
  tap(outside->getWorldPosition());
  EXPECT_TRUE(journal_.empty());
}

}  // namespace
}  // namespace vesko_test
