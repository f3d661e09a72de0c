/*
 * Rasterises shapes into a pixel array and derives new pictures from it. Fills and strokes work
 * out a signed distance at each pixel centre, turn it into coverage and hand it to blend(), which
 * clips to the canvas, so shapes may hang over the edges. The crop, turn and narrowing methods
 * leave their source alone and write a new canvas through at(), which checks no bounds.
 */
#include "tools/assets/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
  const float cx = x + w * 0.5f, cy = y + h * 0.5f;
  // Folds the four quadrants into one and measures from the box shrunk by the radius. For a 10 x
  // 10 box at the origin with radius 2, the point (9.5, 5.5) gives qx = 1.5, qy = -2.5 and a
  // distance of 1.5 - 2 = -0.5.
  const float qx = std::fabs(px - cx) - (w * 0.5f - radius);
  const float qy = std::fabs(py - cy) - (h * 0.5f - radius);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

// t is not clamped, so callers must keep it within 0..1 or a channel may wrap. From 200 to 100 at
// 0.25 gives 175; alpha is mixed as well.
Rgba mix(Rgba a, Rgba b, float t) {
  auto lerp = [t](std::uint8_t u, std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(u + (v - u) * t)); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// The zero alpha is spelled out because a default Rgba is opaque.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = c.a / 255.0f * clamp01(coverage);
  // Leaving here also keeps the divisor below above zero, since oa is at least sa. White at half
  // coverage on a clear pixel stays 255 with alpha 128 instead of turning grey.
  if (sa <= 0.0f) return;
  Rgba& d = at(x, y);
  const float da = d.a / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  auto channel = [&](std::uint8_t s, std::uint8_t dst) {
    const float v = (s * sa + dst * da * (1.0f - sa)) / oa;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  };
  d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255.0f))};
}

void Canvas::fillRoundedRect(float x, float y, float w, float h, float radius, Rgba colour) {
  fillRoundedRectGradient(x, y, w, h, radius, colour, colour);
}

void Canvas::fillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
  const int x0 = std::max(0, static_cast<int>(std::floor(x))),
            x1 = std::min(width_, static_cast<int>(std::ceil(x + w)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y))),
            y1 = std::min(height_, static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    const Rgba colour = mix(top, bottom, h > 1 ? clamp01((py + 0.5f - y) / h) : 0.0f);
    for (int px = x0; px < x1; ++px) {
      const float d = roundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
      // Coverage is 1 from half a pixel inside the edge, 0.5 on it and 0 from half a pixel
      // outside.
      blend(px, py, colour, 0.5f - d);
    }
  }
}

void Canvas::strokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Rgba colour) {
  const int x0 = std::max(0, static_cast<int>(std::floor(x - 1))),
            x1 = std::min(width_, static_cast<int>(std::ceil(x + w + 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(y - 1))),
            y1 = std::min(height_, static_cast<int>(std::ceil(y + h + 1)));
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const float d = roundedRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
      // The band lies just inside the outline: -thickness <= d <= 0.
      const float band = std::fabs(d + thickness * 0.5f) - thickness * 0.5f;
      // With thickness 4, d = -2 gives band -2 and full cover, while d = 0 and d = -4 both give
      // band 0 and half cover.
      blend(px, py, colour, 0.5f - band);
    }
  }
}

// With the radius at half the side, the shrunken box is a single point and the distance becomes
// that of a circle.
void Canvas::fillCircle(float cx, float cy, float r, Rgba colour) {
  fillRoundedRect(cx - r, cy - r, 2 * r, 2 * r, r, colour);
}

void Canvas::strokeCircle(float cx, float cy, float r, float thickness, Rgba colour) {
  strokeRoundedRect(cx - r, cy - r, 2 * r, 2 * r, r, thickness, colour);
}

void Canvas::draw(const Canvas& picture, int x, int y, bool upsideDown) {
  for (int sy = 0; sy < picture.height(); ++sy) {
    for (int sx = 0; sx < picture.width(); ++sx) {
      const Rgba c = upsideDown ? picture.at(picture.width() - 1 - sx, picture.height() - 1 - sy) : picture.at(sx, sy);
      if (c.a) blend(x + sx, y + sy, c);
    }
  }
}

Canvas::Box Canvas::opaqueBounds() const {
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // maxX still at -1 means no visible pixel was met. The bounds are inclusive, hence the + 1: one
  // pixel at (3, 5) gives {3, 5, 1, 1}.
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The box must lie within the picture, as one from opaqueBounds() does.
Canvas Canvas::crop(Box box) const {
  Canvas out(box.w, box.h);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) out.at(x, y) = at(box.x + x, box.y + y);
  return out;
}

Canvas Canvas::rotatedClockwise() const {
  // Width and height swap and the top row becomes the right column: in a 3 x 2 picture, (0, 0)
  // goes to (1, 0).
  Canvas out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.at(height_ - 1 - y, x) = at(x, y);
  return out;
}

Canvas Canvas::narrowedTo(int width) const {
  if (width >= width_ || width <= 0) return *this;
  Canvas out(width, height_);
  const float step = static_cast<float>(width_) / width;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each new pixel averages the source pixels it covers, weighted by how much of each
      // it covers; colour is weighted by alpha so clear pixels do not darken the edges.
      const float from = x * step, to = from + step;
      float r = 0, g = 0, b = 0, a = 0;
      // Narrowing 3 to 2 gives a step of 1.5: the second pixel takes half of source 1 and the
      // whole of source 2.
      for (int sx = static_cast<int>(from); sx < width_ && sx < to; ++sx) {
        const float cover = std::min(to, sx + 1.0f) - std::max(from, static_cast<float>(sx));
        const Rgba p = at(sx, y);
        const float weight = cover * p.a;
        r += p.r * weight;
        g += p.g * weight;
        b += p.b * weight;
        a += weight;
      }
      if (a <= 0) continue;
      out.at(x, y) = {static_cast<std::uint8_t>(r / a + 0.5f), static_cast<std::uint8_t>(g / a + 0.5f),
                      static_cast<std::uint8_t>(b / a + 0.5f),
                      static_cast<std::uint8_t>(std::min(255.0f, a / step + 0.5f))};
    }
  }
  return out;
}

bool Canvas::savePng(const std::string& path) const {
  // The surface borrows pixels_ without a copy, so freeing it leaves the pixels to the canvas.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
  // Checked before the path is touched, so a refusal leaves an existing file alone.
  for (const Rgba& p : pixels_)
    if (p.a != 255) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace assets
