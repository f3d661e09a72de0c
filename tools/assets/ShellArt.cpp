/*
 * Paints the game's buttons, icons, dialog boards and backgrounds and returns them as named
 * canvases; nothing is written to disk here. Both entry points collect the results of small
 * drawing functions, which build on the Canvas shapes and on the local paint(), strokeLine() and
 * fillPolygon(). These three end in Canvas::blend(), so parts that overhang the canvas are
 * clipped. Later calls cover earlier ones, which makes the order of drawing the order of the
 * layers. Many coordinates are fixed pixels for one canvas size, so such a size cannot be changed
 * on its own.
 */
#include "tools/assets/ShellArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/assets/TextPainter.h"

namespace assets {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{34, 20, 14, 255};
constexpr Rgba kGold{240, 196, 88, 255};
constexpr Rgba kGoldDark{150, 100, 30, 255};
constexpr Rgba kRedTop{178, 38, 36, 255};
constexpr Rgba kRedBottom{110, 18, 22, 255};
constexpr Rgba kPanelTop{92, 30, 26, 255};
constexpr Rgba kPanelBottom{52, 16, 16, 255};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Paints every pixel from a function of its centre in [0,1] x [0,1].
void paint(Canvas& c, const std::function<Rgba(float, float)>& shade) {
  // Samples at pixel centres, so u and v stay strictly between 0 and 1. The shade is blended over
  // what the canvas already holds.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.blend(x, y, shade((x + 0.5f) / c.width(), (y + 0.5f) / c.height()));
}

// A thick anti-aliased segment (round caps).
void strokeLine(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgba colour) {
  // The stroke needs half its width plus a half-pixel soft edge around the segment; a margin of
  // the whole width covers that for widths of 1 or more.
  const int minX = static_cast<int>(std::floor(std::min(x0, x1) - width)),
            maxX = static_cast<int>(std::ceil(std::max(x0, x1) + width));
  const int minY = static_cast<int>(std::floor(std::min(y0, y1) - width)),
            maxY = static_cast<int>(std::ceil(std::max(y0, y1) + width));
  // The floor on the squared length lets a segment with equal ends come out as a round dot instead
  // of dividing by zero.
  const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Nearest point of the segment, as a fraction of its length. Beyond an end it sticks at 0 or
      // 1 and the distance is taken from the end point, which forms the cap: on (0, 0) to (10, 0),
      // x = 12 gives t = 1.
      const float t = clamp01(((px - x0) * dx + (py - y0) * dy) / len2);
      const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - width / 2;
      c.blend(x, y, colour, 0.5f - d);
    }
  }
}

// A filled convex polygon given by its corners, with a one-pixel soft edge.
void fillPolygon(Canvas& c, const std::vector<std::pair<float, float>>& p, Rgba colour) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto [x, y] : p) {
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; ++y) {
    for (int x = static_cast<int>(minX) - 1; x <= static_cast<int>(maxX) + 1; ++x) {
      // Least signed distance to the edges. One negative edge puts the pixel outside, which is why
      // the corners must be convex and clockwise on screen; the other order would leave the shape
      // blank. For a top edge from (0, 0) to (10, 0), the point (5, 5) gives +5.
      float inside = 1e9f;
      for (std::size_t i = 0; i < p.size(); ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % p.size()];
        const float ex = bx - ax, ey = by - ay, len = std::max(std::hypot(ex, ey), 1e-6f);
        // Positive on the inner side for clockwise corners (y down).
        inside = std::min(inside, ((x + 0.5f - ax) * ey - (y + 0.5f - ay) * ex) / -len);
      }
      c.blend(x, y, colour, 0.5f + inside);
    }
  }
}

void fillStar(Canvas& c, float cx, float cy, float outer, float inner, Rgba colour) {
  // Five triangles from the centre, each a convex piece of the star.
  for (int i = 0; i < 5; ++i) {
    // Tips are 72 degrees apart, starting straight up because y grows downward; the inner corners
    // sit 36 degrees to either side. Listing left corner, tip, right corner and centre gives
    // fillPolygon() the clockwise order it needs.
    const float a = -kPi / 2 + i * 2 * kPi / 5;
    const float l = a - kPi / 5, r = a + kPi / 5;
    fillPolygon(c,
                {{cx + inner * std::cos(l), cy + inner * std::sin(l)},
                 {cx + outer * std::cos(a), cy + outer * std::sin(a)},
                 {cx + inner * std::cos(r), cy + inner * std::sin(r)},
                 {cx, cy}},
                colour);
  }
}

