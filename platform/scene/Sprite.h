#pragma once
// A textured rectangle: a whole texture, a rectangle of one, or a sprite frame (set by
// frame name through the sprite-frame cache). Its content size is the frame's
// untrimmed size; the anchor point is the centre.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
 public:
  static Sprite* create();
  // A picture file through the texture cache; null when it cannot be loaded.
  static Sprite* create(const std::string& file);
  static Sprite* create(const std::string& file, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when the cache has no such frame.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  bool init() override;
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  bool initWithSpriteFrame(SpriteFrame* frame);

  virtual void setTexture(Texture2D* texture);
  // A file through the texture cache; the sprite shows the whole picture.
  void setTexture(const std::string& file);
  Texture2D* getTexture() const { return texture_; }
  // rect in points; untrimmedSize is the content size (zero: the rect's size).
  void setTextureRect(const Rect& rect, bool rotated = false, const Size& untrimmedSize = Size::ZERO);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }
  virtual void setSpriteFrame(SpriteFrame* frame);
  // False (and nothing changes) when the cache has no such frame.
  bool setSpriteFrame(const std::string& frameName);
  // A frame describing what the sprite shows now.
  SpriteFrame* getSpriteFrame() const;
  bool isFrameDisplayed(const SpriteFrame* frame) const;

  void setFlippedX(bool flipped);
  void setFlippedY(bool flipped);
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setBlendFunc(const BlendFunc& blend);
  const BlendFunc& getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string getDescription() const override { return "Sprite"; }

  Sprite() = default;

 private:
  void updateBlendFromTexture();

  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rectRotated_ = false;
  Vec2 frameOffset_;  // of the trimmed part from the centre, in points
  Vec2 offsetPosition_;  // bottom-left of the drawn rect inside the content
  bool flippedX_ = false;
  bool flippedY_ = false;
  BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
  bool blendSet_ = false;
};

}  // namespace platform
