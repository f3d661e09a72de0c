#pragma once
// The director runs the game: it owns the view, the scheduler, the action manager, the
// event dispatcher and the renderer, holds the running scene, and steps frames.
//
// One frame (mainLoopStep(dt)), in this order:
//   1. the functions queued for the main thread before this frame started, oldest first;
//   2. a pending scene change (run, replace, push, pop) takes effect;
//   3. the scheduler: actions of every running target, then per-frame updates by
//      priority, then timers (see Scheduler.h for the timing rules);
//   4. the running scene (and a running transition) is drawn into the renderer, when
//      something changed (the redraw rule below); otherwise it is only walked (no
//      commands), so what drawing settles on the way is settled all the same;
//   5. the autorelease pool is cleared.
// Input is dispatched as the host delivers it, between frames.
//
// Redraw rule: a frame is drawn only when a redraw was requested since the last drawn
// frame. Every change to what shows asks for one (requestRedraw): node placement, size,
// anchor, visibility, z order, colour, opacity, shader state, children added, removed or
// reordered, a sprite's texture or frame, a label's text or font, a layout's
// background, a scene change, a new view size, renderer or clear colour, and every
// input the host delivers. Actions and timers change nodes through the same setters, so
// a running animation draws every frame and a quiet scene draws none.
// setDrawsEveryFrame(true) draws every frame regardless (benchmarks, audits).
//
// Waiting: secondsUntilNextFrame() tells the host how long nothing needs a frame: 0
// while a redraw is pending, an action or a per-frame update runs, functions or a scene
// change are queued; else the time until the next timer is due (infinity: none). A
// host waits that long, or until input arrives (performFunctionInMainThread wakes it
// through the wake hook). A wait is not a stall: the frame after it gets the whole
// waited time, unshortened, so timers stay on time. Before delivering input after a
// wait the host calls catchUpAfterWait(), which steps that frame first, so an
// animation the input starts counts from the input, not from the start of the wait.
//
// Clocks: mainLoop() measures the time since the previous frame with the director's
// clock, a steady real clock by default; tests install a VirtualClock and advance it.
// A host that owns its loop calls mainLoop() (or mainLoopStep(dt)) once per frame and
// waits getAnimationInterval() between frames while isAnimating() and
// secondsUntilNextFrame() is 0.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/director/View.h"
#include "platform/scene/NodeHost.h"

namespace platform {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class Renderer;

class ClockProtocol {
 public:
  virtual ~ClockProtocol() = default;
  // Seconds since an arbitrary start.
  virtual double now() = 0;
};

class SteadyClock : public ClockProtocol {
 public:
  double now() override;
};

// Time that only moves when told to.
class VirtualClock : public ClockProtocol {
 public:
  double now() override { return seconds_; }
  void advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_ = 0.0;
};

class Director {
 public:
  static Director* getInstance();

  // View and resolution.
  void setView(View* view);
  View* getView() const { return view_; }
  // The design size (the running scene's size), visible size and origin in points.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Pixels of picture per design point (4 for pictures drawn at four times the design).
  void setContentScaleFactor(float factor);
  float getContentScaleFactor() const { return contentScaleFactor_; }

  // Scenes. Every change takes effect at the start of the next frame: the previous
  // scene gets onExitTransitionDidStart, onExit (and cleanup when it is dropped), then
  // the new one onEnter and onEnterTransitionDidFinish. With a transition scene the
  // transition makes these calls as it starts and finishes. The scene stack holds
  // references: a replaced scene is freed once nothing else holds it.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const { return runningScene_; }
  // True while a transition scene runs (input is not dispatched then).
  bool isInTransition() const;

  // Frames. mainLoop() steps one frame by the clock, unless the animation is stopped;
  // mainLoopStep(dt) always steps one frame of dt seconds.
  void mainLoop();
  void mainLoopStep(float dt);
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const { return animating_; }
  // Ends the run: the scenes are exited and cleaned up at the next frame, the shared
  // caches are released (releaseSharedCaches) and the view is closed; isEnded()
  // answers true afterwards.
  void end();
  bool isEnded() const { return ended_; }
  void setClock(std::shared_ptr<ClockProtocol> clock);
  ClockProtocol& getClock() const { return *clock_; }
  float getDeltaTime() const { return deltaTime_; }
  unsigned long long getTotalFrames() const { return totalFrames_; }
  // Clock-driven frames (mainLoop) longer than this are shortened to it, so a stall or
  // a breakpoint does not throw everything forward. Default 0.25 s.
  void setMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds; }
  void setClearColor(Color4F color);