Canvas text(const ShellFonts& f, const std::string& words, int size, Rgba colour, int outline = 0, Rgba rim = kInk,
            bool bold = true) {
  return TextPainter(bold ? f.latinBold : f.latin).render(words, size, colour, outline, rim);
}

// A glossy pill button with a word on it; `scale` is pixels per point.
Canvas pillButton(const ShellFonts& f, float w, float h, Rgba top, Rgba bottom, Rgba rim, const std::string& label,
                  int fontSize, float scale = 4) {
  Canvas b(static_cast<int>(w * scale), static_cast<int>(h * scale));
  const float W = b.width(), H = b.height(), r = H / 2;
  b.fillRoundedRect(0, 0, W, H, r, rim);
  // Inset by 1.5 points on every side, 6 pixels at scale 4, which leaves the rim visible. The
  // radius shrinks by the same amount so both curves share their centres.
  b.fillRoundedRectGradient(scale * 1.5f, scale * 1.5f, W - scale * 3, H - scale * 3, r - scale * 1.5f, top, bottom);
  b.fillRoundedRect(scale * 4, scale * 2.5f, W - scale * 8, H * 0.36f, H * 0.18f, withAlpha(kWhite, 60));
  // An empty label skips the text, so the plain pills can pass a font size of 0.
  if (!label.empty()) b.drawCentred(text(f, label, static_cast<int>(fontSize * scale), kWhite, 2, rim), W / 2, H / 2);
  return b;
}

Canvas chipIcon(float size, Rgba face) {
  Canvas c(static_cast<int>(size), static_cast<int>(size));
  const float r = size / 2;
  c.fillCircle(r, r, r - 1, kWhite);
  c.fillCircle(r, r, r * 0.86f, face);
  // Marks every 45 degrees, from 0.62 to 0.86 of the radius. Half their width is 0.09 of the
  // radius, so the round caps reach about 0.95 and merge with the white rim.
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    strokeLine(c, r + r * 0.62f * std::cos(a), r + r * 0.62f * std::sin(a), r + r * 0.86f * std::cos(a),
               r + r * 0.86f * std::sin(a), size * 0.09f, kWhite);
  }
  c.strokeCircle(r, r, r * 0.55f, size * 0.05f, withAlpha(kWhite, 200));
  c.fillCircle(r, r, r * 0.42f, mix(face, kWhite, 0.25f));
  return c;
}

// A card seen from its back, for the splash fan and the tutorial pages.
Canvas smallCard(float w, float h, Rgba back) {
  Canvas c(static_cast<int>(w), static_cast<int>(h));
  c.fillRoundedRect(0, 0, w, h, w * 0.12f, Rgba{245, 240, 228, 255});
  // Insets are taken from the width in both directions, so the border is equally thick all round:
  // 9.6 pixels on a card 120 wide.
  c.fillRoundedRect(w * 0.08f, w * 0.08f, w * 0.84f, h - w * 0.16f, w * 0.08f, back);
  c.strokeRoundedRect(w * 0.14f, w * 0.14f, w * 0.72f, h - w * 0.28f, w * 0.06f, w * 0.03f, kGold);
  c.fillCircle(w / 2, h / 2, w * 0.2f, kGold);
  return c;
}

// Pastes a picture turned by `degrees` about its centre to (cx, cy), nearest-sampled.
void drawRotated(Canvas& c, const Canvas& p, float cx, float cy, float degrees) {
  // Works backwards: each target pixel is turned back into the source picture, so no gaps appear
  // between turned pixels. Positive angles turn clockwise on screen.
  const float a = degrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  const float half = std::hypot(p.width(), p.height()) / 2 + 1;
  for (int y = static_cast<int>(cy - half); y <= static_cast<int>(cy + half); ++y) {
    for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float u = ca * dx + sa * dy + p.width() / 2.0f, v = -sa * dx + ca * dy + p.height() / 2.0f;
      // Tested before the casts, which would turn -0.4 into column 0.
      if (u < 0 || v < 0 || u >= p.width() || v >= p.height()) continue;
      const Rgba s = p.at(static_cast<int>(u), static_cast<int>(v));
      if (s.a) c.blend(x, y, s);
    }
  }
}

