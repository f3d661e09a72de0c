/*
 * Drives the program frame by frame and owns the scene stack. mainLoop measures the time step and
 * mainLoopStep spends it: queued functions, then a pending scene change, then timers and actions,
 * then drawing, then the autorelease pool. Scene calls such as pushScene record nextScene_, and
 * applySceneChange makes the switch at the next frame. The stack holds one reference per entry and
 * runningScene_ holds another, which is the rule the retain and release calls keep. The function
 * queue and the wake hook are guarded by queueMutex_.
 */
#include "platform/director/Director.h"

#include <algorithm>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/Redraw.h"
#include "platform/director/Scheduler.h"
#include "platform/director/SharedCaches.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"

namespace platform {

double SteadyClock::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Director* Director::getInstance() {
  // Never destroyed: nodes released during static destruction still reach it.
  static Director* instance = new Director();
  return instance;
}

const NodeHost& defaultNodeHost() { return Director::getInstance()->nodeHost_; }

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      eventDispatcher_(new EventDispatcher()),
      renderer_(std::make_shared<NullRenderer>()),
      walkRenderer_(std::make_shared<NullRenderer>()),
      clock_(std::make_shared<SteadyClock>()) {
  nodeHost_ = {scheduler_, actionManager_, eventDispatcher_};
  Node::setHost(&nodeHost_);
  ActionManager* actions = actionManager_;
  // Actions advance as a scheduler update, which is why mainLoopStep has no call for them.
  scheduler_->scheduleUpdate(actions, Scheduler::kSystemPriority, false, [actions](float dt) { actions->update(dt); });
  view_ = View::create({480.0f, 320.0f});
  view_->retain();
}

Director::~Director() = default;

void Director::setView(View* view) {
  if (replaceRetained(view_, view)) requestRedraw();
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size::ZERO; }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::setContentScaleFactor(float factor) {
  if (factor <= 0.0f) return;
  contentScaleFactor_ = factor;
  TextureCache::getInstance().setContentScaleFactor(factor);
}

// Scenes

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (!sceneStack_.empty()) {
    PLATFORM_ASSERT(sceneStack_.empty() && "a scene already runs");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (sceneStack_.empty()) {
    pushScene(scene);
    return;
  }
  if (scene == sceneStack_.back()) return;
  scene->retain();
  // The replaced scene stays alive until the switch (the running scene holds it).
  Scene* old = sceneStack_.back();
  // The scene leaving the stack is released now unless it is running. With A running, replacing it
  // by B and then by C in one frame releases B here, and A goes straight to C.
  if (old != runningScene_) old->release();
  sceneStack_.back() = scene;
  nextScene_ = scene;
  sendCleanupToScene_ = true;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  sceneStack_.push_back(scene);
  nextScene_ = scene;
  // The covered scene will return, so it exits without cleanup; replaceScene and popScene ask for
  // the cleanup.
  sendCleanupToScene_ = false;
}

void Director::popScene() {
  if (sceneStack_.size() <= 1) {
    end();
    return;
  }
  Scene* top = sceneStack_.back();
  sceneStack_.pop_back();
  if (top != runningScene_) top->release();
  nextScene_ = sceneStack_.back();
  sendCleanupToScene_ = true;
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(runningScene_) != nullptr; }

void Director::applySceneChange() {
  // Pushing a scene and popping it again within one frame leads back to the running scene, so
  // there is nothing to switch.
  if (!nextScene_ || nextScene_ == runningScene_) {
    nextScene_ = nullptr;
    return;
  }
  Scene* next = nextScene_;
  // Cleared before the callbacks below, so a change one of them asks for is kept for the next
  // frame.
  nextScene_ = nullptr;
  bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
  bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
  Scene* old = runningScene_;
  // False when replaceScene or popScene took the running scene off the stack and left its stack
  // reference for the end of this method.
  bool oldInStack = std::find(sceneStack_.begin(), sceneStack_.end(), old) != sceneStack_.end();
  // A transition exits the scene it covers itself, when it finishes.
  if (old && !nextIsTransition) {
    if (old->isRunning()) {
      old->onExitTransitionDidStart();
      old->onExit();
    }
    if (sendCleanupToScene_) old->cleanup();
  }
  next->retain();
  runningScene_ = next;
  requestRedraw();
  eventDispatcher_->setSceneRoot(next);
  // A finishing transition hands over a scene it may have entered already; entering it again would
  // run onEnter twice.
  if (!runningIsTransition || !next->isRunning()) {
    next->onEnter();
    next->onEnterTransitionDidFinish();
  }
  if (old) {
    old->release();  // the running reference
    if (!oldInStack) old->release();  // the stack's reference, kept until now
  }
}

// Frames

void Director::mainLoop() {
  double now = clock_->now();
  // A wait the director asked for is time that passed, not a stall to shorten.
  const float elapsed = lastFrameTime_ < 0.0 ? 0.0f : static_cast<float>(now - lastFrameTime_);
  // With a maximum of 0.1, a gap of 2 seconds becomes 0.1 in normal running and stays 2 after a
  // wait.
  float dt = waiting_ ? elapsed : std::min(elapsed, maxDeltaTime_);
  lastFrameTime_ = now;
  // While stopped, queued functions still run, so one of them can call startAnimation, and a
  // pending end still gets through to the purge.
  if (!animating_ && !purgePending_) {
    runQueuedFunctions();
    AutoreleasePool::getInstance().clear();
    return;
  }
  mainLoopStep(dt);
}

void Director::mainLoopStep(float dt) {
  if (purgePending_) {
    purge();
    return;
  }
  deltaTime_ = std::max(dt, 0.0f);
  runQueuedFunctions();
  // A change asked for by a queued function takes effect in this frame; one asked for by a timer
  // waits for the next.
  applySceneChange();
  scheduler_->update(deltaTime_);
  // Read after the timers, so what they changed is drawn in the same frame.
  drewLastFrame_ = isRedrawRequested() || drawsEveryFrame_;
  if (drewLastFrame_) {
    drawFrame();
    // Cleared after drawing: what drawing itself settles (a label's texture) is shown.
    clearRedrawRequest();
    ++drawnFrames_;
  } else if (runningScene_) {
    // Not drawn, still walked: what a walk settles (positions that follow their
    // parent's size, lazily placed parts) is the same whether or not a frame was drawn.
    runningScene_->visit(*walkRenderer_, AffineTransform::IDENTITY);
  }
  // Objects left to the pool during the frame stay alive until it has been drawn.
  AutoreleasePool::getInstance().clear();
  ++totalFrames_;
  waiting_ = secondsUntilNextFrame() > 0.0;
}

// Zero means a frame is due now. Pending work, running actions and per-frame updates give 0;
// otherwise the next timer sets the wait.
double Director::secondsUntilNextFrame() const {
  if (isRedrawRequested() || purgePending_ || nextScene_ || pendingMainThreadFunctions() > 0) return 0.0;
  if (actionManager_->hasActiveActions() || scheduler_->hasPerFrameWork()) return 0.0;
  return scheduler_->secondsUntilNextTimer();
}

// Ends a wait early. waiting_ is still true when mainLoop picks the time step, so the whole time
// waited reaches the timers, uncut.
void Director::catchUpAfterWait() {
  if (waiting_ && animating_ && !ended_) mainLoop();
}

void Director::drawScene() {
  // A call from within a frame, such as from a node being visited, would start a second frame
  // inside the first.
  if (renderer_->isInFrame()) return;
  drawFrame();
}

void Director::setClearColor(Color4F color) {
  clearColor_ = color;
  requestRedraw();
}

void Director::requestRedraw() { platform::requestRedraw(); }
bool Director::isRedrawRequested() const { return platform::isRedrawRequested(); }

void Director::setWakeHook(std::function<void()> hook) {
  std::lock_guard lock(queueMutex_);
  wakeHook_ = std::move(hook);
}

void Director::drawFrame() {
  Renderer& renderer = *renderer_;
  FrameParams params;
  Size win = getWinSize();
  // The drawn area: the design rectangle, or more of the plane when a resized window is
  // wider or taller than the design (see View).
  Rect drawn = view_ ? view_->getDrawnRect() : Rect(0, 0, win.width, win.height);
  // The projection divides by width and height, so an empty area is replaced by one of at least 1
  // by 1.
  if (drawn.size.width <= 0.0f || drawn.size.height <= 0.0f)
    drawn = Rect(0, 0, std::max(win.width, 1.0f), std::max(win.height, 1.0f));
  params.projection = glm::ortho(drawn.getMinX(), drawn.getMaxX(), drawn.getMinY(), drawn.getMaxY(), -1024.0f, 1024.0f);
  params.viewport = view_ ? view_->getViewportRect() : Rect(0, 0, win.width, win.height);
  params.clearColor = clearColor_;
  renderer.beginFrame(params);
  if (runningScene_) runningScene_->visit(renderer, AffineTransform::IDENTITY);
  renderer.endFrame();
}

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0.0) animationInterval_ = seconds;
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
  if (animating_) return;
  animating_ = true;
  lastFrameTime_ = -1.0;  // the stopped time is no frame time
  requestRedraw();
}

