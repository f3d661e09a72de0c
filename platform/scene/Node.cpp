/*
 * Maintains a tree of reference-counted nodes and passes lifecycle calls, subtree pauses, tint,
 * opacity and transforms down it. Ordinary and protected children share insertChild and
 * detachChild, which keep ownership, the parent link and the enter and exit calls in step. Setters
 * store a value, mark the cached matrix or child order stale and ask for a frame; sorting and
 * matrix work wait until something reads the result, such as visit(). Timers, actions and event
 * listeners belong to a shared host and are addressed by node, with paused_ handed along so that
 * work added before entering waits for resume().
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/base/Log.h"
#include "platform/base/Redraw.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Scheduler.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Touch.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Arrival order across all nodes; ties in z-order keep it.
unsigned nextArrival() {
  static unsigned counter = 0;
  // The increment comes first, so the first number given is 1 and 0 remains the value of a node
  // that was not yet added or reordered.
  return ++counter;
}

}  // namespace

Component* Component::create() { return createInitialised<Component>(); }
Component::~Component() = default;

const NodeHost* Node::host_ = nullptr;

void Node::setHost(const NodeHost* host) { host_ = host; }

// Falls back to the default host until setHost() gives one, so callers can use the reference
// without a null check. The destructor reads host_ itself to tell the two cases apart.
const NodeHost& Node::host() { return host_ ? *host_ : defaultNodeHost(); }

Node::Node() = default;

Node* Node::create() { return createInitialised<Node>(); }

bool Node::init() { return true; }

// Children and components may outlive this node through other references, so their back pointers
// are cleared before the list's reference is dropped. Children get no onExit() or cleanup() from
// here; those calls belong to detachChild.
Node::~Node() {
  if (host_) {  // no host, no loop: nothing of this node was ever scheduled
    host_->scheduler->unscheduleAllForTarget(this);
    host_->actions->removeAllActionsFromTarget(this);
    host_->events->removeEventListenersForTarget(this);
  }
  for (Component* component : components_) {
    // onRemove() runs while owner_ is still set, so the component can still reach the node it is
    // leaving.
    component->onRemove();
    component->owner_ = nullptr;
    component->release();
  }
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  for (Node* child : protectedChildren_) {
    child->parent_ = nullptr;
    child->release();
  }
  if (userObject_) userObject_->release();
  if (programState_) programState_->release();
}

void Node::setProgramState(ProgramState* state) {
  if (replaceRetained(programState_, state)) requestRedraw();
}

// Climbs to the root and gives up at the first invisible node, this one included, so the cost
// grows with the depth of the node.
void Node::requestRedraw() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return;
  }
  platform::requestRedraw();
}

void Node::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // Showing or hiding changes the picture when the parents are shown.
  if (parent_) {
    // The request starts at the parent because a node that was just hidden would fail its own
    // visibility test in requestRedraw(), and the frame that removes it from the picture would not
    // be asked for.
    parent_->requestRedraw();
  } else {
    platform::requestRedraw();
  }
}

void Node::setGlobalZOrder(float globalZOrder) {
  if (globalZOrder_ == globalZOrder) return;
  globalZOrder_ = globalZOrder;
  requestRedraw();
}

std::string Node::getDescription() const { return "Node tag:" + std::to_string(tag_) + " name:" + name_; }

// Children

void Node::insertChild(std::vector<Node*>& list, Node* child, int localZOrder) {
  // Both refusals return before anything is changed, so a null child or one that still has a
  // parent leaves the list and the child's links as they were.
  if (!child) {
    PLATFORM_ASSERT(child);
    return;
  }
  if (child->parent_) {
    PLATFORM_ASSERT(child->parent_ == nullptr && "child already has a parent");
    return;
  }
  // The list owns this reference; detachChild or the destructor gives it back.
  child->retain();
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextArrival();
  child->parent_ = this;
  list.push_back(child);
  // The list is recognised by its address, which is how one function serves both lists and still
  // marks the right one for sorting.
  if (&list == &children_) {
    childrenDirty_ = true;
  } else {
    protectedDirty_ = true;
  }
  // These steps need parent_ to be set already: the redraw request climbs through it, and a
  // normalized position is a fraction of its content size. Colour and opacity are refreshed before
  // onEnter(), so callbacks see the final values.
  child->markTransformDirty();
  child->applyNormalizedPosition();
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
  // Brings the child up to the parent's stage. When the parent is running but its transition has
  // not finished, the child gets only onEnter() here and the second call later from the parent's
  // own walk.
  if (running_) {
    child->onEnter();
    if (entered_) child->onEnterTransitionDidFinish();
  }
  onChildrenChanged();
}

// Uses the z order the child already carries, for example one set with setLocalZOrder() before it
// had a parent. The null test only protects that read; insertChild handles the null itself.
void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { insertChild(children_, child, localZOrder); }

void Node::addChild(Node* child, int localZOrder, int tag) {
  // Set before insertion so that an onEnter() triggered by it already sees the tag.
  if (child) child->tag_ = tag;
  insertChild(children_, child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child) child->name_ = name;
  insertChild(children_, child, localZOrder);
}

// Returns the first match in list order, so with duplicate tags or names the sorted lists passed
// in make the child with the lowest z, then the earliest arrival, win.
Node* Node::nodeOf(const std::vector<Node*>& list, const std::function<bool(Node*)>& match) const {
  for (Node* child : list) {
    if (match(child)) return child;
  }
  return nullptr;
}

Node* Node::getChildByTag(int tag) const {
  // Untagged nodes carry kInvalidTag, so searching for it would return some unrelated untagged
  // child.
  if (tag == kInvalidTag) return nullptr;
  return nodeOf(getChildren(), [tag](Node* n) { return n->tag_ == tag; });
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  return nodeOf(getChildren(), [&name](Node* n) { return n->name_ == name; });
}

void Node::sortList(std::vector<Node*>& list, bool& dirty) const {
  if (!dirty) return;
  // std::sort does not keep equal elements in order, so the arrival number has to settle ties.
  // Children given as (z, arrival) of (0, 5), (0, 3) and (-1, 9) end up as (-1, 9), (0, 3), (0,
  // 5).
  std::sort(list.begin(), list.end(), [](const Node* a, const Node* b) {
    return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                              : a->orderOfArrival_ < b->orderOfArrival_;
  });
  dirty = false;
}

// Returns the live list, not a copy: adding or removing a child while iterating over it
// invalidates the iteration, which is why the lifecycle walks copy it first.
const std::vector<Node*>& Node::getChildren() const {
  sortList(children_, childrenDirty_);
  return children_;
}

const std::vector<Node*>& Node::getProtectedChildren() const {
  sortList(protectedChildren_, protectedDirty_);
  return protectedChildren_;
}

void Node::sortAllChildren() const {
  sortList(children_, childrenDirty_);
  sortList(protectedChildren_, protectedDirty_);
}

Scene* Node::getScene() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  // The root decides: the result is null when the topmost node is not a Scene, as in a detached
  // subtree, and a Scene without a parent returns itself.
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (!parent_) return;
  Node* parent = parent_;
  // The node does not record which list holds it, so the parent's protected list is searched.
  // Ordinary children go through the virtual removeChild, so an override in the parent takes part.
  bool isProtected = std::find(parent->protectedChildren_.begin(), parent->protectedChildren_.end(), this) !=
                     parent->protectedChildren_.end();
  if (isProtected) {
    parent->removeProtectedChild(this, cleanup);
  } else {
    parent->removeChild(this, cleanup);
  }
}

void Node::detachChild(std::vector<Node*>& list, Node* child, bool cleanup) {
  auto found = std::find(list.begin(), list.end(), child);
  // removeChild and removeProtectedChild check only the parent link, so a protected child passed
  // to removeChild gets this far and is left alone here.
  if (found == list.end()) return;
  RefPtr<Node> keep(child);  // lifecycle calls below may drop other references
  // A running child leaves even when this parent is itself leaving (removed from an
  // onExit walk): otherwise it would stay running outside any scene.
  if (child->running_) {
    // The exit calls and cleanup run while the child is still listed and linked, so its callbacks
    // can still reach the parent and the scene.
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The list may have changed during the callbacks.
  found = std::find(list.begin(), list.end(), child);
  // A callback that removed the child itself has already completed the steps below in a nested
  // call; repeating them would release the list's reference twice.
  if (found == list.end()) return;
  list.erase(found);
  child->parent_ = nullptr;
  child->release();
  // Asked of the parent, because the child has just lost its link to the tree.
  requestRedraw();
  onChildrenChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(children_, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // removeChild erases from children_, so the loop needs its own list. Going child by child gives
  // each one its exit calls and cleanup.
  std::vector<Node*> copy = children_;
  for (Node* child : copy) removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A new arrival number moves the child behind its equals even when the z order is unchanged: of
  // A, B and C at z 0, reordering A to 0 gives B, C, A.
  child->orderOfArrival_ = nextArrival();
  // The child may be in either list and is not looked up, so both are marked; the sort happens
  // when a list is next read.
  childrenDirty_ = true;
  protectedDirty_ = true;
  requestRedraw();
}

void Node::setLocalZOrder(int localZOrder) {
  if (parent_) {
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

// Protected children

void Node::addProtectedChild(Node* child, int localZOrder, int tag) {
  // kInvalidTag is the default argument and means that the child keeps the tag it has.
  if (child && tag != kInvalidTag) child->tag_ = tag;
  insertChild(protectedChildren_, child, localZOrder);
}

Node* Node::getProtectedChildByTag(int tag) const {
  if (tag == kInvalidTag) return nullptr;
  return nodeOf(getProtectedChildren(), [tag](Node* n) { return n->tag_ == tag; });
}

void Node::removeProtectedChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(protectedChildren_, child, cleanup);
}

void Node::removeAllProtectedChildren() {
  std::vector<Node*> copy = protectedChildren_;
  for (Node* child : copy) removeProtectedChild(child, true);
}

// Identity

void Node::setUserObject(Ref* object) { replaceRetained(userObject_, object); }

// Placement

void Node::setPosition(const Vec2& position) {
  // Comes before the equality test because setting the position the node already has must still
  // end normalized placement.
  usingNormalizedPosition_ = false;
  if (position_ == position) return;
  position_ = position;
  markTransformDirty();
}

void Node::setNormalizedPosition(const Vec2& normalized) {
  normalizedPosition_ = normalized;
  usingNormalizedPosition_ = true;
  applyNormalizedPosition();
}

void Node::applyNormalizedPosition() {
  // Without a parent there is no size to take a fraction of; insertChild calls this again once
  // there is one.
  if (!usingNormalizedPosition_ || !parent_) return;
  const Size& size = parent_->getContentSize();
  // With a parent of 200 by 100 and a normalized position of (0.5, 0.25), the position becomes
  // (100, 25).
  Vec2 position{size.width * normalizedPosition_.x, size.height * normalizedPosition_.y};
  if (position == position_) return;
  // Written directly, since setPosition() would switch normalized placement off. The equality test
  // above keeps visit(), which calls this at each draw, from asking for another frame without end.
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchorPoint_ == anchor) return;
  anchorPoint_ = anchor;
  // The anchor in points is derived from size and fraction, so this and setContentSize both
  // recompute it: size 100 by 40 with anchor (0.5, 0.5) gives (50, 20).
  anchorPointInPoints_ = {contentSize_.width * anchor.x, contentSize_.height * anchor.y};
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  anchorPointInPoints_ = {size.width * anchorPoint_.x, size.height * anchorPoint_.y};
  markTransformDirty();
  // Called last so that an override sees the new size and anchor. Children with normalized
  // positions are not moved here; they follow when they are next visited.
  onContentSizeChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignoreAnchorPointForPosition_ == ignore) return;
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  if (scaleX_ == scaleX && scaleY_ == scaleY) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

// The single-axis setters go through the two-argument virtual setScale, so a subclass that
// overrides that one also sees these changes.
void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

float Node::getScale() const {
  PLATFORM_ASSERT(scaleX_ == scaleY_);
  return scaleX_;
}

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  if (skewX_ == degrees) return;
  skewX_ = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  if (skewY_ == degrees) return;
  skewY_ = degrees;
  markTransformDirty();
}

// Colour

void Node::setColor(const Color3B& color) {
  setDrawn(realColor_, color);
  // White is the neutral value, since multiplying by 255 and dividing by 255 gives a channel back
  // unchanged.
  Color3B parentColor = parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  // The products are computed as int, so they do not overflow a byte, and the division rounds
  // down: own 200 under parent 128 gives 25600 / 255, stored as 100.
  const Color3B displayed{static_cast<std::uint8_t>(realColor_.r * parentColor.r / 255),
                          static_cast<std::uint8_t>(realColor_.g * parentColor.g / 255),
                          static_cast<std::uint8_t>(realColor_.b * parentColor.b / 255)};
  setDrawn(displayedColor_, displayed);
  // Runs after displayedColor_ is updated, since that is the value handed down. The recursion ends
  // at nodes that do not cascade.
  if (cascadeColor_) cascadeColorToChildren();
}

void Node::cascadeColorToChildren() { passColorToChildren(displayedColor_); }

void Node::passColorToChildren(const Color3B& color) {
  for (Node* child : children_) child->updateDisplayedColor(color);
  for (Node* child : protectedChildren_) child->updateDisplayedColor(color);
}

void Node::setOpacity(std::uint8_t opacity) {
  setDrawn(realOpacity_, opacity);
  std::uint8_t parentOpacity = parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  // Nested fades multiply: own 128 under a displayed parent opacity of 128 gives 16384 / 255,
  // stored as 64.
  const auto displayed = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
  setDrawn(displayedOpacity_, displayed);
  if (cascadeOpacity_) cascadeOpacityToChildren();
}

void Node::cascadeOpacityToChildren() { passOpacityToChildren(displayedOpacity_); }

void Node::passOpacityToChildren(std::uint8_t opacity) {
  for (Node* child : children_) child->updateDisplayedOpacity(opacity);
  for (Node* child : protectedChildren_) child->updateDisplayedOpacity(opacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled) return;
  cascadeColor_ = enabled;
  // Children no longer tinted by this node show their own colour.
  passColorToChildren(enabled ? displayedColor_ : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled) return;
  cascadeOpacity_ = enabled;
  // When cascading is switched off the children need one last pass with the neutral 255; otherwise
  // they would keep the faded value they were last given.
  passOpacityToChildren(enabled ? displayedOpacity_ : std::uint8_t(255));
}

// Components

bool Node::addComponent(Component* component) {
  // A refused component is neither retained nor linked. The null test must stay first because the
  // other two read the component.
  if (!component || component->owner_ || getComponent(component->getName())) return false;
  component->retain();
  component->owner_ = this;
  components_.push_back(component);
  component->onAdd();
  // Catches the component up with a node that is already running; otherwise it gets onEnter() when
  // the node enters.
  if (running_) component->onEnter();
  return true;
}

Component* Node::getComponent(const std::string& name) const {
  for (Component* component : components_) {
    if (component->getName() == name) return component;
  }
  return nullptr;
}

bool Node::removeComponent(const std::string& name) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&name](const Component* c) { return c->getName() == name; });
  if (found == components_.end()) return false;
  Component* component = *found;
  // Erased before the callbacks, so a lookup by name from inside them no longer finds it. The
  // list's reference is still held and is released only at the end.
  components_.erase(found);
  if (running_) component->onExit();
  component->onRemove();
  component->owner_ = nullptr;
  component->release();
  return true;
}

// The list is read afresh in each round, so a callback that adds or removes components cannot
// leave the loop with a stale position.
void Node::removeAllComponents() {
  while (!components_.empty()) removeComponent(components_.back()->getName());
}

// Lifecycle

void Node::onEnter() {
  // Set before the walk: a child added by a callback then gets onEnter() from insertChild, and the
  // running_ test below keeps a child from entering twice.
  running_ = true;
  // Entering beneath a paused subtree (under a shown dialog) keeps the node paused.
  subtreePaused_ = !ignoresSubtreePause_ && parent_ && parent_->subtreePaused_;
  // Copies: a callback may add or remove children.
  std::vector<RefPtr<Node>> children(getProtectedChildren().begin(), getProtectedChildren().end());
  children.insert(children.end(), getChildren().begin(), getChildren().end());
  for (auto& child : children) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  std::vector<Component*> components = components_;
  for (Component* component : components) component->onEnter();
  // Comes after the children and components have entered. Actions and timers added earlier were
  // registered as paused, and resume() is what starts them. The paused branch calls pause() so
  // that the host is told as well.
  if (subtreePaused_) {
    pause();
  } else {
    resume();
  }
}

void Node::onEnterTransitionDidFinish() {
  // Set before the children are called, so a child that a callback adds gets both enter calls from
  // insertChild; it is not in the copy taken here.
  entered_ = true;
  std::vector<RefPtr<Node>> children(getProtectedChildren().begin(), getProtectedChildren().end());
  children.insert(children.end(), getChildren().begin(), getChildren().end());
  for (auto& child : children) {
    if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  std::vector<RefPtr<Node>> children(getProtectedChildren().begin(), getProtectedChildren().end());
  children.insert(children.end(), getChildren().begin(), getChildren().end());
  for (auto& child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  pause();
  // Cleared before the children are walked, so a child added from an exit callback is not entered
  // into a node that is leaving.
  running_ = false;
  entered_ = false;
  std::vector<RefPtr<Node>> children(getProtectedChildren().begin(), getProtectedChildren().end());
  children.insert(children.end(), getChildren().begin(), getChildren().end());
  for (auto& child : children) {
    // A callback may already have removed a sibling, and detachChild has then exited it; these
    // tests prevent a second onExit().
    if (child->parent_ == this && child->running_) child->onExit();
  }
  std::vector<Component*> components = components_;
  for (Component* component : components) component->onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  std::vector<RefPtr<Node>> children(protectedChildren_.begin(), protectedChildren_.end());
  children.insert(children.end(), children_.begin(), children_.end());
  // Unlike the lifecycle walks, this one does not check parent_, so a child removed by an earlier
  // callback is still cleaned up. The copies keep it alive until then.
  for (auto& child : children) child->cleanup();
}

// Pause

void Node::pause() {
  // Kept as a flag as well as passed to the host, because later runAction and schedule calls hand
  // it over with the new work.
  paused_ = true;
  host().scheduler->pauseTarget(this);
  host().actions->pauseTarget(this);
  host().events->pauseEventListenersForTarget(this);
}

void Node::resume() {
  paused_ = false;
  host().scheduler->resumeTarget(this);
  host().actions->resumeTarget(this);
  host().events->resumeEventListenersForTarget(this);
}

void Node::pauseSubtree(const std::function<void(Node*)>& onIgnored) { setSubtreePaused(true, onIgnored); }

void Node::resumeSubtree(const std::function<void(Node*)>& onIgnored) { setSubtreePaused(false, onIgnored); }

void Node::setSubtreePaused(bool paused, const std::function<void(Node*)>& onIgnored) {
  // onIgnored or an overridden pause() may drop the last outside reference to this node while the
  // function is still using it.
  RefPtr<Node> keep(this);
  std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
  children.insert(children.end(), getProtectedChildren().begin(), getProtectedChildren().end());
  for (auto& child : children) {
    if (child->parent_ == this) child->setSubtreePaused(paused, onIgnored);
  }
  // Tested after the children were walked, so ignoring a pause covers this node alone. Its own
  // pause state and subtreePaused_ mark stay as they are.
  if (ignoresSubtreePause_) {
    if (onIgnored) onIgnored(this);
    return;
  }
  subtreePaused_ = paused;
  if (paused) {
    pause();
  } else if (running_) {
    resume();
  }
}

// Actions

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  host().actions->addAction(action, this, paused_);
  return action;
}

void Node::stopAllActions() { host().actions->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { host().actions->removeAction(action); }
void Node::stopActionByTag(int tag) { host().actions->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { host().actions->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return host().actions->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return host().actions->getNumberOfRunningActionsInTarget(this); }

// Scheduling

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // The callback holds a plain pointer to the node, so it relies on the destructor unscheduling
  // this target. It calls the virtual update(), so a subclass only overrides that.
  host().scheduler->scheduleUpdate(this, priority, paused_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { host().scheduler->unscheduleUpdate(this); }

void Node::schedule(TimerCallback callback, const std::string& key) { schedule(std::move(callback), 0.0f, key); }

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
  schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
  host().scheduler->schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
  schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { host().scheduler->unschedule(key, this); }

void Node::unscheduleAllCallbacks() {
  Scheduler* scheduler = host().scheduler;
  scheduler->unscheduleAllForTarget(this);
  // unscheduleAllForTarget forgets the pause state; keep this node's.
  if (paused_) scheduler->pauseTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
  return host().scheduler->isScheduled(key, const_cast<Node*>(this));
}

// Transforms

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  float sx = scaleX_;
  float sy = scaleY_;
  float cr = 1.0f;
  float sr = 0.0f;
  if (rotation_ != 0.0f) {
    // rotation_ is clockwise while the matrix turns counter-clockwise for positive angles, hence
    // the minus. For 90 degrees, cr is 0 and sr is -1, so the x axis (1, 0) lands on (0, -1).
    float radians = -degreesToRadians(rotation_);
    cr = std::cos(radians);
    sr = std::sin(radians);
  }
  float kx = skewX_ != 0.0f ? std::tan(degreesToRadians(skewX_)) : 0.0f;
  float ky = skewY_ != 0.0f ? std::tan(degreesToRadians(skewY_)) : 0.0f;
  // Linear part L = R * K * S with K = [1 kx; ky 1].
  float a = cr * sx - sr * ky * sx;
  float b = sr * sx + cr * ky * sx;
  // a and b hold where the node's x axis lands, c and d where its y axis lands.
  float c = cr * kx * sy - sr * sy;
  float d = sr * kx * sy + cr * sy;
  Vec2 anchor = ignoreAnchorPointForPosition_ ? Vec2::ZERO : anchorPointInPoints_;
  // Chosen so that the anchor lands on position_: with position (100, 50), anchor (10, 20), scale
  // 2 and no rotation or skew, tx is 80 and ty is 10, and the anchor maps to 2 * 10 + 80 = 100 and
  // 2 * 20 + 10 = 50.
  float tx = position_.x - (a * anchor.x + c * anchor.y);
  float ty = position_.y - (b * anchor.x + d * anchor.y);
  transform_ = {a, b, c, d, tx, ty};
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
  // getNodeToParentTransform() clears only transformDirty_, so inverseDirty_ is what still tells
  // that the inverse is out of date after the forward matrix was read.
  if (inverseDirty_ || transformDirty_) {
    inverse_ = getNodeToParentTransform().inverted();
    inverseDirty_ = false;
  }
  return inverse_;
}

AffineTransform Node::getNodeToWorldTransform() const {
  // Built from the current values up to the root, local transform first, so it also holds for
  // changes made since the last visit, which worldTransform_ does not show.
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->getNodeToParentTransform());
  return t;
}

// Climbs the tree and inverts on each call; code converting many points can fetch the transform
// once and apply it itself.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // With the anchor at (50, 20) in points, a world point that falls on (60, 25) in node space
  // returns (10, 5). convertToWorldSpaceAR adds the anchor back before converting.
  return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  // A null touch gives the zero point, which a caller cannot tell from a touch at the node's
  // origin.
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// Drawing

void Node::submitQuads(Renderer& renderer, Texture2D* texture, const BlendFunc& blend, const Quad* quads,
                       std::size_t count) const {
  QuadCommand command;
  command.globalZ = getGlobalZOrder();
  command.texture = texture;
  command.programState = getProgramState();
  command.blend = blend;
  // Only the pointer goes into the command; the quads are not copied here.
  command.quads = quads;
  command.quadCount = count;
  renderer.submit(command);
}

namespace {

// Children are kept sorted by local z order: those below zero go before their parent.
std::size_t firstDrawnAfterParent(const std::vector<Node*>& list) {
  // Correct only for a sorted list. Z orders -2, -1, 0, 3 give 2; an empty list gives 0, and a
  // list with only negative values gives its size, so the whole of it goes before the parent.
  return static_cast<std::size_t>(
      std::find_if(list.begin(), list.end(), [](const Node* n) { return n->getLocalZOrder() >= 0; }) - list.begin());
}

// The draw order shared by drawing and walking: protected children below zero, children
// below zero, the node itself, then the rest of the protected children and of the children.
template <typename ChildStep, typename SelfStep>
void inDrawOrder(const std::vector<Node*>& protectedChildren, const std::vector<Node*>& children, ChildStep child,
                 SelfStep self) {
  // Both splits are fixed before the first step, so a step that changed a list would shift the
  // indexes. Protected z orders -1 and 2 with children -3 and 0 run as protected -1, child -3,
  // self, protected 2, child 0.
  const std::size_t protectedSplit = firstDrawnAfterParent(protectedChildren);
  const std::size_t childSplit = firstDrawnAfterParent(children);
  for (std::size_t i = 0; i < protectedSplit; ++i) child(protectedChildren[i]);
  for (std::size_t i = 0; i < childSplit; ++i) child(children[i]);
  self();
  for (std::size_t i = protectedSplit; i < protectedChildren.size(); ++i) child(protectedChildren[i]);
  for (std::size_t i = childSplit; i < children.size(); ++i) child(children[i]);
}

}  // namespace

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  // Must precede the matrix: the parent's size may have changed since the last draw, and this is
  // where the position catches up with it.
  applyNormalizedPosition();
  worldTransform_ = getNodeToParentTransform().then(parentToWorld);
  // inDrawOrder is given the member lists directly, without the sorting getters, so they have to
  // be sorted here first.
  sortAllChildren();
  inDrawOrder(
      protectedChildren_, children_, [&](Node* child) { child->visit(renderer, worldTransform_); },
      [&] { draw(renderer, worldTransform_); });
}

void Node::walkInDrawOrder(const std::function<void(Node*)>& function, bool visibleOnly) const {
  walk(function, visibleOnly);
}

void Node::walk(const std::function<void(Node*)>& function, bool visibleOnly) const {
  // Tests the flags from the starting node downwards; a hidden ancestor of the starting node does
  // not stop the walk.
  if (visibleOnly && !visible_) return;
  sortAllChildren();
  inDrawOrder(
      protectedChildren_, children_, [&](const Node* child) { child->walk(function, visibleOnly); },
      [&] { function(const_cast<Node*>(this)); });
}

}  // namespace platform
