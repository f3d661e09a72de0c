/*
 * Walks a node's subtree or its ancestors, and ties a listener's registration to the lifetime of
 * an owner. The subtree walk works on retained snapshots of the child lists, while the pause and
 * resume helpers pass the work to the node and accept null.
 */
#include "uvo/utils/NodeUtils.h"

#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"

namespace uvo {

void doRecursively(platform::Node* node, const std::function<void(platform::Node*)>& function) {
  if (!node) return;
  // Holds the node until its own call is over, even if the function detaches a descendant's parent
  // or the node itself.
  platform::RefPtr<platform::Node> keep(node);
  // Retained copies: the walk survives the function changing the tree.
  std::vector<platform::RefPtr<platform::Node>> level;
  for (platform::Node* child : node->getChildren()) level.emplace_back(child);
  for (platform::Node* child : node->getProtectedChildren()) level.emplace_back(child);
  for (auto& child : level) doRecursively(child.get(), function);
  function(node);
}

void pauseAll(platform::Node* node) {
  if (node) node->pauseSubtree();
}

void resumeAll(platform::Node* node) {
  if (node) node->resumeSubtree();
}

bool isActuallyVisible(const platform::Node* node) {
  if (!node || !node->isRunning()) return false;
  // Starts at the node itself, so one hidden node anywhere up to the root gives false.
  for (const platform::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void ListenerRemover::operator()(platform::EventListener* listener) const {
  if (listener) platform::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

UniqueListener make_unique_listener(platform::EventListener* listener) { return UniqueListener(listener); }

}  // namespace uvo
