// What the program's readout says a window shows, read back the way the end-to-end
// driver reads it: which widgets a click would reach, and where they are in window
// pixels when the design is letterboxed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ScreenReadout.h"
#include "platform/Platform.h"
#include "tests/e2e/Readout.h"

namespace {

using namespace platform;

// Every test gets a fresh scene in a letterboxed view, hangs nodes under scene_ and calls read()
// to see them as the driver would. The expected pixels rest on the sizes chosen here.
class ReadoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* director = Director::getInstance();
    director->reset();
    // A 4:3 frame around a 3:2 design: twice the size, with 40-pixel bars above and below.
    View* view = View::create({960.0f, 720.0f});
    // ShowAll takes the smaller of 960/480 = 2 and 720/320 = 2.25, so the design fills 640 of the
    // 720 rows and the rest is split into the two bars.
    view->setDesignResolutionSize(480.0f, 320.0f, ResolutionPolicy::ShowAll);
    director->setView(view);
    director->setContentScaleFactor(1.0f);
    renderer_ = std::make_shared<NullRenderer>();
    director->setRenderer(renderer_);
    scene_ = Scene::create();
    director->runWithScene(scene_);
    director->mainLoopStep(0.0f);
  }
  // The director is a singleton that outlives the fixture, so it is put back before the next test
  // starts.
  void TearDown() override {
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
  }

  ui::Button* addButton(Node* parent, const std::string& role, Vec2 position) {
    auto* button = ui::Button::create();
    // Adapting is switched off so that the size set next holds, on which the expected rectangles
    // rest.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100.0f, 40.0f});
    // A zero anchor makes the position the bottom-left corner; a centred anchor would put a button
    // at x 10 from -40 to 60.
    button->setAnchorPoint({0.0f, 0.0f});
    button->setPosition(position);
    button->setRole(role);
    parent->addChild(button);
    return button;
  }

  // Goes through a real file so that the writer and the driver's parser are tested together.
  // describeScreen gives only the screen's value, so the sequence number and outer braces are
  // added here.
  e2e::Showing read() {
    const std::string text =
        "{\"sequence\":1,\"screen\":" + game::describeScreen(*scene_, *Director::getInstance()->getView()) + "}";
    const std::string path = ::testing::TempDir() + "/readout.json";
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    auto shown = e2e::readShowing(path);
    EXPECT_TRUE(shown.has_value()) << text;
    // A file that did not parse has already failed the check above; the empty Showing lets later
    // lookups find nothing instead of throwing.
    return shown.value_or(e2e::Showing{});
  }

  std::shared_ptr<NullRenderer> renderer_;
  Scene* scene_ = nullptr;
};

TEST_F(ReadoutTest, ButtonsAreWhereTheWindowDrawsThem) {
  addButton(scene_, "playButton", {10.0f, 20.0f});
  const auto shown = read();
  EXPECT_EQ(shown.width, 960.0f);
  EXPECT_EQ(shown.height, 720.0f);
  const auto play = shown.enabled("playButton");
  ASSERT_TRUE(play.has_value());
  // Design (10, 20)-(110, 60), bottom-left origin, becomes pixels from the top-left:
  // x 20..220, y 720 - 40 - 120 = 560 up to 640.
  EXPECT_FLOAT_EQ(play->x, 20.0f);
  EXPECT_FLOAT_EQ(play->w, 200.0f);
  EXPECT_FLOAT_EQ(play->y, 560.0f);
  EXPECT_FLOAT_EQ(play->h, 80.0f);
  EXPECT_EQ(play->centreX(), 120);
}

TEST_F(ReadoutTest, OnlyWhatAClickWouldReachIsEnabled) {
  addButton(scene_, "disabled", {0.0f, 0.0f})->setEnabled(false);
  auto* beneath = Node::create();
  scene_->addChild(beneath);
  addButton(beneath, "beneathADialog", {0.0f, 100.0f});
  // Nothing is changed on the button itself; pausing its parent's subtree alone must take it out
  // of a click's reach.
  beneath->pauseSubtree();
  auto* hidden = Node::create();
  hidden->setVisible(false);
  scene_->addChild(hidden);
  addButton(hidden, "hidden", {0.0f, 200.0f});
  addButton(scene_, "onTop", {200.0f, 200.0f});

  const auto shown = read();
  EXPECT_TRUE(shown.named("disabled").has_value());
  EXPECT_FALSE(shown.enabled("disabled").has_value());
  EXPECT_TRUE(shown.named("beneathADialog").has_value());
  EXPECT_FALSE(shown.enabled("beneathADialog").has_value());
  EXPECT_FALSE(shown.named("hidden").has_value());
  EXPECT_TRUE(shown.enabled("onTop").has_value());
}

TEST_F(ReadoutTest, UnnamedNodesStandAsTheirTypeInPaths) {
  auto* group = Node::create();
  scene_->addChild(group);
  auto* label = Label::createWithSystemFont("Chơi tiếp", "", 20.0f);
  group->addChild(label);
  const auto shown = read();
  EXPECT_TRUE(shown.showsText("Chơi tiếp"));
  const auto node = shown.top([](const e2e::ShownNode& n) { return n.text == "Chơi tiếp"; });
  ASSERT_TRUE(node.has_value());
  EXPECT_EQ(node->path, "/<Scene>/<Node>/<Label>");
}

}  // namespace
