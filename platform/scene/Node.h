#pragma once
// The scene graph's node.
//
// Children are kept in z-order: lower local z first, and in arrival order among equal
// z (reordering a child counts as a new arrival). Drawing and scene-graph event
// priority both follow this order: protected children with negative z, children with
// negative z, the node itself, protected children with z >= 0, children with z >= 0.
//
// Placement: node to parent = translate(position) * rotate(-rotation) *
// skew(skewX, skewY) * scale(scaleX, scaleY) * translate(-anchorPointInPoints), with
// angles in degrees, rotation clockwise, skewX tilting vertical edges (x += tan(skewX)*y)
// and skewY tilting horizontal edges (y += tan(skewY)*x). Nodes that ignore the anchor
// point for position (scenes) leave out the last translation.
//
// Lifecycle: a node added to a running parent gets onEnter() and then
// onEnterTransitionDidFinish(); removing it from a running parent gives
// onExitTransitionDidStart() and onExit(), then cleanup() when asked (the default for
// removeChild), which stops its actions and timers. Each base implementation recurses
// into the children, so an override that does its own work before calling the base
// runs before its children. onEnter() resumes the node and onExit() pauses it: a
// paused node's actions, scheduled updates, timers and event listeners do not run.
//
// Subtree pause (what a shown dialog does to everything beneath it): pauseSubtree()
// pauses the node and every descendant, protected ones included, and marks them; a node
// that enters beneath a marked parent enters paused and marked as well, so nothing
// added under a dialog starts running behind it. resumeSubtree() resumes and unmarks
// the same nodes. A node that ignores subtree pauses (setIgnoresSubtreePause) is left
// running and handed to the optional callback instead; its descendants are still
// walked.
//
// Changing the tree while it is walked: the lifecycle calls (onEnter, onExit and the
// transition calls), cleanup(), the subtree pause and the toolkit's walks go over
// retained copies of the child lists, so a callback may add or remove any node: a node
// removed before the walk reached it is skipped by the lifecycle calls, and nothing is
// freed until the walk is done. Removing a node from inside its own action or its own
// event listener is safe (the action manager and the event dispatcher keep what they
// call alive and skip what was removed; listeners paused or added during a dispatch
// do not hear that event). visit() and walkInDrawOrder() go over the live lists: their
// callbacks must not change the tree (draw and hit order are computed, not acted on).
//
// Redrawing: every change to placement, size, visibility, z order, colour, opacity,
// shader state or the child lists of a shown node asks the director for a frame
// (requestRedraw); changes inside hidden subtrees do not.
//
// Colour and opacity: the displayed colour (opacity) of a node is its own, multiplied
// by its parent's displayed one when the parent cascades colour (opacity).

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/director/Scheduler.h"
#include "platform/scene/NodeHost.h"
#include "platform/render/Renderer.h"

namespace platform {

class Action;
class Component;
class Scene;
class Touch;
class Renderer;
class ProgramState;

// Tag of nodes that were not given one.
inline constexpr int kInvalidTag = -1;

class Node : public Ref {
 public:
  // The frame loop every node is scheduled in (the director gives its own when it is made).
  static void setHost(const NodeHost* host);

  static Node* create();
  virtual bool init();
  ~Node() override;

  virtual std::string getDescription() const;

  // Children.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  template <class T>
  T* getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // In z-order (sorted on access).
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  void sortAllChildren() const;
  virtual void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }
  // Draw order across the whole scene: higher global z draws later. Default 0.
  void setGlobalZOrder(float globalZOrder);
  float getGlobalZOrder() const { return globalZOrder_; }
  unsigned getOrderOfArrival() const { return orderOfArrival_; }
  // The scene this node is in, or null.
  Scene* getScene() const;

  // Protected children: parts of a widget that belong to it and not to its users
  // (they are not in getChildren(), and removeAllChildren leaves them).
  void addProtectedChild(Node* child, int localZOrder = 0, int tag = kInvalidTag);
  Node* getProtectedChildByTag(int tag) const;
  void removeProtectedChild(Node* child, bool cleanup = true);
  void removeAllProtectedChildren();
  const std::vector<Node*>& getProtectedChildren() const;

