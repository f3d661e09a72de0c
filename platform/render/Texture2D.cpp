/*
 * Ties a backend texture to a reference-counted object that hands it back to the same backend when
 * destroyed.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/TextureBackendProtocol.h"

namespace platform {

Texture2D* Texture2D::create(const TextureInfo& info, std::shared_ptr<TextureBackendProtocol> backend,
                             float contentScaleFactor) {
  auto* texture = new Texture2D();
  texture->info_ = info;
  texture->backend_ = std::move(backend);
  // A factor of zero or less becomes 1, which keeps the divisions in getContentSize() valid; 200
  // pixels at factor 2 measure 100 points.
  texture->contentScaleFactor_ = contentScaleFactor > 0.0f ? contentScaleFactor : 1.0f;
  texture->autorelease();
  return texture;
}

Texture2D::~Texture2D() {
  if (backend_) backend_->destroy(info_);
}

Size Texture2D::getContentSize() const {
  return {static_cast<float>(info_.pixelsWide) / contentScaleFactor_,
          static_cast<float>(info_.pixelsHigh) / contentScaleFactor_};
}

}  // namespace platform
