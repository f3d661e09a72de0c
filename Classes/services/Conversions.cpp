/*
 * Converts lengths between dp, frame pixels and window points, and carries rotations and scales up
 * or down the node tree. The length conversions meet in frame pixels, using two factors looked up
 * on each call: the dip scale from PlatformAgent and the frame-to-window width ratio from the
 * director. The node functions follow the parent links, adding or multiplying towards an ancestor,
 * and subtracting or dividing to get from world space into a node's space.
 */
#include "Classes/services/Conversions.h"

#include "Classes/services/PlatformAgent.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/scene/Node.h"

namespace vesko {
namespace {

// Frame pixels per window point; 1 before there is a window.
float pixelsPerPoint() {
  platform::Director* director = platform::Director::getInstance();
  const platform::View* view = director->getView();
  const float windowWidth = director->getWinSize().width;
  // The window width is the divisor below, and callers divide by the result, so a zero on either
  // side falls back to 1. A frame 1920 wide over a window 960 wide gives 2.
  if (view == nullptr || windowWidth <= 0) return 1.0f;
  const float frameWidth = view->getFrameSize().width;
  return frameWidth > 0 ? frameWidth / windowWidth : 1.0f;
}

float dipScale() { return PlatformAgent::getInstance().getDipScale(); }

}  // namespace

float convertDpToPixel(float dp) { return dp * dipScale(); }
float convertPixelToDp(float px) { return px / dipScale(); }
float convertPixelToPoint(float px) { return px / pixelsPerPoint(); }
float convertPointToPixel(float pt) { return pixelsPerPoint() * pt; }
// With a dip scale of 3 and 2 pixels per point, 10 dp are 30 pixels and so 15 points.
float convertDpToPoint(float dp) { return dipScale() * dp / pixelsPerPoint(); }
float convertPointToDp(float pt) { return pixelsPerPoint() * pt / dipScale(); }

float convertToAncestorRotation(const platform::Node* node, const platform::Node* ancestor, float rotation) {
  // An ancestor that is not on the parent chain is never met, so the sum then runs up to the root.
  for (; node != nullptr && node != ancestor; node = node->getParent()) rotation += node->getRotation();
  return rotation;
}

float convertToWorldRotation(const platform::Node* node, float rotation) {
  return convertToAncestorRotation(node, nullptr, rotation);
}

float convertToNodeRotation(const platform::Node* node, float rotation) {
  // Undoes convertToWorldRotation: for a node turned by 30 under a parent turned by 10, a world
  // rotation of 50 becomes 10.
  for (; node != nullptr; node = node->getParent()) rotation -= node->getRotation();
  return rotation;
}

float convertToAncestorScale(const platform::Node* node, const platform::Node* ancestor, float scale) {
  // Only the X scale counts, so the result describes both axes only where the nodes are scaled
  // uniformly.
  for (; node != nullptr && node != ancestor; node = node->getParent()) scale *= node->getScaleX();
  return scale;
}

float convertToWorldScale(const platform::Node* node, float scale) {
  return convertToAncestorScale(node, nullptr, scale);
}

float convertToNodeScale(const platform::Node* node, float scale) {
  for (; node != nullptr; node = node->getParent()) scale /= node->getScaleX();
  return scale;
}

}  // namespace vesko
