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

// 40 x 40 points: a round button with a speaker; "on" has sound bars beside it,
// "off" a red cross.
Canvas drawSoundIcon(bool on) {
  Canvas icon(160, 160);
  icon.fillCircle(80, 80, 78, Rgba{20, 82, 50, 255});
  icon.fillCircle(80, 80, 70, kButtonFace);
  const Rgba ink{250, 240, 210, 255};
  icon.fillRoundedRect(34, 62, 22, 36, 4, ink);
  // The cone widens in steps away from the body.
  for (int step = 0; step < 8; ++step) {
    const float half = 18.0f + 4.0f * float(step);
    icon.fillRoundedRect(54.0f + 4.0f * float(step), 80.0f - half, 5, 2 * half, 2, ink);
  }
  if (on) {
    for (int bar = 0; bar < 3; ++bar) {
      const float half = 10.0f + 8.0f * float(bar);
      icon.fillRoundedRect(98.0f + 11.0f * float(bar), 80.0f - half, 7, 2 * half, 3, ink);
    }
  } else {
    const Rgba red{214, 48, 40, 255};
    for (int i = 0; i <= 16; ++i) {
      const float t = float(i) / 16.0f;
      icon.fillCircle(98 + 34 * t, 62 + 36 * t, 5, red);
      icon.fillCircle(98 + 34 * t, 98 - 36 * t, 5, red);
    }
  }
  return icon;
}

}  // namespace

std::vector<NamedPicture> drawUiFrames() {
  return {
      {"btn-default.png", drawButton(kButtonFace, Rgba{20, 82, 50, 255})},
      {"btn-default-pressed.png", drawButton(Rgba{30, 110, 70, 255}, Rgba{14, 60, 36, 255})},
      {"panel-frame.png", drawPanel()},
      {"btn-sound-on.png", drawSoundIcon(true)},
      {"btn-sound-off.png", drawSoundIcon(false)},
  };
}

}  // namespace assets
