/*
 * Draws a node tree into a texture and shows the result through a sprite of the same size. init
 * must succeed before renderNode or readImage, since both use the texture it creates and retains.
 */
#include "platform/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/director/Director.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace platform {

RenderTexture* RenderTexture::create(float width, float height) {
  return createInitialised<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture() {
  if (texture_) texture_->release();
}

bool RenderTexture::init(float width, float height) {
  if (!Node::init() || width <= 0.0f || height <= 0.0f) return false;
  float scale = Director::getInstance()->getContentScaleFactor();
  // Points become pixels, rounded to the nearest: 100.3 points at scale 2 give 201 pixels.
  texture_ = TextureCache::getInstance().createRenderTarget(static_cast<int>(width * scale + 0.5f),
                                                            static_cast<int>(height * scale + 0.5f));
  if (!texture_) return false;
  texture_->retain();
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize({width, height});
  sprite_ = Sprite::createWithTexture(texture_);
  // The sprite is flipped vertically to show the rendered picture upright, and anchored bottom
  // left so that it covers the node from its origin.
  sprite_->setFlippedY(true);
  sprite_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  addProtectedChild(sprite_);
  return true;
}

void RenderTexture::renderNode(Node* node, std::optional<Color4F> clear) {
  if (!node) return;
  Renderer& renderer = Director::getInstance()->getRenderer();
  const Size& size = getContentSize();
  Mat4 projection = glm::ortho(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f);
  // Called within a frame, the drawing joins that frame; otherwise it opens one and must close it
  // again below.
  bool ownFrame = !renderer.isInFrame();
  if (ownFrame) {
    FrameParams params;
    params.projection = projection;
    params.viewport =
        Rect(0, 0, static_cast<float>(texture_->getPixelsWide()), static_cast<float>(texture_->getPixelsHigh()));
    renderer.beginFrame(params);
  }
  renderer.pushRenderTarget(texture_, projection, clear);
  // Starting from identity leaves out the transforms of the node's parents, so its position counts
  // from the texture's corner.
  AffineTransform parentToWorld = AffineTransform::IDENTITY;
  node->visit(renderer, parentToWorld);
  renderer.popRenderTarget();
  if (ownFrame) renderer.endFrame();
}

bool RenderTexture::readImage(Image& out) { return Director::getInstance()->getRenderer().readPixels(texture_, out); }

}  // namespace platform
