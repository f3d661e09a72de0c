#pragma once
// Building world-space quads for drawing nodes.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Renderer.h"

namespace platform {

class SpriteFrame;
class Texture2D;

// Texture coordinates of a rectangle of a texture, as left, top, right, bottom.
struct UvRect {
  float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

// Vertex colour for the premultiplied blend: rgb scaled by opacity.
Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity);

// A quad of the local rectangle `local` placed by `toWorld`, with its texture
// coordinates; `rotated` maps the rectangle onto a texture area stored a quarter turn
// clockwise (texture packers do that).
Quad makeQuad(const AffineTransform& toWorld, const Rect& local, const UvRect& uv, bool rotated, Color4B color);

// Texture coordinates of a part of a frame: `part` is in points, relative to the
// top-left corner of the frame's (unrotated) rectangle.
UvRect frameUv(const Texture2D* texture, const Rect& frameRect, bool rotated, const Rect& part);

}  // namespace platform
