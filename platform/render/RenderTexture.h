#pragma once
// Drawing nodes into a texture, and reading the pixels back (screenshots, cached
// pictures). A render texture is a node showing its texture (flipped right, since
// targets fill bottom-up), sized in points; the target has size * content scale
// factor pixels.

#include <optional>

#include "platform/render/Image.h"
#include "platform/scene/Sprite.h"

namespace platform {

class RenderTexture : public Node {
 public:
  static RenderTexture* create(float width, float height);
  ~RenderTexture() override;
  using Node::init;
  bool init(float width, float height);

  // Draws `node` (with its subtree, placed as if its parent were at the origin of this
  // texture) into the texture. Inside a frame it takes its place in the frame's draw
  // order; outside one it draws at once in a frame of its own.
  void renderNode(Node* node, std::optional<Color4F> clear = Color4F{0.0f, 0.0f, 0.0f, 0.0f});
  // The pixels, top row first; false when the renderer has none (the null renderer).
  bool readImage(Image& out);
  Texture2D* getTexture() const { return texture_; }
  Sprite* getSprite() const { return sprite_; }

 private:
  Texture2D* texture_ = nullptr;  // retained
  Sprite* sprite_ = nullptr;  // a protected child showing the texture
};

}  // namespace platform