Canvas logoSplash(const ShellFonts& f) {
  Canvas c(1040, 520);
  const Rgba backs[4] = {{150, 30, 34, 255}, {22, 92, 120, 255}, {34, 120, 60, 255}, {200, 150, 30, 255}};
  // The centres fall at x = 415, 485, 555 and 625 with angles of -24, -8, 8 and 24 degrees, and
  // each card lies over the one before it.
  for (int i = 0; i < 4; ++i)
    drawRotated(c, smallCard(120, 300, backs[i]), 520 + (i - 1.5f) * 70, 190, (i - 1.5f) * 16);
  const Canvas title = text(f, "VESKO", 200, kGold, 10, Rgba{110, 18, 22, 255});
  c.drawCentred(title, 520, 330);
  c.drawCentred(text(f, "Tứ Sắc", 64, kWhite, 4, Rgba{110, 18, 22, 255}), 520, 460);
  return c;
}

Canvas soundButton(bool on) {
  Canvas c(160, 160);
  c.fillCircle(80, 80, 78, kGoldDark);
  c.fillCircle(80, 80, 72, on ? Rgba{46, 150, 96, 255} : Rgba{120, 120, 120, 255});
  c.fillRoundedRect(38, 62, 24, 36, 4, kWhite);
  fillPolygon(c, {{56, 64}, {84, 40}, {84, 120}, {56, 96}}, kWhite);
  if (on) {
    // Two arcs of radius 22 and 38 around (90, 80), each made of eight chords of 0.16 radians from
    // -0.64 to 0.64. Round caps close the joints, and the break at k = 4 keeps the arc symmetric.
    for (int i = 0; i < 2; ++i) {
      const float r = 22.0f + i * 16;
      for (int k = -4; k <= 4; ++k) {
        const float a0 = k * 0.16f, a1 = (k + 1) * 0.16f;
        if (k == 4) break;
        strokeLine(c, 90 + r * std::cos(a0), 80 + r * std::sin(a0), 90 + r * std::cos(a1), 80 + r * std::sin(a1), 7,
                   kWhite);
      }
    }
  } else {
    strokeLine(c, 100, 60, 128, 100, 9, kWhite);
    strokeLine(c, 128, 60, 100, 100, 9, kWhite);
  }
  return c;
}

// Round icon buttons of the home scene and dialogs (36 points).
Canvas iconBase(Rgba face) {
  Canvas c(144, 144);
  c.fillCircle(72, 72, 71, kGoldDark);
  c.fillCircle(72, 72, 65, face);
  // The gloss belongs to the base, so the symbol each icon adds afterwards lies on top of it.
  c.fillRoundedRect(30, 16, 84, 40, 20, withAlpha(kWhite, 50));
  return c;
}

Canvas menuIcon() {
  Canvas c = iconBase(Rgba{150, 30, 34, 255});
  for (int i = 0; i < 3; ++i) strokeLine(c, 44, 50.0f + i * 22, 100, 50.0f + i * 22, 10, kWhite);
  return c;
}

Canvas settingsIcon() {
  Canvas c = iconBase(Rgba{60, 90, 140, 255});
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    strokeLine(c, 72 + 20 * std::cos(a), 72 + 20 * std::sin(a), 72 + 38 * std::cos(a), 72 + 38 * std::sin(a), 14,
               kWhite);
  }
  // The hub hides the inner ends of the spokes, which start at radius 20. The hole after it is
  // paint, not a cut, so it must keep the face colour given to iconBase().
  c.fillCircle(72, 72, 28, kWhite);
  c.fillCircle(72, 72, 12, Rgba{60, 90, 140, 255});
  return c;
}

