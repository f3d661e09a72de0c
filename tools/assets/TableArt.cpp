/*
 * Paints the card table's pictures in code: portraits, word badges, buttons, icons and panels.
 * Three local helpers (ellipse, arc, triangle) blend soft-edged shapes into a canvas, and the draw
 * functions stack them from back to front, so the order of calls decides what covers what.
 * drawTableFrames is the way in: it calls each painter with its colours and words and collects the
 * results under their file names. Nothing is kept between calls apart from the constant colour and
 * portrait tables.
 */
#include "tools/assets/TableArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assets/TextPainter.h"
#include "tools/assets/UiArt.h"

namespace assets {
namespace {

constexpr float kPi = 3.14159265f;

// Coverage-blended ellipse; distance measured along the smaller radius so the edge
// stays about one pixel soft whatever the shape.
void fillEllipse(Canvas& c, float cx, float cy, float rx, float ry, Rgba colour) {
  // The box is two pixels wider than the shape for the soft edge and is clipped to the canvas, so
  // shapes may hang over the border, as the portrait's shoulders do. Both radii must be above zero
  // because they are divisors below.
  const int x0 = std::max(0, static_cast<int>(cx - rx - 2)), x1 = std::min(c.width(), static_cast<int>(cx + rx + 2));
  const int y0 = std::max(0, static_cast<int>(cy - ry - 2)), y1 = std::min(c.height(), static_cast<int>(cy + ry + 2));
  const float r = std::min(rx, ry);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * r;
      // The distance is negative inside, so coverage is 0.5 on the outline, 1 half a pixel inside
      // and 0 half a pixel outside. Deeper inside it goes above 1 and further out below 0; it is
      // not limited here.
      c.blend(x, y, colour, 0.5f - d);
    }
  }
}

// An arc band of an ellipse between two angles (radians, 0 = right, counter-clockwise on screen).
void strokeArc(Canvas& c, float cx, float cy, float rx, float ry, float from, float to, float thickness, Rgba colour) {
  // About one dab per pixel of arc length, measured with the larger radius so that no gaps open. A
  // smile with radii 12 and 8 over 0.7 pi gives 26 steps, hence 27 discs.
  const int steps = static_cast<int>(std::max(rx, ry) * std::fabs(to - from));
  for (int i = 0; i <= steps; ++i) {
    // An arc shorter than a pixel has zero steps; the divisor of at least 1 still lets it draw one
    // disc at its start.
    const float a = from + (to - from) * i / std::max(1, steps);
    // Angles from 0 to pi add to y and give the lower half, as for the smile and beard; pi to 2 pi
    // gives the upper half, as for the brows.
    const float x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
    // The discs overlap heavily, so a translucent colour would build up along the band; pass
    // opaque ones.
    fillEllipse(c, x, y, thickness / 2, thickness / 2, colour);
  }
}

// A filled triangle, edges softened by one pixel.
void fillTriangle(Canvas& c, float ax, float ay, float bx, float by, float qx, float qy, Rgba colour) {
  const int x0 = std::max(0, static_cast<int>(std::min({ax, bx, qx}) - 1));
  const int x1 = std::min(c.width(), static_cast<int>(std::max({ax, bx, qx}) + 2));
  const int y0 = std::max(0, static_cast<int>(std::min({ay, by, qy}) - 1));
  const int y1 = std::min(c.height(), static_cast<int>(std::max({ay, by, qy}) + 2));
  auto edge = [](float px, float py, float ux, float uy, float vx, float vy) {
    const float ex = vx - ux, ey = vy - uy;
    // Dividing by the side's length turns the cross product into a distance in pixels, which the
    // soft edge needs. Two equal corners would make that length zero.
    return ((px - ux) * ey - (py - uy) * ex) / std::sqrt(ex * ex + ey * ey);
  };
  // The third corner shows which side of the first edge is the inside, so corners may come in
  // either order. For (0,40), (60,40), (40,90) the edge value is -50, so the sign becomes -1 and
  // inside points count as positive.
  const float sign = edge(qx, qy, ax, ay, bx, by) > 0 ? 1.0f : -1.0f;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // The smallest of the three distances belongs to the nearest side; it is positive only when
      // the point is inside all of them.
      const float d = std::min({sign * edge(px, py, ax, ay, bx, by), sign * edge(px, py, bx, by, qx, qy),
                                sign * edge(px, py, qx, qy, ax, ay)});
      c.blend(x, y, colour, 0.5f + d);
    }
  }
}

