/*
 * Ties GL textures and framebuffers to objects that delete them on destruction, and reads pixels
 * back from a framebuffer. A render target owns a texture and attaches it to its framebuffer, so
 * what is drawn into the target can be sampled afterwards. Once abandon has set the names to 0,
 * the destructors leave GL alone. Creating, updating or filtering a texture leaves it bound, so
 * callers must bind again what they need.
 */
#include "platform/desktop/GlTexture.h"

#include <cstring>

namespace platform::desktop {

std::unique_ptr<GlTexture> GlTexture::create(int width, int height, const std::uint8_t* rgba, bool linear) {
  if (width <= 0 || height <= 0) return nullptr;
  std::unique_ptr<GlTexture> t(new GlTexture());
  t->width_ = width;
  t->height_ = height;
  gl::genTextures(1, &t->id_);
  gl::activeTexture(GL_TEXTURE0);
  gl::bindTexture(GL_TEXTURE_2D, t->id_);
  // The rows follow each other without padding. The alignment is state of the whole context, so it
  // is set again before each upload.
  gl::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Clamped and without mipmaps, so sizes need not be powers of two on GL ES 2.
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  t->setLinearFilter(linear);
  return t;
}

GlTexture::~GlTexture() {
  if (id_ && gl::isLoaded()) gl::deleteTextures(1, &id_);
}

// The rectangle must lie within the size given at creation; GL rejects one that reaches outside
// and changes nothing.
void GlTexture::update(int x, int y, int width, int height, const std::uint8_t* rgba) {
  gl::activeTexture(GL_TEXTURE0);
  gl::bindTexture(GL_TEXTURE_2D, id_);
  gl::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::texSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlTexture::setLinearFilter(bool linear) {
  gl::bindTexture(GL_TEXTURE_2D, id_);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

std::unique_ptr<GlRenderTarget> GlRenderTarget::create(int width, int height) {
  auto colour = GlTexture::create(width, height, nullptr);
  if (!colour) return nullptr;
  std::unique_ptr<GlRenderTarget> r(new GlRenderTarget());
  r->texture_ = std::move(colour);
  GLint previous = 0;
  gl::getIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  gl::genFramebuffers(1, &r->framebuffer_);
  gl::bindFramebuffer(GL_FRAMEBUFFER, r->framebuffer_);
  gl::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r->texture_->id(), 0);
  const GLenum status = gl::checkFramebufferStatus(GL_FRAMEBUFFER);
  // Put back before the status test, so a failed creation also returns with the caller's
  // framebuffer bound. `r` then deletes the framebuffer and its texture.
  gl::bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) return nullptr;
  return r;
}

GlRenderTarget::~GlRenderTarget() {
  if (!gl::isLoaded()) return;
  if (framebuffer_) gl::deleteFramebuffers(1, &framebuffer_);
}

void GlRenderTarget::abandon() {
  framebuffer_ = 0;
  if (texture_) texture_->abandon();
}

RgbaPixels readFramebufferPixels(int x, int y, int width, int height) {
  RgbaPixels out;
  if (width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
  gl::pixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::readPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  out.pixels.resize(bottomUp.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // Row 0 of the result is the last row read: with a height of 3, rows 0, 1 and 2 come from rows
  // 2, 1 and 0.
  for (int r = 0; r < height; ++r) std::memcpy(&out.pixels[r * row], &bottomUp[(height - 1 - r) * row], row);
  return out;
}

}  // namespace platform::desktop