Canvas tutorialIcon(const ShellFonts& f) {
  Canvas c = iconBase(Rgba{40, 130, 90, 255});
  c.drawCentred(text(f, "?", 96, kWhite, 3, kInk), 72, 74);
  return c;
}

Canvas moreGamesIcon() {
  Canvas c = iconBase(Rgba{120, 60, 150, 255});
  for (int i = 0; i < 4; ++i) c.fillRoundedRect(40.0f + (i % 2) * 34, 40.0f + (i / 2) * 34, 28, 28, 6, kWhite);
  return c;
}

Canvas ratingIcon() {
  Canvas c = iconBase(Rgba{200, 130, 20, 255});
  // The centre sits 4 below the disc's: the star reaches 44 up but only 44 * cos 36, about 36,
  // down, so its span of 32 to 112 is centred on 72.
  fillStar(c, 72, 76, 44, 18, kWhite);
  return c;
}

Canvas backIcon() {
  Canvas c = iconBase(Rgba{150, 30, 34, 255});
  strokeLine(c, 48, 72, 98, 72, 12, kWhite);
  strokeLine(c, 48, 72, 70, 50, 12, kWhite);
  strokeLine(c, 48, 72, 70, 94, 12, kWhite);
  return c;
}

Canvas closeIcon() {
  Canvas c(128, 128);
  c.fillCircle(64, 64, 63, kGoldDark);
  c.fillCircle(64, 64, 57, Rgba{200, 40, 36, 255});
  strokeLine(c, 42, 42, 86, 86, 13, kWhite);
  strokeLine(c, 86, 42, 42, 86, 13, kWhite);
  return c;
}

Canvas giftBox() {
  Canvas c(192, 192);
  const Rgba box{210, 40, 40, 255}, ribbon{250, 210, 80, 255};
  c.fillRoundedRect(24, 84, 144, 96, 10, box);
  c.fillRoundedRect(14, 60, 164, 36, 10, mix(box, kWhite, 0.12f));
  c.fillRoundedRect(84, 60, 24, 120, 4, ribbon);
  c.fillRoundedRect(14, 70, 164, 14, 4, ribbon);
  // The bow's loops are ribbon discs with smaller box-coloured discs over them, not open rings;
  // the knot comes last to cover where they meet.
  c.fillCircle(70, 44, 26, ribbon);
  c.fillCircle(122, 44, 26, ribbon);
  c.fillCircle(70, 44, 12, box);
  c.fillCircle(122, 44, 12, box);
  c.fillCircle(96, 58, 14, ribbon);
  return c;
}

// Rays fading outwards; the daily reward turns it behind the amount (drawn at 2x).
Canvas lightEffect() {
  Canvas c(320, 320);
  paint(c, [](float u, float v) {
    // r reaches 1 at the middle of each side, so the corners beyond it fade to nothing and no
    // square outline shows.
    const float dx = u - 0.5f, dy = v - 0.5f, r = std::hypot(dx, dy) * 2;
    const float a = std::atan2(dy, dx);
    const float ray = std::pow(std::max(0.0f, std::cos(a * 8)), 3.0f);
    const float fade = clamp01(1 - r);
    // fade counts twice for a squared fall-off. At r = 0.5 the middle of a ray has alpha 63 and
    // the space between rays about a quarter of that, 15.
    return withAlpha(Rgba{255, 236, 150, 255}, static_cast<std::uint8_t>(255 * fade * (0.25f + 0.75f * ray) * fade));
  });
  return c;
}

// A dialog background: dark red board, gold frame, a band for the title. Drawn at 2x.
Canvas dialogFrame(float w, float h) {
  Canvas c(static_cast<int>(w * 2), static_cast<int>(h * 2));
  const float W = c.width(), H = c.height();
  c.fillRoundedRect(0, 0, W, H, 28, kGoldDark);
  c.fillRoundedRect(4, 4, W - 8, H - 8, 24, kGold);
  c.fillRoundedRectGradient(10, 10, W - 20, H - 20, 20, kPanelTop, kPanelBottom);
  c.strokeRoundedRect(20, 20, W - 40, H - 40, 14, 2, withAlpha(kGold, 160));
  // Painted after the frame so that it covers the lines at the top. Its width follows the dialog,
  // but its height stays at 56 pixels for every size.
  c.fillRoundedRectGradient(W * 0.2f, 0, W * 0.6f, 56, 24, kRedTop, kRedBottom);
  c.strokeRoundedRect(W * 0.2f, 0, W * 0.6f, 56, 24, 4, kGold);
  return c;
}

