#pragma once
// A rectangle of one colour (the node's colour and opacity), as large as its content
// size: the window by default.

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

class LayerColor : public Node {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool init(const Color4B& color, float width, float height);

  void setBlendFunc(const BlendFunc& blend) { setDrawn(blend_, blend); }
  const BlendFunc& getBlendFunc() const { return blend_; }
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "LayerColor"; }

 private:
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace platform
