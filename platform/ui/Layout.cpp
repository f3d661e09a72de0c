/*
 * Draws an optional solid background for a widget and can cut its children off at its edges. visit
 * wraps the normal traversal in a clip rectangle when clipping is on, and draw emits the
 * background as one untextured quad, tinted and faded by the displayed colour and opacity.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/QuadBuilder.h"

namespace platform::ui {

Layout* Layout::create() { return createInitialised<Layout>(); }

bool Layout::init() {
  if (!Widget::init()) return false;
  // Layouts are placed by their corner, as editors lay them out.
  setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  return true;
}

void Layout::setBackGroundColor(const Color3B& color) {
  // Compared before the assignments below, so setting the same colour on a solid background asks
  // for no redraw.
  if (!(backgroundColor_ == color) || backgroundType_ != BackGroundColorType::Solid) requestRedraw();
  backgroundColor_ = color;
  backgroundType_ = BackGroundColorType::Solid;
}

void Layout::setBackGroundColorType(BackGroundColorType type) { setDrawn(backgroundType_, type); }

void Layout::setBackGroundColorOpacity(std::uint8_t opacity) { setDrawn(backgroundOpacity_, opacity); }

void Layout::setClippingEnabled(bool enabled) { setDrawn(clipping_, enabled); }

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (!clipping_) {
    Widget::visit(renderer, parentToWorld);
    return;
  }
  AffineTransform toWorld = getNodeToParentTransform().then(parentToWorld);
  // Widget::visit takes the parent's transform, so the layout's own is worked out here to carry
  // its rectangle into world space. The push needs its pop, or the clip would go on to later
  // nodes.
  renderer.pushClip(toWorld.apply(Rect(0, 0, getContentSize().width, getContentSize().height)));
  Widget::visit(renderer, parentToWorld);
  renderer.popClip();
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (backgroundType_ != BackGroundColorType::Solid) return;
  const Size& size = getContentSize();
  // Integer maths in 0 to 255: a background of 128 under a displayed opacity of 128 gives 64, and
  // 1 under 128 gives 0, which skips the quad.
  auto opacity = static_cast<std::uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255);
  if (opacity == 0 || size.width <= 0.0f || size.height <= 0.0f) return;
  Color3B tint = getDisplayedColor();
  Color3B color{static_cast<std::uint8_t>(backgroundColor_.r * tint.r / 255),
                static_cast<std::uint8_t>(backgroundColor_.g * tint.g / 255),
                static_cast<std::uint8_t>(backgroundColor_.b * tint.b / 255)};
  Quad quad = makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), {0, 0, 0, 0}, false,
                       premultipliedColor(color, opacity));
  // Untextured, in the renderer's default blend.
  submitQuads(renderer, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, &quad);
}

}  // namespace platform::ui
