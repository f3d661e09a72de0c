#pragma once
// The stage every scene test stands on: the process's director reset to a 480 x 320
// headless view with a null renderer, frames of chosen lengths on the director's
// virtual time, and touches and the back key through the view's input entry points
// (design points in, the view's frame coordinates out). A test that runs on a real
// window (a desktop host) skips buildStage and uses the rest.

#include <functional>
#include <memory>

#include "platform/Platform.h"

namespace vesko_test {

// Resets the director onto a fresh headless view; the renderer it installs is returned
// (set `recording` to keep its batches). The content scale is the sheets' (the game
// draws them at four times the design resolution).
inline std::shared_ptr<platform::NullRenderer> buildStage(float contentScale = 1.0f, bool recording = false) {
  platform::Director* director = platform::Director::getInstance();
  director->reset();
  platform::View* view = platform::View::create({480.0f, 320.0f});
  view->setDesignResolutionSize(480.0f, 320.0f, platform::ResolutionPolicy::ShowAll);
  director->setView(view);
  director->setContentScaleFactor(contentScale);
  auto renderer = std::make_shared<platform::NullRenderer>();
  renderer->setRecording(recording);
  director->setRenderer(renderer);
  return renderer;
}

// Ends what buildStage began: the running scene and its nodes go, the renderer with them.
inline void clearStage() {
  platform::Director::getInstance()->reset();
  platform::Director::getInstance()->setRenderer(nullptr);
}

// Runs `scene` (or replaces the running one) and lets it enter.
inline void runScene(platform::Scene* scene) {
  platform::Director::getInstance()->replaceScene(scene);  // the first scene is pushed
  platform::Director::getInstance()->mainLoopStep(0);
}

// One frame of `dt` seconds.
inline void step(float dt = 1.0f / 60) { platform::Director::getInstance()->mainLoopStep(dt); }

inline void steps(int count, float dt = 1.0f / 60) {
  for (int i = 0; i < count; ++i) step(dt);
}

inline void runFor(float seconds, float dt = 1.0f / 60) {
  for (float t = 0; t < seconds; t += dt) step(dt);
}

// Frames until the condition holds; false when it still does not after `maxFrames`.
inline bool runUntil(const std::function<bool()>& condition, int maxFrames = 20000, float dt = 1.0f / 60) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step(dt);
  }
  return condition();
}

inline platform::View* stageView() { return platform::Director::getInstance()->getView(); }

inline void touchBegan(platform::Vec2 world, int id = 1) {
  const platform::Vec2 f = stageView()->designToFrame(world);
  stageView()->handleTouchBegan(id, f.x, f.y);
}
inline void touchMoved(platform::Vec2 world, int id = 1) {
  const platform::Vec2 f = stageView()->designToFrame(world);
  stageView()->handleTouchMoved(id, f.x, f.y);
}
inline void touchEnded(platform::Vec2 world, int id = 1) {
  const platform::Vec2 f = stageView()->designToFrame(world);
  stageView()->handleTouchEnded(id, f.x, f.y);
}
// A touch that begins and ends at one point.
inline void tap(platform::Vec2 world, int id = 1) {
  touchBegan(world, id);
  touchEnded(world, id);
}

// The phone's back key, pressed and let go (no frame runs).
inline void pressBack() {
  stageView()->handleKeyDown(platform::KeyCode::Back);
  stageView()->handleKeyUp(platform::KeyCode::Back);
}

}  // namespace vesko_test
