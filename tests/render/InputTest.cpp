// SDL input reaching the engine: the mouse is one touch, fingers are touches, Escape,
// Backspace and the Android back key are the back key, closing the window ends the
// director, F11 toggles fullscreen, a resize keeps the design-resolution policy.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/InputTranslator.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "platform/events/Touch.h"
#include "platform/scene/Scene.h"
#include "tests/render/GlTestHost.h"

namespace {

using namespace platform;
using desktop::HostInput;
using desktop::InputTranslator;
using Kind = HostInput::Kind;

// One builder serves press and release, chosen by type. Positions are in window coordinates with y
// down, as SDL reports them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The button mask of the motion event is not filled in, so the translator has to know from earlier
// press and release events whether a touch is going on.
SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL reports finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Builds a key press only. No case sends a release, so whatever the engine reports for a key has
// to follow from the press alone.
SDL_Event key(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  return e;
}

// For a size change a and b are the new width and height; the other window events used here leave
// them at 0.
SDL_Event window(Uint8 event, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

TEST(InputTranslator, MouseIsOneTouchWhileTheLeftButtonIsHeld) {
  InputTranslator input;
  EXPECT_FALSE(input.translate(mouseMotion(5, 5)));  // hovering is no touch
  EXPECT_FALSE(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)));
  const auto began = input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  ASSERT_TRUE(began);
  EXPECT_EQ(began->kind, Kind::TouchBegan);
  EXPECT_EQ(began->touchId, 0);
  // Mouse positions pass through unscaled, and no window size has been set on this translator.
  EXPECT_FLOAT_EQ(began->x, 10);
  EXPECT_FLOAT_EQ(began->y, 20);
  EXPECT_FALSE(input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)));  // a second press is ignored
  // The same position is sent twice and still counts as a move the second time, so motion without
  // a change is not filtered out.
  ASSERT_TRUE(input.translate(mouseMotion(12, 22)));
  EXPECT_EQ(input.translate(mouseMotion(12, 22))->kind, Kind::TouchMoved);
  EXPECT_EQ(input.translate(mouseButton(SDL_MOUSEBUTTONUP, 14, 24))->kind, Kind::TouchEnded);
  // The release cleared the held state, so further motion is hovering again.
  EXPECT_FALSE(input.translate(mouseMotion(15, 25)));
  EXPECT_FALSE(input.mouseDown());
}

TEST(InputTranslator, FingersAreTouchesOfTheirOwnInWindowPoints) {
  InputTranslator input;
  // Needed before any finger event, because fractions are scaled by this size: 0.25 * 800 = 200
  // and 0.5 * 600 = 300.
  input.setWindowSize(800, 600);
  const auto a = input.translate(finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
  const auto b = input.translate(finger(SDL_FINGERDOWN, 72, 0.75f, 0.5f));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->touchId, b->touchId);
  EXPECT_NE(a->touchId, 0);  // the mouse keeps id 0
  EXPECT_FLOAT_EQ(a->x, 200);
  EXPECT_FLOAT_EQ(a->y, 300);
  // Finger 72 moves while 71 is still down, and has to keep the touch id it was given when it
  // landed.
  const auto moved = input.translate(finger(SDL_FINGERMOTION, 72, 0.5f, 0.5f));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->touchId, b->touchId);
  // The lifted finger reports its own id one last time; after that its SDL id is unknown and
  // motion for it yields nothing.
  EXPECT_EQ(input.translate(finger(SDL_FINGERUP, 71, 0.25f, 0.5f))->touchId, a->touchId);
  EXPECT_FALSE(input.translate(finger(SDL_FINGERMOTION, 71, 0.3f, 0.5f)));  // lifted
}

TEST(InputTranslator, KeysAndWindowEvents) {
  struct Case {
    SDL_Event event;
    // Empty means that the event must produce no input at all.
    std::optional<Kind> expected;
  };
  const std::vector<Case> cases = {
      {key(SDLK_ESCAPE), Kind::BackKey},
      {key(SDLK_BACKSPACE), Kind::BackKey},
      {key(SDLK_AC_BACK), Kind::BackKey},
      {key(SDLK_F11), Kind::ToggleFullscreen},
      {key(SDLK_a), Kind::KeyDown},
      {window(SDL_WINDOWEVENT_CLOSE), Kind::Quit},
      {window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 600), Kind::Resized},
      {window(SDL_WINDOWEVENT_MINIMIZED), Kind::EnterBackground},
      {window(SDL_WINDOWEVENT_RESTORED), Kind::EnterForeground},
      {window(SDL_WINDOWEVENT_MOVED), std::nullopt},
  };
  // One translator goes through the whole table, so the cases run as a sequence, with the minimize
  // ahead of the restore.
  InputTranslator input;
  for (const Case& c : cases) {
    const auto got = input.translate(c.event);
    // Comparing presence first, and stopping on a mismatch, is what allows the expected value to
    // be dereferenced below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(got->kind, *c.expected);
    }
  }
  SDL_Event repeat = key(SDLK_ESCAPE);
  repeat.key.repeat = 1;
  EXPECT_FALSE(input.translate(repeat));  // a held key is one press
}

