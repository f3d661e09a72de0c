#pragma once
// A picture cut in nine by its cap insets: the corners keep their size, the edges
// stretch along one axis and the centre along both, so a small frame makes panels and
// buttons of any size. With the simple rendering type the whole picture is stretched
// instead. Cap insets are a rectangle inside the frame, in points, from its top-left
// corner; an empty one means the middle third of each side.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

class SpriteFrame;

class Scale9Sprite : public Node {
 public:
  enum class RenderingType { Simple, Slice };

  static Scale9Sprite* create();
  static Scale9Sprite* create(const std::string& file);
  static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets = Rect::ZERO);
  static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
  ~Scale9Sprite() override;
  bool init() override;
  bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

  // Changes the picture; the content size becomes the frame's unless a preferred size
  // was set.
  virtual void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
  bool setSpriteFrame(const std::string& frameName);
  // A picture file through the texture cache, used whole.
  bool setTexture(const std::string& file);
  SpriteFrame* getSpriteFrame() const { return frame_; }
  void setCapInsets(const Rect& insets);
  const Rect& getCapInsets() const { return capInsets_; }
  // The size the picture is drawn at (the content size).
  void setPreferredSize(const Size& size);
  Size getPreferredSize() const { return getContentSize(); }
  // The frame's own size.
  Size getOriginalSize() const;
  void setRenderingType(RenderingType type) { setDrawn(renderingType_, type); }
  RenderingType getRenderingType() const { return renderingType_; }
  void setScale9Enabled(bool enabled) { setRenderingType(enabled ? RenderingType::Slice : RenderingType::Simple); }
  bool isScale9Enabled() const { return renderingType_ == RenderingType::Slice; }
  void setBlendFunc(const BlendFunc& blend) { setDrawn(blend_, blend); }
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "Scale9Sprite"; }
  // The quads of the last draw (up to nine); for tests and custom drawing.
  std::size_t buildQuads(const AffineTransform& nodeToWorld, Quad* out) const;

 private:
  SpriteFrame* frame_ = nullptr;  // retained
  Rect capInsets_;
  RenderingType renderingType_ = RenderingType::Slice;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace platform
