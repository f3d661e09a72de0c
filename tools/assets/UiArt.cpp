/*
 * Paints the interface pictures by layering rounded rectangles, the rim first and the face over
 * it, at four pixels to a point.
 */
#include "tools/assets/UiArt.h"

namespace assets {
namespace {

// 24 x 24 points with an 8-point frame.
Canvas drawPanel() {
  Canvas p(96, 96);
  p.fillRoundedRect(0, 0, 96, 96, 24, Rgba{92, 64, 38, 255});
  // Inset by 10 pixels with the radius cut from 24 to 14, so both corner arcs share a centre and
  // the border keeps an even width.
  p.fillRoundedRect(10, 10, 76, 76, 14, kPanelFace);
  return p;
}

}  // namespace

Canvas drawStretchableButton(Rgba face, Rgba rim, std::uint8_t shine) {
  Canvas b(200, 88);
  b.fillRoundedRect(0, 0, 200, 88, 28, rim);
  b.fillRoundedRect(6, 6, 188, 76, 22, face);
  b.fillRoundedRect(12, 10, 176, 20, 10, withAlpha(Rgba{255, 255, 255, 255}, shine));
  return b;
}

std::vector<NamedPicture> drawUiFrames() {
  return {
      {"btn-default.png", drawStretchableButton(kButtonFace, Rgba{20, 82, 50, 255}, 40)},
      {"btn-default-pressed.png", drawStretchableButton(Rgba{30, 110, 70, 255}, Rgba{14, 60, 36, 255}, 40)},
      {"panel-frame.png", drawPanel()},
  };
}

}  // namespace assets
