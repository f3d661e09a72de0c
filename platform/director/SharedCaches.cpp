#include "platform/director/SharedCaches.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {

void releaseSharedCaches() {
  AutoreleasePool& pool = AutoreleasePool::getInstance();
  pool.clear();
  SpriteFrameCache::getInstance().removeAll();
  pool.clear();
  TextureCache::getInstance().removeAllTextures();
  // A release may autorelease in turn; a handful of rounds drains any chain of them.
  for (int round = 0; round < 8 && pool.size() > 0; ++round) pool.clear();
}

}  // namespace platform
