/*
 * Reads a node's placement in the world, moves a node to such a placement, and measures the box a
 * subtree covers. worldTransformation and transformNode are counterparts: the result of the first
 * can be passed to the second for a node under another parent.
 */
#include "Classes/GameUtility.h"

#include <algorithm>

#include "platform/actions/IntervalActions.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace vesko {

using platform::Node;

engine::core::Transformation worldTransformation(const Node* node) {
  const platform::Vec2 p = node->convertToWorldSpace(node->getAnchorPointInPoints());
  return {convertToWorldRotation(node, 0.0f), convertToWorldScale(node, 1.0f), p.x, p.y};
}

void transformNode(Node* node, const engine::core::Transformation& t, float duration) {
  Node* parent = node->getParent();
  if (!parent) {
    platform::reportAssertion(PLATFORM_HERE);
    return;
  }
  // A node's position, scale and rotation are relative to its parent, so all three world values
  // are converted into the parent's space first; this is why a node without a parent is refused
  // above.
  const platform::Vec2 position = parent->convertToNodeSpace({t.getWorldPositionX(), t.getWorldPositionY()});
  const float scale = convertToNodeScale(parent, t.getWorldScale());
  const float rotation = convertToNodeRotation(parent, t.getWorldRotation());
  // Only this branch ends on the converted rotation itself. The animated one goes half a turn past
  // it: from 30 to a target of 90 it turns by 240 and ends at 270.
  if (duration == 0) {
    node->setPosition(position);
    node->setScale(scale);
    node->setRotation(rotation);
    return;
  }
  // The extra half turn makes a card spin on its way, whatever the two rotations.
  node->runAction(
      platform::Spawn::create({platform::MoveTo::create(duration, position), platform::ScaleTo::create(duration, scale),
                               platform::RotateBy::create(duration, rotation + 180 - node->getRotation())}));
}

platform::Rect cascadeBoundingBox(const Node* node, int depth) {
  const platform::Size size = node->getContentSize();
  float minX = 0, minY = 0, maxX = size.width, maxY = size.height;
  // Tells whether the box holds anything yet. Without it a node of no size would pull its own
  // origin into the union: a single child spanning 100 to 150 would give 0 to 150.
  bool any = size.width > 0 || size.height > 0;
  // The depth drops by one per level, so a negative one never meets 0 and the recursion ends at
  // the leaves.
  if (depth != 0) {
    for (const Node* child : node->getChildren()) {
      if (!child->isVisible()) continue;
      const platform::Rect inner = cascadeBoundingBox(child, depth - 1);
      if (inner.size.width <= 0 && inner.size.height <= 0) continue;
      const platform::Rect box = child->getNodeToParentTransform().apply(inner);
      if (!any) {
        minX = box.getMinX(), minY = box.getMinY(), maxX = box.getMaxX(), maxY = box.getMaxY();
        any = true;
      } else {
        minX = std::min(minX, box.getMinX()), minY = std::min(minY, box.getMinY());
        maxX = std::max(maxX, box.getMaxX()), maxY = std::max(maxY, box.getMaxY());
      }
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

platform::Size cascadeContentSize(const Node* node, int depth) {
  const platform::Rect box = cascadeBoundingBox(node, depth);
  return {box.size.width, box.size.height};
}

}  // namespace vesko
