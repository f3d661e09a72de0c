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

float convertToWorldRotation(const platform::Node* node);
float convertToWorldScale(const platform::Node* node);
// The same up to (excluding) `ancestor`; null means the world.
float convertToAncestorRotation(const platform::Node* node, const platform::Node* ancestor);
float convertToAncestorScale(const platform::Node* node, const platform::Node* ancestor);
// A world rotation or scale as the node's own, given its ancestors: the services'
// convertToNodeRotation / convertToNodeScale (Classes/services/Conversions.h).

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
