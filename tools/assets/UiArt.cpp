#include "tools/assets/UiArt.h"

namespace assets {
namespace {

// 50 x 22 points; the 12-point corners stay sharp when the middle stretches.
Canvas drawButton(Rgba face, Rgba rim) {
  Canvas b(200, 88);
  b.fillRoundedRect(0, 0, 200, 88, 28, rim);
  b.fillRoundedRect(6, 6, 188, 76, 22, face);
  b.fillRoundedRect(12, 10, 176, 20, 10, withAlpha(Rgba{255, 255, 255, 255}, 40));
  return b;
}

// 24 x 24 points with an 8-point frame.
Canvas drawPanel() {
  Canvas p(96, 96);
  p.fillRoundedRect(0, 0, 96, 96, 24, Rgba{92, 64, 38, 255});
  p.fillRoundedRect(10, 10, 76, 76, 14, kPanelFace);
  return p;
}

}  // namespace

std::vector<NamedPicture> drawUiFrames() {
  return {
      {"btn-default.png", drawButton(kButtonFace, Rgba{20, 82, 50, 255})},
      {"btn-default-pressed.png", drawButton(Rgba{30, 110, 70, 255}, Rgba{14, 60, 36, 255})},
      {"panel-frame.png", drawPanel()},
  };
}

}  // namespace assets