// ---- portraits -------------------------------------------------------------------

enum class Hair { Short, Long, Bun, Bald, ConicalHat, Spiky, Pigtails };

// The tables below fill this by position, so a field moved or inserted in the middle would shift
// their values. Flags left off the end of an entry stay false.
struct Portrait {
  Rgba background;
  Rgba skin;
  // Also colours the beard, the side tufts of a bald head and, for ConicalHat, the hat itself.
  Rgba hair;
  Hair style;
  Rgba shirt;
  bool glasses = false;
  bool beard = false;
  bool wide = false;  // a round, full face
  bool blush = false;
};

// Besides being a hair colour, this is the shade that skin, hair and ribbon colours are mixed with
// for their darker parts.
constexpr Rgba kBlack{34, 28, 26, 255};
constexpr Rgba kBrown{96, 58, 30, 255};
constexpr Rgba kGrey{170, 170, 172, 255};
constexpr Rgba kWhiteHair{236, 236, 232, 255};
constexpr Rgba kSkinLight{250, 214, 182, 255};
constexpr Rgba kSkinMid{232, 186, 144, 255};
constexpr Rgba kSkinTan{198, 146, 104, 255};
constexpr Rgba kStraw{226, 196, 120, 255};

// The twenty opponents, in profile order (the names live with the profile table).
const std::array<Portrait, 20> kOpponents{{
    {{70, 120, 200, 255}, kSkinMid, kBlack, Hair::Short, {240, 240, 240, 255}},  // Anh Tuấn
    {{236, 150, 170, 255}, kSkinLight, kBlack, Hair::Long, {200, 40, 70, 255}, false, false, false, true},  // Chị Lan
    {{120, 160, 110, 255}, kSkinTan, kGrey, Hair::Short, {90, 70, 50, 255}, true, true},  // Bác Hùng
    {{250, 200, 110, 255}, kSkinLight, kBrown, Hair::Bun, {60, 120, 180, 255}, false, false, false, true},  // Cô Mai
    {{250, 160, 80, 255}, kSkinMid, kBlack, Hair::Spiky, {230, 60, 50, 255}, false, false, true},  // Minh Béo
    {{190, 160, 240, 255}, kSkinLight, kBrown, Hair::Pigtails, {250, 200, 60, 255}, false, false, true, true},  // Bé Na
    {{150, 190, 220, 255}, kSkinTan, kWhiteHair, Hair::Bald, {120, 80, 40, 255}, false, true},  // Ông Tư
    {{210, 170, 130, 255}, kSkinMid, kGrey, Hair::Bun, {110, 60, 120, 255}, true},  // Bà Sáu
    {{60, 170, 160, 255}, kSkinMid, kBlack, Hair::Spiky, {30, 40, 60, 255}, true},  // Hoàng Long
    {{240, 120, 110, 255}, kSkinLight, kBrown, Hair::Long, {250, 250, 250, 255}, false, false, false, true},  // Thu Hà
    {{130, 210, 120, 255}, kSkinLight, kBlack, Hair::Short, {40, 110, 220, 255}, false, false, true, true},  // Út Nhỏ
    {{200, 220, 140, 255}, kSkinTan, kStraw, Hair::ConicalHat, {60, 100, 60, 255}},  // Chú Ba
    {{180, 120, 200, 255}, kSkinLight, kBlack, Hair::Bun, {230, 230, 240, 255}, true, false, false, true},  // Ngọc Trâm
    {{90, 110, 150, 255}, kSkinMid, kBlack, Hair::Short, {200, 30, 30, 255}, false, true},  // Quang Hải
    {{250, 180, 200, 255}, kSkinMid, kBlack, Hair::Long, {100, 180, 220, 255}, false, false, false, true},  // Bảo Anh
    {{240, 220, 90, 255}, kSkinTan, kBlack, Hair::Spiky, {90, 160, 80, 255}},  // Tí Còi
    {{230, 170, 90, 255}, kSkinMid, kStraw, Hair::ConicalHat, {180, 50, 60, 255}, false, false, false, true},  // Dì Hai
    {{140, 140, 190, 255}, kSkinLight, kGrey, Hair::Short, {50, 50, 70, 255}, true},  // Thầy Đức
    {{220, 70, 80, 255}, kSkinLight, kBrown, Hair::Pigtails, {250, 240, 220, 255}, false, false, false, true},  // Kim
                                                                                                                // Chi
    {{110, 90, 70, 255}, kSkinTan, kBlack, Hair::Bald, {220, 160, 40, 255}, false, true, true},  // Anh Bảy
}};