// The whole path through the host, the view and the event dispatcher.
class HostInputTest : public ::testing::Test {
 protected:
  // The content scale of 1 replaces the helper's default of 4, as no sheets are drawn here. One
  // frame is stepped after the scene is handed over, before a test attaches listeners to it or
  // sends input.
  void SetUp() override {
    host_ = vesko_test::makeStageHost(1.0f);
    if (!host_) GTEST_FAIL();
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
    Director::getInstance()->mainLoopStep(1.0f / 60);
  }
  // The director is a singleton used by the other tests too, so its state is reset each time. That
  // happens while the host, with its window and renderer, still exists.
  void TearDown() override {
    Director::getInstance()->reset();
    host_.reset();
  }
  std::unique_ptr<desktop::DesktopHost> host_;
  // Not owned: the fixture never releases it, and the director runs it.
  Scene* scene_ = nullptr;
};

TEST_F(HostInputTest, TouchesArriveInDesignPointsAndTheBackKeyIsOne) {
  // The handlers write to these locals by reference, so events must be sent only while the test
  // body is running.
  std::vector<std::pair<int, Vec2>> began;
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [&](Touch* t, Event*) {
    began.emplace_back(t->getId(), t->getLocation());
    // Returning true claims the touch, and its release is then expected to reach onTouchEnded.
    return true;
  };
  int ended = 0;
  touches->onTouchEnded = [&](Touch*, Event*) { ++ended; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
  int backs = 0;
  auto* keys = EventListenerKeyboard::create();
  // The comparison adds 1 for the back key and 0 for other keys.
  keys->onKeyReleased = [&](KeyCode k, Event*) { backs += k == KeyCode::Back; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);

  // 960 x 640 window, 480 x 320 design: (100, 40) in the window is (50, 300) in design points.
  host_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 40));
  host_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 40));
  // The middle of the window is (480, 320) in pixels, which is (240, 160) in design points. This
  // finger is never lifted, so only the mouse release counts as ended.
  host_->handleEvent(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
  ASSERT_EQ(began.size(), 2u);
  EXPECT_TRUE(began[0].second.fuzzyEquals({50, 300}, 0.01f));
  EXPECT_TRUE(began[1].second.fuzzyEquals({240, 160}, 0.01f));
  EXPECT_NE(began[0].first, began[1].first);
  EXPECT_EQ(ended, 1);

  // Only presses are sent, yet the listener counts releases, so one key press must deliver the
  // whole back key action.
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) host_->handleEvent(key(k));
  EXPECT_EQ(backs, 3);
}

TEST_F(HostInputTest, ResizeKeepsTheFixedHeightPolicy) {
  // The real window is resized as well, so that the size in the event and the size of the window
  // agree whichever of them is read.
  SDL_SetWindowSize(host_->window().handle(), 1280, 640);
  host_->handleEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 640));
  View& view = host_->view();
  EXPECT_EQ(view.getFrameSize(), Size(1280, 640));
  // The height stays at 320, which makes the scale 640 / 320 = 2 and the visible width 1280 / 2 =
  // 640.
  EXPECT_FLOAT_EQ(view.getVisibleSize().height, 320);
  EXPECT_FLOAT_EQ(view.getVisibleSize().width, 640);  // the width follows the window's aspect
}

TEST_F(HostInputTest, BackgroundHandlersAndClosingTheWindow) {
  int background = 0, foreground = 0;
  host_->setBackgroundHandlers([&] { ++background; }, [&] { ++foreground; });
  host_->handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
  host_->handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));  // once per trip
  host_->handleEvent(window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(background, 1);
  EXPECT_EQ(foreground, 1);

  EXPECT_FALSE(Director::getInstance()->isEnded());
  SDL_Event close = window(SDL_WINDOWEVENT_CLOSE);
  // This close goes through SDL's own queue instead of handleEvent, so it is runFrame that has to
  // fetch it.
  SDL_PushEvent(&close);
  // The frame that sees the close ends the director; the loop then stops.
  for (int i = 0; i < 3 && host_->runFrame(); ++i) {}
  EXPECT_TRUE(Director::getInstance()->isEnded());
  EXPECT_FALSE(host_->runFrame());
}

}  // namespace
