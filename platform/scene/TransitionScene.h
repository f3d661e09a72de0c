#pragma once
// Scene changes over time. A transition is replaced in by the director like a scene;
// it draws the outgoing and the incoming scene itself and, when done, replaces itself
// by the incoming scene. While it runs, the event dispatcher is off.
//
// Lifecycle with a transition: at its start the outgoing scene gets
// onExitTransitionDidStart and the incoming one onEnter; at its end the outgoing scene
// gets onExit (and cleanup) and the incoming one onEnterTransitionDidFinish.

#include "platform/base/Color.h"
#include "platform/scene/Scene.h"

namespace platform {

class LayerColor;

class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);
  ~TransitionScene() override;
  using Scene::init;
  bool init(float duration, Scene* scene);

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  // Ends the transition: the incoming scene replaces it at the next frame.
  void finish();
  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }

 protected:
  // Starts the transition's own animation; the default just finishes after the duration.
  virtual void startTransition();

  Scene* inScene_ = nullptr;  // retained
  Scene* outScene_ = nullptr;  // retained
  float duration_ = 0.0f;
  bool finished_ = false;
};

// Covers the outgoing scene with a colour (black by default) over the first half,
// then uncovers the incoming one over the second half.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
  using TransitionScene::init;
  bool init(float duration, Scene* scene, const Color3B& color);

 protected:
  void startTransition() override;

 private:
  Color3B color_;
};

}  // namespace platform