// The user's four choices.
const std::array<Portrait, 4> kUserAvatars{{
    {{46, 150, 96, 255}, kSkinMid, kBlack, Hair::Short, {250, 220, 80, 255}},
    {{222, 52, 44, 255}, kSkinLight, kBlack, Hair::Long, {250, 250, 250, 255}, false, false, false, true},
    {{36, 52, 86, 255}, kSkinTan, kBrown, Hair::Spiky, {240, 140, 40, 255}, true},
    {{246, 196, 30, 255}, kSkinLight, kBrown, Hair::Bun, {60, 120, 180, 255}, false, false, true, true},
}};

Canvas drawPortrait(const Portrait& p, int size) {
  Canvas c(size, size);
  // All coordinates below are laid out for a 160-pixel square and multiplied by this factor, so a
  // new shape must use it too or it will drift at other sizes.
  const float s = size / 160.0f;
  c.fillRoundedRect(0, 0, size, size, 22 * s, Rgba{40, 30, 24, 255});
  c.fillRoundedRectGradient(4 * s, 4 * s, size - 8 * s, size - 8 * s, 19 * s, p.background,
                            mix(p.background, Rgba{0, 0, 0, 255}, 0.25f));
  const float cx = 80 * s, cy = 74 * s;
  const float rx = (p.wide ? 40 : 35) * s, ry = 42 * s;

  // Hair behind the head.
  if (p.style == Hair::Long) {
    // Reaches 8 units past the face on both sides and down to y 132. The shirt, painted later,
    // starts at y 122 and hides the lower end, so the hair falls behind the shoulders.
    c.fillRoundedRect(cx - rx - 8 * s, cy - 34 * s, 2 * rx + 16 * s, 92 * s, 30 * s, p.hair);
  } else if (p.style == Hair::Pigtails) {
    fillEllipse(c, cx - rx - 8 * s, cy + 6 * s, 14 * s, 22 * s, p.hair);
    fillEllipse(c, cx + rx + 8 * s, cy + 6 * s, 14 * s, 22 * s, p.hair);
  } else if (p.style == Hair::Bun) {
    // Most of the bun sits above the skull, because the face and the top hair painted later cover
    // its lower part.
    fillEllipse(c, cx, cy - ry - 8 * s, 20 * s, 16 * s, p.hair);
  }
  // Shoulders and shirt.
  fillEllipse(c, cx, 168 * s, 62 * s, 46 * s, p.shirt);
  // The neck goes over the shirt but under the face, whose chin hides its top 12 units. The darker
  // skin tone keeps it apart from the chin.
  c.fillRoundedRect(cx - 11 * s, cy + 30 * s, 22 * s, 22 * s, 6 * s, mix(p.skin, kBlack, 0.12f));
  // Ears and face.
  fillEllipse(c, cx - rx, cy + 4 * s, 8 * s, 11 * s, mix(p.skin, kBlack, 0.08f));
  fillEllipse(c, cx + rx, cy + 4 * s, 8 * s, 11 * s, mix(p.skin, kBlack, 0.08f));
  // Painted after the ears so that their inner halves disappear behind the cheeks.
  fillEllipse(c, cx, cy, rx, ry, p.skin);

  // Hair on top.
  switch (p.style) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Bun:
    case Hair::Pigtails:
      // These four styles share one cap of hair; what tells them apart is the layer already
      // painted behind the head.
      fillEllipse(c, cx, cy - 26 * s, rx + 3 * s, 22 * s, p.hair);
      // A second, off-centre patch makes the hairline uneven, like a side parting.
      fillEllipse(c, cx - 14 * s, cy - 18 * s, 18 * s, 12 * s, p.hair);
      break;
    case Hair::Spiky:
      for (int i = 0; i < 5; ++i) {
        // Spreads five spikes evenly from 4 units inside the left cheek to 4 inside the right: for
        // a narrow face x runs from 49 to 111 in steps of 15.5.
        const float x = cx - rx + 4 * s + i * (2 * rx - 8 * s) / 4;
        fillTriangle(c, x - 12 * s, cy - 20 * s, x + 12 * s, cy - 20 * s, x + 3 * s, cy - 58 * s, p.hair);
      }
      // Covers the spikes' straight bases at cy - 20 and joins them into one head of hair.
      fillEllipse(c, cx, cy - 28 * s, rx, 16 * s, p.hair);
      break;
    case Hair::Bald:
      fillEllipse(c, cx - rx + 4 * s, cy - 4 * s, 7 * s, 14 * s, p.hair);
      fillEllipse(c, cx + rx - 4 * s, cy - 4 * s, 7 * s, 14 * s, p.hair);
      // A translucent white spot gives the bare scalp a shine.
      fillEllipse(c, cx - 12 * s, cy - 28 * s, 9 * s, 5 * s, withAlpha(Rgba{255, 255, 255, 255}, 90));
      break;
    case Hair::ConicalHat:
      fillTriangle(c, cx - 66 * s, cy - 16 * s, cx + 66 * s, cy - 16 * s, cx, cy - 70 * s, p.hair);
      strokeArc(c, cx, cy - 16 * s, 66 * s, 4 * s, 0, kPi, 3 * s, mix(p.hair, kBlack, 0.35f));
      // Woven rings 13, 26 and 39 units above the brim. The hat is 54 high, about 4.2 times 13, so
      // the divisor makes each ring as wide as the cone at its height: the first has a half-width
      // of about 50. Changing the hat's height means changing both numbers.
      for (int i = 1; i < 4; ++i)
        strokeArc(c, cx, cy - 16 * s - i * 13 * s, 66 * s * (1 - i / 4.2f), 3 * s, 0, kPi, 2 * s,
                  mix(p.hair, kBlack, 0.2f));
      break;
  }

  // Eyes, brows, nose, smile.
  const float eyeY = cy + 2 * s;
  // Side is -1 for the left eye and 1 for the right. Multiplying by it mirrors a position; the
  // pupil and glint offsets leave it out, so both eyes look the same way.
  for (int side = -1; side <= 1; side += 2) {
    const float ex = cx + side * 14 * s;
    fillEllipse(c, ex, eyeY, 6.5f * s, 7.5f * s, Rgba{255, 255, 255, 255});
    fillEllipse(c, ex + 1 * s, eyeY + 1 * s, 4 * s, 4.5f * s, kBlack);
    fillEllipse(c, ex + 2.2f * s, eyeY - 0.8f * s, 1.4f * s, 1.4f * s, Rgba{255, 255, 255, 255});
    strokeArc(c, ex, eyeY - 6 * s, 8 * s, 4 * s, kPi * 1.15f, kPi * 1.85f, 2.6f * s,
              p.style == Hair::Bald ? mix(p.hair, kBlack, 0.3f) : mix(p.hair, kBlack, 0.2f));
    // Drawn after the eye and brow so the frame lies over them.
    if (p.glasses) c.strokeCircle(ex, eyeY, 10.5f * s, 2.6f * s, Rgba{40, 40, 50, 255});
    if (p.blush)
      fillEllipse(c, ex + side * 8 * s, eyeY + 14 * s, 6 * s, 3.5f * s, withAlpha(Rgba{240, 110, 110, 255}, 120));
  }
  // The bridge is drawn once, outside the loop. The two lens rings leave about 7 units between
  // their centre lines, and its 8 units span that gap.
  if (p.glasses) c.fillRoundedRect(cx - 4 * s, eyeY - 1.5f * s, 8 * s, 2.5f * s, 1 * s, Rgba{40, 40, 50, 255});
  fillEllipse(c, cx, cy + 14 * s, 3.5f * s, 2.5f * s, mix(p.skin, kBlack, 0.2f));
  if (p.beard) {
    // Follows the jaw: the centre is 8 lower and the height 8 smaller than the face's, so the
    // lowest point falls on the chin. It must come before the smile, which would otherwise be
    // covered where they meet.
    strokeArc(c, cx, cy + 8 * s, rx - 4 * s, ry - 8 * s, 0.15f * kPi, 0.85f * kPi, 8 * s, p.hair);
  }
  strokeArc(c, cx, cy + 18 * s, 12 * s, 8 * s, 0.15f * kPi, 0.85f * kPi, 3.2f * s, Rgba{150, 50, 50, 255});
  return c;
}