// Just sets the mark: the purge comes at the start of a later step, so a scene can call this from
// its own callback without being released under it.
void Director::end() { purgePending_ = true; }

void Director::setClock(std::shared_ptr<ClockProtocol> clock) {
  clock_ = clock ? std::move(clock) : std::make_shared<SteadyClock>();
  // Readings of two clocks share no starting point, so the next step counts as the first, with a
  // time of 0.
  lastFrameTime_ = -1.0;
}

void Director::setRenderer(std::shared_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_shared<NullRenderer>();
  requestRedraw();
}

void Director::performFunctionInMainThread(std::function<void()> function) {
  if (!function) return;
  std::function<void()> wake;
  {
    std::lock_guard lock(queueMutex_);
    mainThreadQueue_.push_back(std::move(function));
    // Copied under the lock and called after it, so the hook can use the queue's methods itself.
    wake = wakeHook_;
  }
  if (wake) wake();
}

std::size_t Director::pendingMainThreadFunctions() const {
  std::lock_guard lock(queueMutex_);
  return mainThreadQueue_.size();
}

void Director::runQueuedFunctions() {
  {
    std::lock_guard lock(queueMutex_);
    if (mainThreadQueue_.empty()) return;
    // The functions run without the lock. One queued by another goes into the emptied queue and
    // runs in a later step, so a function that queues itself does not hold up the frame.
    runningQueue_.swap(mainThreadQueue_);
  }
  for (auto& function : runningQueue_) function();
  runningQueue_.clear();
}

