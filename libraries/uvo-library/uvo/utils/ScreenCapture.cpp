/*
 * Draws the running scene into an image, can blur it, and makes textures and sprites from images.
 * A blurred capture passes through three steps: the scene is rendered and read back, a copy of the
 * picture is blurred, and the copy becomes a sprite. Downloads are separate: they go through a
 * replaceable fetcher and share the texture cache, keyed by URL.
 */
#include "uvo/utils/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Scene.h"

namespace uvo {

namespace {

// Created on first use and empty until setImageFetcher() fills it, which downloadImage() tests
// for.
ImageFetcher& fetcher() {
  static ImageFetcher instance;
  return instance;
}

// One box pass of width 2r+1 along each row, channel by channel, edges clamped.
void boxBlurRows(std::vector<std::uint8_t>& pixels, int width, int height, int radius) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
  const int window = 2 * radius + 1;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* line = pixels.data() + static_cast<std::size_t>(y) * width * 4;
    // The blurred bytes overwrite the line, but the sliding sum still needs the original ones, so
    // it reads from this copy.
    std::memcpy(row.data(), line, row.size());
    for (int c = 0; c < 4; ++c) {
      auto at = [&](int x) {
        return static_cast<int>(row[static_cast<std::size_t>(std::clamp(x, 0, width - 1)) * 4 + c]);
      };
      int sum = 0;
      for (int x = -radius; x <= radius; ++x) sum += at(x);
      for (int x = 0; x < width; ++x) {
        // Adding half the window rounds to nearest: 10, 20 and 20 sum to 50, and (50 + 1) / 3
        // gives 17 where plain division gives 16.
        line[static_cast<std::size_t>(x) * 4 + c] = static_cast<std::uint8_t>((sum + window / 2) / window);
        // Adds the pixel entering the window and drops the one leaving it, so the cost per pixel
        // does not grow with the radius.
        sum += at(x + radius + 1) - at(x - radius);
      }
    }
  }
}

std::vector<std::uint8_t> transpose(const std::vector<std::uint8_t>& pixels, int width, int height) {
  std::vector<std::uint8_t> out(pixels.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // In an image 3 wide and 2 high, the pixel at x = 2, y = 0 moves from index 2 to index 2 * 2
      // + 0 = 4.
      std::memcpy(&out[(static_cast<std::size_t>(x) * height + y) * 4],
                  &pixels[(static_cast<std::size_t>(y) * width + x) * 4], 4);
    }
  }
  return out;
}

}  // namespace

namespace image {

// Blurs the rows, then turns the image so that the same row code blurs the columns, then turns it
// back. Two passes of radius 1 weigh five neighbours about 1, 2, 3, 2, 1, which is the tent shape.
void tentBlur1D(platform::Image& image, int radius, int passes) {
  if (image.empty() || radius < 1 || passes < 1) return;
  for (int i = 0; i < passes; ++i) boxBlurRows(image.rgba, image.width, image.height, radius);
  std::vector<std::uint8_t> columns = transpose(image.rgba, image.width, image.height);
  for (int i = 0; i < passes; ++i) boxBlurRows(columns, image.height, image.width, radius);
  image.rgba = transpose(columns, image.height, image.width);
}

}  // namespace image

platform::Image captureScreenInPoints(float scale) {
  platform::Image image;
  auto* director = platform::Director::getInstance();
  platform::Scene* scene = director->getRunningScene();
  if (!scene || scale <= 0.0f) return image;
  platform::Size size = director->getWinSize() * scale;
  platform::RefPtr<platform::RenderTexture> target(platform::RenderTexture::create(size.width, size.height));
  if (!target) return image;
  // Draw the scene scaled into the smaller (or larger) target, then put it back.
  float scaleX = scene->getScaleX(), scaleY = scene->getScaleY();
  // Multiplies the scene's own scale instead of replacing it; no return may come between here and
  // the restore, or the scene would stay resized.
  scene->setScale(scaleX * scale, scaleY * scale);
  target->renderNode(scene);
  scene->setScale(scaleX, scaleY);
  target->readImage(image);
  return image;
}

void captureScreenInPixels(const std::function<void(const platform::Image&)>& callback) {
  platform::Image image = captureScreenInPoints(1.0f);
  if (callback) callback(image);
}

platform::Sprite* createSpriteFromImage(const platform::Image& source,
                                        const std::function<void(platform::Image&)>& function) {
  // The function edits a copy, so the caller's image is unchanged. It may also empty the copy,
  // which gives null.
  platform::Image image = source;
  if (function) function(image);
  if (image.empty()) return nullptr;
  platform::Texture2D* texture = platform::TextureCache::getInstance().createTexture(image);
  if (!texture) return nullptr;
  platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
  return sprite;
}

platform::Sprite* captureBlurredScreenInPoints(float scale, float radius, int passes) {
  platform::Image image = captureScreenInPoints(scale);
  // A radius of 1.5 at a scale factor of 2 gives 3 pixels; a result below 1 leaves the picture
  // unblurred.
  int pixels = static_cast<int>(std::lround(radius * platform::Director::getInstance()->getContentScaleFactor()));
  return createSpriteFromImage(image, [&](platform::Image& picture) { image::tentBlur1D(picture, pixels, passes); });
}

void setImageFetcher(ImageFetcher fetcher_) { fetcher() = std::move(fetcher_); }

// The callback may run before this returns, on a cache hit or without a fetcher. Requests made
// before the first one finishes each reach the fetcher.
void downloadImage(const std::string& url, const std::function<void(platform::Texture2D*)>& callback) {
  auto& cache = platform::TextureCache::getInstance();
  if (platform::Texture2D* cached = cache.getTextureForKey(url)) {
    if (callback) callback(cached);
    return;
  }
  if (!fetcher()) {
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "no image fetcher for %s", url.c_str());
    if (callback) callback(nullptr);
    return;
  }
  // The URL and callback are captured by value because the fetcher may answer after the caller's
  // arguments are gone. An empty image gives null and is not cached, so a later call tries again.
  fetcher()(url, [url, callback](const platform::Image& image) {
    platform::Texture2D* texture = image.empty() ? nullptr : platform::TextureCache::getInstance().addImage(image, url);
    if (callback) callback(texture);
  });
}

}  // namespace uvo