// ---- badges and pictures with words ----------------------------------------------

// One line of words no wider than `room`: a longer line (English is often longer than
// Vietnamese) is drawn smaller instead of being cut at the picture's edge.
Canvas fitWords(const TextPainter& font, const std::string& words, int size, float room, Rgba ink, int outline,
                Rgba rim) {
  Canvas line = font.render(words, size, ink, outline, rim);
  // A line of zero width is returned at once, which also keeps the division below from dividing by
  // zero.
  if (line.width() <= room || line.width() == 0) return line;
  // Scales the font size by the ratio of room to width, rounded down: size 64 drawn 325 wide for a
  // room of 260 becomes 51. The outline keeps its thickness.
  return font.render(words, static_cast<int>(size * room / line.width()), ink, outline, rim);
}

Canvas drawRibbon(const std::string& word, Rgba face, Rgba rim, Rgba ink, const TextPainter& font) {
  Canvas c(360, 140);
  // The dark tails at both ends come first. They reach 30 pixels under the main plate, which then
  // seems to lie in front of them.
  fillTriangle(c, 0, 40, 60, 40, 40, 90, mix(face, kBlack, 0.35f));
  fillTriangle(c, 0, 120, 60, 120, 40, 90, mix(face, kBlack, 0.35f));
  c.fillRoundedRect(0, 40, 60, 80, 4, mix(face, kBlack, 0.35f));
  fillTriangle(c, 360, 40, 300, 40, 320, 90, mix(face, kBlack, 0.35f));
  fillTriangle(c, 360, 120, 300, 120, 320, 90, mix(face, kBlack, 0.35f));
  c.fillRoundedRect(300, 40, 60, 80, 4, mix(face, kBlack, 0.35f));
  c.fillRoundedRect(30, 14, 300, 100, 26, rim);
  // The face is inset 8 pixels on each side, leaving the plate below visible as a rim. Its 284
  // pixels leave 12 on either side of the 260 allowed for the word.
  c.fillRoundedRectGradient(38, 22, 284, 84, 20, mix(face, Rgba{255, 255, 255, 255}, 0.2f), face);
  c.drawCentred(fitWords(font, word, 64, 260, ink, 5, mix(face, kBlack, 0.55f)), 180, 64);
  return c;
}

