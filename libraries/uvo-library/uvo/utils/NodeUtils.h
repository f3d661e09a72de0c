#pragma once
// Walks over the node tree and event-listener ownership.

#include <functional>
#include <memory>

#include "platform/events/EventListener.h"
#include "platform/scene/Node.h"

namespace uvo {

// Depth first, children before their parent: each child in z-order with its subtree,
// then the protected children likewise, then `node` itself. The child lists are copied
// before each level is walked, so `function` may add or remove children of the node it
// is given (removed ones stay alive until the level is done).
void doRecursively(platform::Node* node, const std::function<void(platform::Node*)>& function);

// Pause or resume the node and every descendant (actions, updates, timers, listeners);
// nodes entering beneath meanwhile stay paused (Node::pauseSubtree).
void pauseAll(platform::Node* node);
void resumeAll(platform::Node* node);

// True when the node is running and it and every ancestor are visible.
bool isActuallyVisible(const platform::Node* node);

// Owns an event listener registered with the director's dispatcher: destroying the
// owner removes it.
struct ListenerRemover {
  void operator()(platform::EventListener* listener) const;
};
using UniqueListener = std::unique_ptr<platform::EventListener, ListenerRemover>;
UniqueListener make_unique_listener(platform::EventListener* listener);

}  // namespace uvo