  // Redrawing (see the redraw rule above).
  void requestRedraw();
  bool isRedrawRequested() const;
  // Whether the last step drew the scene, and how many steps drew since reset().
  bool didDrawLastFrame() const { return drewLastFrame_; }
  unsigned long long getDrawnFrames() const { return drawnFrames_; }
  void setDrawsEveryFrame(bool always) { drawsEveryFrame_ = always; }
  bool drawsEveryFrame() const { return drawsEveryFrame_; }
  double secondsUntilNextFrame() const;
  // True when the time until the next frame call is a wait, not a stall (see above).
  bool isWaiting() const { return waiting_; }
  void catchUpAfterWait();
  // Draws the running scene into the renderer now, outside a frame (screenshots).
  void drawScene();
  // Called (from any thread) when work is queued for the main thread, so a host that
  // waits for events wakes up.
  void setWakeHook(std::function<void()> hook);

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
  // The director starts with a NullRenderer; a host installs its own.
  void setRenderer(std::shared_ptr<Renderer> renderer);
  Renderer& getRenderer() const { return *renderer_; }

  // Runs `function` on the main thread at the start of the next frame. Safe from any
  // thread; functions queued while the queue runs wait for the frame after.
  void performFunctionInMainThread(std::function<void()> function);
  std::size_t pendingMainThreadFunctions() const;

  // Opening a web page is the host's business; without a hook it is refused. The hook
  // is only offered http and https addresses (see isOpenableUrl).
  using OpenUrlHook = std::function<bool(const std::string& url)>;
  void setOpenUrlHook(OpenUrlHook hook) { openUrlHook_ = std::move(hook); }
  bool openURL(const std::string& url);

  // Back to a fresh state with no scene (tests; the end of a run).
  void reset();

 private:
  Director();
  ~Director();

  enum class SceneChange { None, Run, Replace, Push, Pop };
  void applySceneChange();
  void runQueuedFunctions();
  void drawFrame();
  void setRunningScene(Scene* scene);
  void purge();
  void releaseAllScenes();

  View* view_ = nullptr;
  float contentScaleFactor_ = 1.0f;
  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  std::vector<Scene*> sceneStack_;  // retained; the running scene is the last
  SceneChange pendingChange_ = SceneChange::None;
  bool sendCleanupToScene_ = false;

  Scheduler* scheduler_ = nullptr;
  ActionManager* actionManager_ = nullptr;
  EventDispatcher* eventDispatcher_ = nullptr;
  NodeHost nodeHost_;  // the three above, as every node reaches them
  friend const NodeHost& defaultNodeHost();
  std::shared_ptr<Renderer> renderer_;
  std::shared_ptr<Renderer> walkRenderer_;  // never in a frame: takes no commands
  std::shared_ptr<ClockProtocol> clock_;
  double lastFrameTime_ = -1.0;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool ended_ = false;
  bool purgePending_ = false;
  float deltaTime_ = 0.0f;
  float maxDeltaTime_ = 0.25f;
  unsigned long long totalFrames_ = 0;
  unsigned long long drawnFrames_ = 0;
  bool drewLastFrame_ = false;
  bool drawsEveryFrame_ = false;
  bool waiting_ = false;
  std::function<void()> wakeHook_;  // guarded by queueMutex_
  Color4F clearColor_{0.0f, 0.0f, 0.0f, 1.0f};

  mutable std::mutex queueMutex_;
  std::vector<std::function<void()>> mainThreadQueue_;
  std::vector<std::function<void()>> runningQueue_;

  OpenUrlHook openUrlHook_;
};

// True for an absolute http:// or https:// address with a host and no control
// characters or spaces: the only addresses the engine hands to a host.
bool isOpenableUrl(const std::string& url);

}  // namespace platform