// A rounded speech-like plate with a word: the picture of the last combination.
Canvas drawPlate(const std::string& words, Rgba face, const TextPainter& font, int width = 360) {
  Canvas c(width, 110);
  c.fillRoundedRect(0, 0, width, 96, 40, Rgba{60, 30, 10, 255});
  c.fillRoundedRectGradient(6, 6, width - 12, 84, 34, mix(face, Rgba{255, 255, 255, 255}, 0.3f), face);
  // The pointer's base starts at y 90, where the face ends, so it runs through the 6-pixel rim of
  // the same colour and shows no seam.
  fillTriangle(c, width / 2.0f - 18, 90, width / 2.0f + 18, 90, width / 2.0f, 110, Rgba{60, 30, 10, 255});
  // The room follows the plate's width: 312 pixels for the usual 360 and 152 for the narrow 200.
  // The height of 48 is the middle of the plate without its pointer.
  c.drawCentred(fitWords(font, words, 46, width - 48.0f, Rgba{255, 255, 255, 255}, 4, Rgba{60, 30, 10, 255}),
                width / 2.0f, 48);
  return c;
}

Canvas drawPassHand(const std::string& words, const TextPainter& font) {
  Canvas c(480, 240);
  c.fillRoundedRect(0, 0, 480, 240, 60, Rgba{30, 20, 14, 200});
  c.strokeRoundedRect(6, 6, 468, 228, 54, 8, Rgba{246, 196, 30, 255});
  // An open palm: "stop, nobody takes it".
  const Rgba palm{250, 214, 182, 255};
  c.fillRoundedRect(50, 96, 96, 100, 36, palm);
  // Four fingers 24 pixels apart, the outer two starting 16 lower. All of them end below the
  // palm's top edge at y 96, so hand and fingers merge into one shape.
  for (int i = 0; i < 4; ++i) c.fillRoundedRect(52 + i * 24, 40 + (i == 0 || i == 3 ? 16 : 0), 20, 90, 10, palm);
  c.fillRoundedRect(130, 110, 52, 22, 11, palm);
  c.drawCentred(fitWords(font, words, 54, 290, Rgba{255, 255, 255, 255}, 5, Rgba{120, 30, 20, 255}), 320, 120);
  return c;
}