Canvas levelButton(bool selected) {
  Canvas c(272, 176);
  if (selected) {
    // Ten rings 1.5 pixels apart and 2 thick overlap without gaps while alpha falls from 250 to
    // 52. Only this glow is returned, on a canvas as large as the plain button's.
    for (int i = 0; i < 10; ++i)
      c.strokeRoundedRect(i * 1.5f, i * 1.5f, 272 - i * 3.0f, 176 - i * 3.0f, 30, 2,
                          withAlpha(Rgba{255, 230, 90, 255}, static_cast<std::uint8_t>(250 - i * 22)));
    return c;
  }
  c.fillRoundedRect(8, 8, 256, 160, 24, kGoldDark);
  c.fillRoundedRectGradient(14, 14, 244, 148, 20, Rgba{40, 110, 70, 255}, Rgba{20, 64, 40, 255});
  c.drawCentred(chipIcon(64, Rgba{200, 40, 40, 255}), 136, 56);
  return c;
}

Canvas moneyBar() {
  Canvas c(600, 112);
  c.fillRoundedRect(0, 0, 600, 112, 56, withAlpha(kGoldDark, 230));
  c.fillRoundedRect(6, 6, 588, 100, 50, withAlpha(Rgba{20, 12, 10, 255}, 220));
  c.drawCentred(chipIcon(96, Rgba{200, 40, 40, 255}), 56, 56);
  return c;
}

Canvas spinner() {
  Canvas c(192, 192);
  // Alpha climbs from 40 to 238, clockwise from the right. A thirteenth step would make 256 and
  // wrap to 0 in the cast.
  for (int i = 0; i < 12; ++i) {
    const float a = i * kPi / 6;
    strokeLine(c, 96 + 44 * std::cos(a), 96 + 44 * std::sin(a), 96 + 80 * std::cos(a), 96 + 80 * std::sin(a), 18,
               withAlpha(kWhite, static_cast<std::uint8_t>(40 + i * 18)));
  }
  return c;
}

Canvas indicator() {
  Canvas c(96, 96);
  c.fillCircle(48, 48, 46, Rgba{46, 150, 96, 255});
  c.strokeCircle(48, 48, 46, 6, kWhite);
  strokeLine(c, 26, 50, 42, 66, 12, kWhite);
  strokeLine(c, 42, 66, 72, 32, 12, kWhite);
  return c;
}

Canvas starsRow() {
  Canvas c(600, 120);
  // Cells of 120 put the centres at 60 to 540; a radius of 58 keeps neighbours apart, and the
  // smaller star on top leaves the dark one as a rim.
  for (int i = 0; i < 5; ++i) {
    fillStar(c, 60.0f + i * 120, 64, 58, 24, kGoldDark);
    fillStar(c, 60.0f + i * 120, 64, 50, 20, kGold);
  }
  return c;
}

// The table cloths the player can choose; `index` 0-3.
Rgba backgroundTone(int index, bool centre) {
  // The index is not checked and the two tables belong together: a fifth cloth needs an entry in
  // both, and a higher limit in the loops of drawShellFrames() and drawShellImages().
  static constexpr Rgba kCentre[4] = {{30, 120, 70, 255}, {40, 80, 140, 255}, {140, 40, 44, 255}, {110, 76, 44, 255}};
  static constexpr Rgba kEdge[4] = {{8, 46, 26, 255}, {12, 26, 60, 255}, {56, 12, 16, 255}, {44, 28, 14, 255}};
  return centre ? kCentre[index] : kEdge[index];
}

