/*
 * Draws the node's content rectangle as a single untextured quad. Without an explicit size,
 * creation reads the window size from the director once; nothing here follows a later change of
 * it.
 */
#include "platform/scene/LayerColor.h"

#include "platform/director/Director.h"
#include "platform/scene/QuadBuilder.h"

namespace platform {

LayerColor* LayerColor::create() { return createInitialised<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return createInitialised<LayerColor>(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createInitialised<LayerColor>(color, width, height);
}

bool LayerColor::init() {
  Size win = Director::getInstance()->getWinSize();
  return init(Color4B::TRANSPARENT_BLACK, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
  if (!Node::init()) return false;
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize({width, height});
  // The colour is split into the node's colour and opacity, because draw() works from their
  // displayed values and keeps no colour of its own.
  setColor(Color3B(color));
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  const Size& size = getContentSize();
  if (getDisplayedOpacity() == 0 || size.width <= 0.0f || size.height <= 0.0f) return;
  // With no texture the UVs are unused and stay zero; the colour is premultiplied to match the
  // default blend_.
  Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), {0, 0, 0, 0}, false,
                       premultipliedColor(getDisplayedColor(), getDisplayedOpacity()));
  submitQuads(renderer, nullptr, blend_, &quad);
}

}  // namespace platform