Canvas drawLight() {
  Canvas c(400, 400);
  const Rgba gold{255, 220, 90, 255};
  for (int i = 0; i < 12; ++i) {
    // Rays start every 30 degrees and are about 13 wide, which leaves gaps of about 17. They are
    // 200 long, half the canvas, so they reach its edge.
    const float a = i * kPi / 6, b = a + kPi / 14;
    fillTriangle(c, 200, 200, 200 + std::cos(a) * 200, 200 + std::sin(a) * 200, 200 + std::cos(b) * 200,
                 200 + std::sin(b) * 200, withAlpha(gold, 120));
  }
  // Lies translucent over the inner ends of the rays, so the centre glows more strongly than the
  // tips.
  fillEllipse(c, 200, 200, 90, 90, withAlpha(gold, 90));
  return c;
}

Canvas drawBorder() {
  // With 184 pixels against a portrait's 160, the frame leaves 12 on each side when centred. Only
  // strokes are painted, so the middle stays open for the picture.
  Canvas c(184, 184);
  c.strokeRoundedRect(2, 2, 180, 180, 30, 12, Rgba{255, 214, 64, 255});
  c.strokeRoundedRect(10, 10, 164, 164, 24, 3, Rgba{255, 250, 210, 255});
  return c;
}

Canvas drawMoneyPlate() {
  Canvas c(96, 48);
  c.fillRoundedRect(0, 0, 96, 48, 22, Rgba{20, 14, 10, 190});
  c.strokeRoundedRect(1, 1, 94, 46, 21, 3, Rgba{246, 196, 30, 200});
  return c;
}

Canvas drawChip() {
  Canvas c(64, 64);
  c.fillCircle(32, 32, 31, Rgba{180, 30, 30, 255});
  for (int i = 0; i < 8; ++i) {
    // Eight spots 45 degrees apart. At radius 25 with a size of 5 they cover 20 to 30, between the
    // gold centre's 18 and the chip's edge at 31.
    const float a = i * kPi / 4;
    fillEllipse(c, 32 + std::cos(a) * 25, 32 + std::sin(a) * 25, 5, 5, Rgba{250, 250, 250, 255});
  }
  c.fillCircle(32, 32, 18, Rgba{246, 196, 30, 255});
  c.strokeCircle(32, 32, 18, 3, Rgba{120, 20, 20, 255});
  return c;
}