void Director::setRunningScene(Scene* scene) {
  if (!replaceRetained(runningScene_, scene)) return;
  eventDispatcher_->setSceneRoot(scene);
}

// Exits the running scene and drops every scene reference and timer the director holds.
void Director::releaseAllScenes() {
  if (runningScene_) {
    if (runningScene_->isRunning()) {
      runningScene_->onExitTransitionDidStart();
      runningScene_->onExit();
    }
    runningScene_->cleanup();
  }
  // A running scene already replaced in the stack still holds its stack reference.
  if (runningScene_ && std::find(sceneStack_.begin(), sceneStack_.end(), runningScene_) == sceneStack_.end()) {
    runningScene_->release();
  }
  setRunningScene(nullptr);
  nextScene_ = nullptr;
  for (Scene* scene : sceneStack_) scene->release();
  sceneStack_.clear();
  scheduler_->unscheduleAll();
}

void Director::purge() {
  purgePending_ = false;
  releaseAllScenes();
  actionManager_->removeAllActions();
  releaseSharedCaches();
  ended_ = true;
  animating_ = false;
  if (view_) view_->end();
}

// Returns to the starting state for a fresh run, but the view, renderer, content scale, clear
// colour and hooks stay as set.
void Director::reset() {
  releaseAllScenes();
  scheduler_->setTimeScale(1.0f);
  actionManager_->removeAllActions();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  {
    std::lock_guard lock(queueMutex_);
    // Functions still waiting are dropped without being run.
    mainThreadQueue_.clear();
  }
  AutoreleasePool::getInstance().clear();
  purgePending_ = false;
  ended_ = false;
  animating_ = true;
  lastFrameTime_ = -1.0;
  totalFrames_ = 0;
  drawnFrames_ = 0;
  platform::requestRedraw();
  drewLastFrame_ = false;
  drawsEveryFrame_ = false;
  waiting_ = false;
  deltaTime_ = 0.0f;
  clock_ = std::make_shared<SteadyClock>();
}

// URLs

bool isOpenableUrl(const std::string& url) {
  std::string lower;
  lower.reserve(url.size());
  for (char c : url) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') return false;
  }
  std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  // Drops a user part, so the test below sees the start of the host itself: "a@b:80" becomes
  // "b:80" and passes, "a@:80" becomes ":80" and fails.
  if (std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
  return !host.empty() && host[0] != ':' && host[0] != '.' && host[0] != '-';
}

bool Director::openURL(const std::string& url) {
  if (!isOpenableUrl(url)) {
    logPrint(LogPriority::Warn, kLogTag, "openURL: refused \"%s\" (only http and https addresses open)", url.c_str());
    return false;
  }
  if (!openUrlHook_) {
    logPrint(LogPriority::Info, kLogTag, "openURL: no host to open %s", url.c_str());
    return false;
  }
  return openUrlHook_(url);
}

}  // namespace platform