Canvas tableBackground(int index, int w, int h) {
  Canvas c(w, h);
  paint(c, [index](float u, float v) {
    // Distance from the middle, stretched sideways and clamped so the corners hold the edge tone.
    // Squaring it below keeps the centre tone wide: at d = 0.5 only a quarter of the edge tone is
    // mixed in.
    const float d = clamp01(std::hypot((u - 0.5f) * 1.2f, v - 0.5f) * 1.6f);
    Rgba base = mix(backgroundTone(index, true), backgroundTone(index, false), d * d);
    // A faint woven pattern so the cloth does not look flat.
    const float weave = 0.5f + 0.5f * std::sin(u * 300) * std::sin(v * 200);
    // The weave runs from 0 to 1, so it darkens by 6 percent at most. It follows u and v, not
    // pixels, giving about 48 waves across at any width.
    return mix(base, Rgba{0, 0, 0, 255}, 0.06f * weave);
  });
  if (index == 2 || index == 3) {
    // An engraved ring in the middle of the warm cloths.
    c.strokeCircle(w / 2.0f, h / 2.0f, h * 0.3f, h * 0.01f, withAlpha(kGold, 60));
  } else {
    c.strokeRoundedRect(w * 0.12f, h * 0.18f, w * 0.76f, h * 0.64f, h * 0.2f, h * 0.008f, withAlpha(kWhite, 40));
  }
  return c;
}

Canvas backgroundIcon(int index) {
  Canvas full = tableBackground(index, 288, 192);
  Canvas c(288, 192);
  c.fillRoundedRect(0, 0, 288, 192, 18, kGold);
  // Copied through at() without clipping, so the limits must stay within both canvases. The
  // cloth's square corners fit inside the gold's rounding: the pixel at (6, 6) is about 1.7 pixels
  // from the curve.
  for (int y = 6; y < 186; ++y)
    for (int x = 6; x < 282; ++x) c.at(x, y) = full.at(x, y);
  return c;
}

Canvas welcomeBackground(const ShellFonts& f) {
  Canvas c(1920, 1280);
  paint(c, [](float u, float v) {
    const float d = clamp01(std::hypot((u - 0.5f) * 1.3f, v - 0.45f) * 1.5f);
    Rgba base = mix(Rgba{200, 50, 40, 255}, Rgba{60, 10, 14, 255}, d);
    // The eighth power thins the twelve rays to narrow streaks, and the factor 1 - d below lets
    // them die out towards the dark edge.
    const float rays = std::pow(std::max(0.0f, std::cos(std::atan2(v - 0.45f, u - 0.5f) * 12)), 8.0f);
    return mix(base, Rgba{255, 200, 100, 255}, 0.12f * rays * (1 - d));
  });
  c.drawCentred(text(f, "Vesko · Tứ Sắc", 56, withAlpha(kWhite, 200), 0, kInk, false), 960, 1200);
  return c;
}

// The program's icon for desktop menus: the splash's card fan on a red tile.
Canvas programIcon(const ShellFonts& f) {
  Canvas c(256, 256);
  c.fillRoundedRectGradient(0, 0, 256, 256, 48, kRedTop, kRedBottom);
  c.strokeRoundedRect(6, 6, 244, 244, 42, 6, kGold);
  const Rgba backs[3] = {{22, 92, 120, 255}, {34, 120, 60, 255}, {200, 150, 30, 255}};
  for (int i = 0; i < 3; ++i) drawRotated(c, smallCard(70, 160, backs[i]), 128 + (i - 1) * 36.0f, 112, (i - 1) * 18.0f);
  c.drawCentred(text(f, "V", 84, kGold, 5, Rgba{110, 18, 22, 255}), 128, 196);
  return c;
}

}  // namespace