Canvas drawOddCardMarker() {
  Canvas c(80, 100);
  c.fillRoundedRect(8, 4, 56, 80, 10, Rgba{245, 240, 230, 255});
  c.fillRoundedRect(14, 10, 44, 68, 7, Rgba{150, 30, 34, 255});
  // The disc overlaps the card's lower right corner, so it has to be painted after both card
  // layers.
  c.fillCircle(58, 78, 20, Rgba{246, 196, 30, 255});
  c.strokeCircle(58, 78, 20, 3, Rgba{90, 50, 10, 255});
  return c;
}

// The table's buttons shine a little more than the toolkit's default button.
Canvas drawButton(Rgba face, Rgba rim) { return drawStretchableButton(face, rim, 50); }

Canvas drawRoundIcon(Rgba face, int kind) {
  Canvas c(128, 128);
  c.fillCircle(64, 64, 62, Rgba{30, 22, 16, 255});
  c.fillCircle(64, 64, 56, face);
  const Rgba ink{255, 255, 255, 255};
  if (kind == 0) {  // a gear: settings
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      // The teeth are discs centred on the rim of the radius-30 wheel drawn next, so only their
      // outer halves stick out, up to radius 40.
      fillEllipse(c, 64 + std::cos(a) * 30, 64 + std::sin(a) * 30, 10, 10, ink);
    }
    c.fillCircle(64, 64, 30, ink);
    // The hole is simply the face colour painted on top, so it has to come last.
    c.fillCircle(64, 64, 13, face);
  } else {  // an arrow: leave the table
    fillTriangle(c, 26, 64, 62, 34, 62, 94, ink);
    // The shaft starts 6 pixels inside the arrowhead, so no gap shows between them.
    c.fillRoundedRect(56, 54, 46, 20, 6, ink);
  }
  return c;
}

Canvas drawPanel(Rgba face, Rgba rim, int alpha) {
  Canvas p(96, 96);
  // The rim is a full plate with the face laid over it. At an alpha below 255 it therefore tints
  // the face as well. Alpha is cut to one byte, so it must lie between 0 and 255.
  p.fillRoundedRect(0, 0, 96, 96, 24, withAlpha(rim, static_cast<std::uint8_t>(alpha)));
  p.fillRoundedRect(8, 8, 80, 80, 16, withAlpha(face, static_cast<std::uint8_t>(alpha)));
  return p;
}

}  // namespace