  // Identity and user data.
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }
  // What a scene file bound this node to (its member, else its button's selector), for
  // logs and outside drivers; never used to look nodes up, so it cannot shadow a name.
  void setRole(std::string role) { role_ = std::move(role); }
  const std::string& getRole() const { return role_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  // Retained while set.
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // Placement.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  // Position as a fraction of the parent's content size, kept in step with it (applied
  // when set, when the node is added and at every draw). setPosition ends it.
  void setNormalizedPosition(const Vec2& normalized);
  const Vec2& getNormalizedPosition() const { return normalizedPosition_; }
  bool isUsingNormalizedPosition() const { return usingNormalizedPosition_; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The common scale; asserts when x and y differ.
  float getScale() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  // Colour and opacity.
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return realOpacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

  // Components by name; adding a second one with a taken name fails.
  bool addComponent(Component* component);
  Component* getComponent(const std::string& name) const;
  bool removeComponent(const std::string& name);
  void removeAllComponents();

  // Lifecycle.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and timers of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Pausing: actions, scheduled updates, timers and event listeners of this node only.
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }
  void pauseSubtree(const std::function<void(Node*)>& onIgnored = {});
  void resumeSubtree(const std::function<void(Node*)>& onIgnored = {});
  // True while a subtree pause covers this node.
  bool isSubtreePaused() const { return subtreePaused_; }
  void setIgnoresSubtreePause(bool ignores) { ignoresSubtreePause_ = ignores; }
  bool ignoresSubtreePause() const { return ignoresSubtreePause_; }

  // Actions (run by the director's action manager).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Per-frame update: update(dt) every frame while running and not paused; lower
  // priorities run first.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt) {}

  // Keyed timers (see Scheduler.h for the timing rules). The callback receives the
  // seconds since its previous call.
  using TimerCallback = std::function<void(float)>;
  void schedule(TimerCallback callback, const std::string& key);
  void schedule(TimerCallback callback, float interval, const std::string& key);
  void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
  void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // Transforms.
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // The same as 4x4 matrices for renderers and shaders.
  Mat4 getNodeToWorldMatrix() const { return getNodeToWorldTransform().toMat4(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point instead of the bottom-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // Drawing. visit() places and draws the node and its subtree in draw order; draw()
  // submits the node's own quads. Subclasses that draw override draw().
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld) {}
  // The shader state drawing nodes draw with (null: the renderer's default). Retained.
  virtual void setProgramState(ProgramState* state);
  ProgramState* getProgramState() const { return programState_; }
  // The world transform computed by the last visit.
  const AffineTransform& getLastWorldTransform() const { return worldTransform_; }
  // Calls `function` for this node and every descendant (protected ones included) in
  // draw order, skipping invisible subtrees when asked.
  void walkInDrawOrder(const std::function<void(Node*)>& function, bool visibleOnly) const;

  // Asks the director for a frame: what this node draws changed. Every setter that
  // changes what shows calls it (only when the value changes), so a quiet scene is not
  // drawn again (see the director's redraw rule); drawing nodes with state of their own
  // call it from their setters too. A change under a hidden node (itself or an
  // ancestor invisible) shows nothing and asks for nothing: showing it asks.
  void requestRedraw() const;

  // Public for create(); engine objects are made through create(...) factories.
  Node();

 protected:
  // Sets a field that what this node draws depends on, asking for a frame when it changes.
  template <class T>
  void setDrawn(T& field, const T& value) {
    if (!(field == value)) requestRedraw();
    field = value;
  }
  void markTransformDirty() {
    transformDirty_ = inverseDirty_ = true;
    requestRedraw();
  }
  void applyNormalizedPosition();
  // Called when a child is added or removed (widgets relayout).
  virtual void onChildrenChanged() {}
  virtual void onContentSizeChanged() {}
  // Updates colours of children after this node's displayed colour changed.
  void cascadeColorToChildren();
  void cascadeOpacityToChildren();
  // For draw(): submits `count` quads with this node's global z order and shader state.
  void submitQuads(Renderer& renderer, Texture2D* texture, const BlendFunc& blend, const Quad* quads,
                   std::size_t count = 1) const;

 private:
  static const NodeHost& host();
  static const NodeHost* host_;

  void insertChild(std::vector<Node*>& list, Node* child, int localZOrder);
  void detachChild(std::vector<Node*>& list, Node* child, bool cleanup);
  void sortList(std::vector<Node*>& list, bool& dirty) const;
  void walk(const std::function<void(Node*)>& function, bool visibleOnly) const;
  // Updates every child's displayed colour or opacity from this parent value.
  void passColorToChildren(const Color3B& color);
  void passOpacityToChildren(std::uint8_t opacity);
  void setSubtreePaused(bool paused, const std::function<void(Node*)>& onIgnored);
  Node* nodeOf(const std::vector<Node*>& list, const std::function<bool(Node*)>& match) const;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // retained
  mutable std::vector<Node*> protectedChildren_;  // retained
  mutable bool childrenDirty_ = false;
  mutable bool protectedDirty_ = false;
  int localZOrder_ = 0;
  float globalZOrder_ = 0.0f;
  unsigned orderOfArrival_ = 0;

  int tag_ = kInvalidTag;
  std::string name_;
  std::string role_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  Vec2 position_;
  Vec2 normalizedPosition_;
  bool usingNormalizedPosition_ = false;
  Vec2 anchorPoint_;
  Vec2 anchorPointInPoints_;
  Size contentSize_;
  bool ignoreAnchorPointForPosition_ = false;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  float skewX_ = 0.0f;
  float skewY_ = 0.0f;
  bool visible_ = true;
  mutable AffineTransform transform_;
  mutable AffineTransform inverse_;
  mutable bool transformDirty_ = true;
  mutable bool inverseDirty_ = true;
  AffineTransform worldTransform_;

  Color3B realColor_ = Color3B::WHITE;
  Color3B displayedColor_ = Color3B::WHITE;
  std::uint8_t realOpacity_ = 255;
  std::uint8_t displayedOpacity_ = 255;
  bool cascadeColor_ = false;
  bool cascadeOpacity_ = false;

  std::vector<Component*> components_;  // retained
  ProgramState* programState_ = nullptr;  // retained

  bool running_ = false;
  bool paused_ = true;  // until it enters a running scene
  bool entered_ = false;
  bool subtreePaused_ = false;
  bool ignoresSubtreePause_ = false;
};

}  // namespace platform