std::vector<NamedPicture> drawShellFrames(const ShellFonts& f) {
  // Each pill takes a top, a bottom and a rim colour. The pressed versions pass the bottom colour
  // twice, which flattens the gradient. Labelled buttons need one entry per language, with its
  // code at the end of the name.
  const Rgba greenTop{70, 190, 100, 255}, greenBottom{24, 120, 56, 255}, greenRim{12, 70, 30, 255};
  const Rgba orangeTop{255, 178, 60, 255}, orangeBottom{220, 110, 20, 255}, orangeRim{120, 54, 8, 255};
  const Rgba blueTop{80, 150, 230, 255}, blueBottom{30, 84, 170, 255}, blueRim{14, 40, 90, 255};
  const Rgba greyTop{170, 170, 170, 255}, greyBottom{110, 110, 110, 255}, greyRim{60, 60, 60, 255};
  const Rgba redTop{230, 86, 70, 255}, redBottom{170, 34, 28, 255}, redRim{90, 14, 10, 255};
  std::vector<NamedPicture> frames{
      {"logo-splash.png", logoSplash(f)},
      {"btn-playnow-vi.png", pillButton(f, 150, 44, greenTop, greenBottom, greenRim, "CHƠI NGAY", 18)},
      {"btn-playnow-en.png", pillButton(f, 150, 44, greenTop, greenBottom, greenRim, "PLAY NOW", 18)},
      {"btn-freechip-vi.png", pillButton(f, 110, 32, orangeTop, orangeBottom, orangeRim, "XU MIỄN PHÍ", 11)},
      {"btn-freechip-en.png", pillButton(f, 110, 32, orangeTop, orangeBottom, orangeRim, "FREE CHIPS", 11)},
      {"btn-sound-on.png", soundButton(true)},
      {"btn-sound-off.png", soundButton(false)},
      {"btn-pill-green.png", pillButton(f, 100, 32, greenTop, greenBottom, greenRim, "", 0)},
      {"btn-pill-green-pressed.png", pillButton(f, 100, 32, greenBottom, greenBottom, greenRim, "", 0)},
      {"btn-pill-orange.png", pillButton(f, 100, 32, orangeTop, orangeBottom, orangeRim, "", 0)},
      {"btn-pill-orange-pressed.png", pillButton(f, 100, 32, orangeBottom, orangeBottom, orangeRim, "", 0)},
      {"btn-pill-blue.png", pillButton(f, 100, 32, blueTop, blueBottom, blueRim, "", 0)},
      {"btn-pill-blue-pressed.png", pillButton(f, 100, 32, blueBottom, blueBottom, blueRim, "", 0)},
      {"btn-pill-grey.png", pillButton(f, 100, 32, greyTop, greyBottom, greyRim, "", 0)},
      {"btn-pill-red.png", pillButton(f, 100, 32, redTop, redBottom, redRim, "", 0)},
      {"btn-close.png", closeIcon()},
      {"btn-menu.png", menuIcon()},
      {"btn-settings.png", settingsIcon()},
      {"btn-tutorial.png", tutorialIcon(f)},
      {"btn-more-games.png", moreGamesIcon()},
      {"btn-rating.png", ratingIcon()},
      {"btn-back.png", backIcon()},
      {"gift-box.png", giftBox()},
      {"light-effect.png", lightEffect()},
      {"dialog-frame.png", dialogFrame(360, 250)},
      {"dialog-frame-small.png", dialogFrame(260, 150)},
      {"dialog-frame-menu.png", dialogFrame(120, 150)},
      {"level-button.png", levelButton(false)},
      {"level-selected.png", levelButton(true)},
      {"money-bar.png", moneyBar()},
      {"chip-icon.png", chipIcon(96, Rgba{200, 40, 40, 255})},
      {"waiting-run.png", spinner()},
      {"avatar-indicator.png", indicator()},
      {"rate-stars.png", starsRow()},
  };
  for (int i = 0; i < 4; ++i) frames.push_back({"background-icon-" + std::to_string(i) + ".jpg", backgroundIcon(i)});
  return frames;
}

std::vector<ImageFile> drawShellImages(const ShellFonts& f) {
  std::vector<ImageFile> images{{"bg-welcome.vtex", welcomeBackground(f)}, {"vesko-icon.png", programIcon(f)}};
  // The cloths come out wholly opaque, since both tones have alpha 255 and the translucent lines
  // blend onto them; Canvas::saveJpeg() refuses anything else. At 960 x 640 they have the same 3:2
  // shape as their 288 x 192 icons.
  for (int i = 0; i < 4; ++i)
    images.push_back({"background-" + std::to_string(i) + ".jpg", tableBackground(i, 960, 640)});
  return images;
}

}  // namespace assets