std::vector<NamedPicture> drawTableFrames(const std::string& boldFont) {
  // The lambdas below hold this painter by reference; they are used only within this function, so
  // it outlives them.
  const TextPainter font(boldFont);
  std::vector<NamedPicture> frames;
  // Opponent files count from 1, "avatar-1.jpg" to "avatar-20.jpg", while the user's below count
  // from 0. Inserting a portrait in the middle renames all that follow.
  for (std::size_t i = 0; i < kOpponents.size(); ++i)
    frames.push_back({"avatar-" + std::to_string(i + 1) + ".jpg", drawPortrait(kOpponents[i], 160)});
  for (std::size_t i = 0; i < kUserAvatars.size(); ++i)
    frames.push_back({"user-avatar-" + std::to_string(i) + ".png", drawPortrait(kUserAvatars[i], 160)});

  const Rgba white{255, 255, 255, 255};
  // Pictures with words: one per language, "<name>-vi.png" and "<name>-en.png"; the
  // game picks the one of the current language (Classes/common/WordedPictures).
  struct Words {
    const char* vi;
    const char* en;
  };
  // Runs the same painter once per language, so both pictures share their shape and colours and
  // differ only in the words.
  auto worded = [&frames](const std::string& stem, Words words, auto draw) {
    frames.push_back({stem + "-vi.png", draw(std::string(words.vi))});
    frames.push_back({stem + "-en.png", draw(std::string(words.en))});
  };
  auto ribbon = [&font](Rgba face, Rgba rim, Rgba ink) {
    // The colours are captured by value because this lambda's parameters are gone once it returns;
    // the font can stay a reference since it belongs to the enclosing function.
    return [&font, face, rim, ink](const std::string& word) { return drawRibbon(word, face, rim, ink, font); };
  };
  auto plate = [&font](Rgba face, int width = 360) {
    return [&font, face, width](const std::string& word) { return drawPlate(word, face, font, width); };
  };
  worded("Thang", {"Thắng", "Win"}, ribbon(kWinBadgeFace, {255, 214, 64, 255}, {255, 240, 120, 255}));
  worded("Thua", {"Thua", "Lose"}, ribbon({84, 96, 120, 255}, {190, 196, 210, 255}, white));
  worded("Hoa", {"Hòa", "Draw"}, ribbon({40, 140, 90, 255}, {200, 236, 200, 255}, white));
  // The short word gets a plate 200 wide instead of the default 360.
  worded("Bo", {"Bỏ", "Pass"}, plate({120, 120, 130, 255}, 200));
  worded("GhepQuan", {"Ghép Quằn", "Set of four"}, plate({200, 40, 40, 255}));
  worded("GhepKhap", {"Ghép Khạp", "Set of three"}, plate({220, 110, 30, 255}));
  worded("GhepLe", {"Ghép Lẻ", "Run"}, plate({40, 120, 190, 255}));
  worded("GhepBo3Tot", {"Bộ 3 Tốt", "3 soldiers"}, plate({40, 150, 90, 255}));
  worded("GhepBo4Tot", {"Bộ 4 Tốt", "4 soldiers"}, plate({120, 60, 170, 255}));
  worded("GhepDoi", {"Ghép Đôi", "Pair"}, plate({190, 60, 130, 255}));
  worded("AnChot", {"Ăn Chốt", "Soldier taken"}, ribbon({230, 120, 20, 255}, {255, 214, 64, 255}, white));
  // This painter has fixed colours, so a plain lambda is enough to supply the font.
  worded("pass-hand", {"Cả bàn bỏ", "All pass"}, [&font](const std::string& word) { return drawPassHand(word, font); });
  worded("game-over", {"Hết xu", "Out of chips"}, ribbon({60, 60, 70, 255}, {200, 200, 210, 255}, white));
  frames.push_back({"finish-light.png", drawLight()});
  frames.push_back({"avatar-border.png", drawBorder()});
  frames.push_back({"avatar-plate.png", drawPanel({30, 22, 16, 255}, {246, 196, 30, 255}, 200)});
  frames.push_back({"money-plate.png", drawMoneyPlate()});
  frames.push_back({"chip.png", drawChip()});
  frames.push_back({"odd-card.png", drawOddCardMarker()});
  frames.push_back({"btn-green.png", drawButton(kPlayButtonFace, {20, 82, 50, 255})});
  // A pressed button has the same shape as its normal one, with a darker face and rim.
  frames.push_back({"btn-green-pressed.png", drawButton({30, 110, 70, 255}, {14, 60, 36, 255})});
  frames.push_back({"btn-red.png", drawButton({200, 60, 50, 255}, {110, 24, 20, 255})});
  frames.push_back({"btn-red-pressed.png", drawButton({150, 40, 34, 255}, {80, 16, 12, 255})});
  frames.push_back({"btn-gold.png", drawButton({232, 168, 40, 255}, {130, 80, 10, 255})});
  frames.push_back({"btn-gold-pressed.png", drawButton({190, 130, 26, 255}, {100, 60, 6, 255})});
  frames.push_back({"btn-disabled.png", drawButton({120, 120, 120, 255}, {70, 70, 70, 255})});
  frames.push_back({"icon-settings.png", drawRoundIcon({60, 110, 170, 255}, 0)});
  frames.push_back({"icon-back.png", drawRoundIcon({180, 60, 50, 255}, 1)});
  // Fully opaque, unlike the two other panels, which use an alpha of 200 and let the background
  // show through.
  frames.push_back({"table-rim.png", drawPanel({24, 110, 64, 255}, {90, 56, 28, 255}, 255)});
  frames.push_back({"debug-panel.png", drawPanel({20, 20, 30, 255}, {120, 120, 140, 255}, 200)});
  return frames;
}

}  // namespace assets
