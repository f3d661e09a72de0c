#pragma once
// Placement helpers between a node and the world: rotations add up and scales multiply
// along the ancestors, so a card can be flown from one parent to another and land
// exactly where another card lies.

#include "engine/core/Transformation.h"
#include "Classes/services/Conversions.h"
#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace vesko {

// The world placement of a node: summed rotation, multiplied scale, its anchor point in
// world coordinates.
engine::core::Transformation worldTransformation(const platform::Node* node);

// Moves the node (which must have a parent) to a world placement, at once for a
// duration of 0, else over `duration` with a turn of half a circle more.
void transformNode(platform::Node* node, const engine::core::Transformation& transformation, float duration);

// The bounding box of the node's content and its descendants down to `depth` levels
// (a negative depth: all), in the node's own space.
platform::Rect cascadeBoundingBox(const platform::Node* node, int depth);
// The size that box needs from the node's origin.
platform::Size cascadeContentSize(const platform::Node* node, int depth);

}  // namespace vesko
