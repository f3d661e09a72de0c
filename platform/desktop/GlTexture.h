#pragma once
// A GL texture holding premultiplied RGBA, and a framebuffer that draws into one.

#include <cstdint>
#include <memory>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/SdlImageLoader.h"

namespace platform::desktop {

class GlTexture {
 public:
  // Uploads pixels (premultiplied, rows top to bottom); null pixels leave it uninitialised.
  static std::unique_ptr<GlTexture> create(int width, int height, const std::uint8_t* rgba, bool linear = true);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void update(int x, int y, int width, int height, const std::uint8_t* rgba);
  void setLinearFilter(bool linear);
  // Forgets the GL object without deleting it (its context is gone).
  void abandon() { id_ = 0; }

 private:
  GlTexture() = default;
  GLuint id_ = 0;
  int width_ = 0, height_ = 0;
};

// An offscreen colour target: a framebuffer drawing into a texture (2D drawing needs no depth).
class GlRenderTarget {
 public:
  static std::unique_ptr<GlRenderTarget> create(int width, int height);
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  GLuint framebuffer() const { return framebuffer_; }
  GlTexture& texture() { return *texture_; }
  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  void abandon();

 private:
  GlRenderTarget() = default;
  GLuint framebuffer_ = 0;
  std::unique_ptr<GlTexture> texture_;
};

// Reads the bound framebuffer's pixels (GL's rows run bottom-up; the result runs top-down).
RgbaPixels readFramebufferPixels(int x, int y, int width, int height);

}  // namespace platform::desktop
