#pragma once

namespace platform {
class Node;
}

namespace vesko {

// Screen units. dp: density-independent pixels (PlatformAgent's dip scale);
// pixels: of the window's frame; points: of the director's window (design units).
float convertDpToPixel(float dp);
float convertPixelToDp(float px);
float convertPixelToPoint(float px);
float convertPointToPixel(float pt);
float convertDpToPoint(float dp);
float convertPointToDp(float pt);

// Node space. A null node leaves the value unchanged. `ancestor` must be the node
// itself, one of its ancestors, or null (up to the root); the ancestor's own
// rotation and scale are not included.
float convertToWorldRotation(const platform::Node* node, float rotation);
float convertToAncestorRotation(const platform::Node* node, const platform::Node* ancestor, float rotation);
float convertToNodeRotation(const platform::Node* node, float rotation);
float convertToWorldScale(const platform::Node* node, float scale);
float convertToAncestorScale(const platform::Node* node, const platform::Node* ancestor, float scale);
float convertToNodeScale(const platform::Node* node, float scale);

}  // namespace vesko
