#pragma once
// A straight-alpha RGBA picture the asset tool paints into: anti-aliased shapes
// by signed distance, and pictures (rendered text) composited on top.

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Rgba withAlpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }
Rgba mix(Rgba a, Rgba b, float t);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::vector<Rgba>& pixels() const { return pixels_; }

  // Source-over with the colour's alpha scaled by coverage (0..1).
  void blend(int x, int y, Rgba colour, float coverage = 1.0f);
  void fillRoundedRect(float x, float y, float w, float h, float radius, Rgba colour);
  void strokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Rgba colour);
  // Vertical gradient clipped to a rounded rectangle.
  void fillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
  void fillCircle(float cx, float cy, float r, Rgba colour);
  void strokeCircle(float cx, float cy, float r, float thickness, Rgba colour);
  // Composites another picture with its top-left corner at (x, y); optionally turned by 180 degrees.
  void draw(const Canvas& picture, int x, int y, bool upsideDown = false);
  // The same with the picture's centre at (cx, cy), rounded toward the top left.
  void drawCentred(const Canvas& picture, float cx, float cy, bool upsideDown = false) {
    draw(picture, static_cast<int>(cx - picture.width() / 2.0f), static_cast<int>(cy - picture.height() / 2.0f),
         upsideDown);
  }

  // Pixels within the bounds of the visible (alpha > 0) area; empty when fully clear.
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Box opaqueBounds() const;
  Canvas crop(Box box) const;
  // Squeezed horizontally to `width` (area-averaged); a picture no wider is returned as it is.
  Canvas narrowedTo(int width) const;
  // Turned by 90 degrees clockwise (how packed sheets store rotated frames).
  Canvas rotatedClockwise() const;

  bool savePng(const std::string& path) const;
  // A JPEG at the given quality (1..100); false (nothing written) for a picture that is
  // not wholly opaque, which JPEG cannot hold.
  bool saveJpeg(const std::string& path, int quality) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace assets
