/*
 * Plays a scene change as a scene that holds the outgoing and the incoming one and draws both
 * itself. init retains the two, onEnter turns input off, enters the incoming scene and calls
 * startTransition, and the animation ends in finish, which hands the incoming scene to the
 * director. The onExit that follows turns input on again and exits the outgoing scene.
 */
#include "platform/scene/TransitionScene.h"

#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/scene/LayerColor.h"

namespace platform {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  return createInitialised<TransitionScene>(duration, scene);
}

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

// Fails without an incoming scene, or when that scene is already the running one. Both pointers
// are retained before the last check, so the destructor can release them after a failed init too.
bool TransitionScene::init(float duration, Scene* scene) {
  if (!scene || !Scene::init()) return false;
  duration_ = duration > 0.0f ? duration : 0.0f;
  inScene_ = scene;
  inScene_->retain();
  outScene_ = Director::getInstance()->getRunningScene();
  if (!outScene_) {
    // Nothing to go from: an empty scene stands in.
    outScene_ = Scene::create();
    // Entered by hand so that onEnter and onExit treat it as a running scene and it gets its
    // matching onExit.
    outScene_->onEnter();
  }
  outScene_->retain();
  return outScene_ != inScene_;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::getInstance()->getEventDispatcher()->setEnabled(false);
  if (outScene_->isRunning()) outScene_->onExitTransitionDidStart();
  if (!inScene_->isRunning()) inScene_->onEnter();
  startTransition();
}

void TransitionScene::startTransition() {
  runAction(Sequence::create({DelayTime::create(duration_), CallFunc::create([this] { finish(); })}));
}

void TransitionScene::finish() {
  // finish is public and also the last step of the timed action, so a second call must not replace
  // the scene again.
  if (finished_) return;
  finished_ = true;
  inScene_->setVisible(true);
  outScene_->setVisible(false);
  Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::getInstance()->getEventDispatcher()->setEnabled(true);
  if (outScene_->isRunning()) outScene_->onExit();
  outScene_->setVisible(true);
  inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // The outgoing scene is dropped; the incoming one lives on.
  outScene_->cleanup();
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (outScene_->isVisible()) outScene_->visit(renderer, nodeToWorld);
  if (inScene_->isVisible()) inScene_->visit(renderer, nodeToWorld);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  return createInitialised<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
  color_ = color;
  return TransitionScene::init(duration, scene);
}

void TransitionFade::startTransition() {
  LayerColor* cover = LayerColor::create(Color4B(color_, 0));
  addChild(cover, 0x7fffffff);
  // Hidden until the middle, because draw paints the incoming scene over the outgoing one. With a
  // duration of 1 the cover turns opaque by 0.5, the scenes swap behind it, and it clears by 1.
  inScene_->setVisible(false);
  float half = duration_ * 0.5f;
  cover->runAction(Sequence::create({FadeIn::create(half), CallFunc::create([this] {
                                       inScene_->setVisible(true);
                                       outScene_->setVisible(false);
                                     }),
                                     FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

}  // namespace platform
