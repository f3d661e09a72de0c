// Sprite sheets: any property list handed to the frame cache, on a headless texture.
#include <cstdint>
#include <span>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/PropertyList.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The initializer of a static runs once per process, on the first input. The extra reference
  // keeps the texture alive through the pool clear that ends each input.
  static platform::Texture2D* texture = [] {
    platform::setMinimumLogPriority(platform::LogPriority::Fatal);
    platform::Image pixel;
    pixel.width = pixel.height = 1;
    pixel.rgba = {0, 0, 0, 0};
    platform::Texture2D* made = platform::TextureCache::getInstance().createTexture(pixel);
    made->retain();  // one texture for every input
    return made;
  }();
  auto sheet = platform::parsePropertyList(std::span(data, size));
  if (!sheet) return 0;
  auto& frames = platform::SpriteFrameCache::getInstance();
  frames.addSpriteFramesWithDictionary(sheet->asValueMap(), texture);
  // The frame cache and the pool are shared by the whole process, so both are emptied here;
  // otherwise frames from one input could affect the next.
  frames.removeAll();
  platform::AutoreleasePool::getInstance().clear();
  return 0;
}
