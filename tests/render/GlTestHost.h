#pragma once
// A hidden 960 x 640 window with a real GL context for render tests, on SDL's offscreen
// video driver (EGL; Mesa's software renderer on a machine without a GPU) unless
// SDL_VIDEODRIVER says otherwise: it needs no X server, and reading back a hidden
// window's pixels is not reliable on every driver.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/DesktopHost.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"

namespace vesko_test {

inline std::unique_ptr<platform::desktop::DesktopHost> makeHost(int width = 960, int height = 640,
                                                                bool desktopGl = false) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::desktop::HostOptions options;
  options.window.width = width;
  options.window.height = height;
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.highDpi = false;
  options.audio = false;
  options.window.desktopGlOnly = desktopGl;
  std::string error;
  auto host = platform::desktop::DesktopHost::create(options, &error);
  EXPECT_NE(host, nullptr) << "no GL context: " << error;
  return host;
}

// The game's stage in a window: the host above with the 480 x 320 design at a fixed
// height and the given content scale (the game draws its sheets at 4); null (and a
// failed expectation) without a GL context.
inline std::unique_ptr<platform::desktop::DesktopHost> makeStageHost(float contentScale = 4.0f) {
  auto host = makeHost(960, 640);
  if (!host) return host;
  platform::Director* director = platform::Director::getInstance();
  director->getView()->setDesignResolutionSize(480, 320, platform::ResolutionPolicy::FixedHeight);
  director->setContentScaleFactor(contentScale);
  return host;
}

struct Rgba {
  int r, g, b, a;
};

// The pixel at (x, y) with y counted from the top, as the image stores it.
inline Rgba pixel(const platform::Image& image, int x, int y) {
  const std::uint32_t p = image.pixelAt(x, y);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 6) {
  const bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                  std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << "," << actual.g << "," << actual.b << "," << actual.a
                                       << ") want (" << expected.r << "," << expected.g << "," << expected.b << ","
                                       << expected.a << ") within " << tolerance;
}

}  // namespace vesko_test
