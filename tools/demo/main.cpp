// vesko-demo: a demo table in a real window — cards dealt and flying, a button, labels,
// music and sounds. Clicking a card of the bottom hand raises it; "Chia lại" deals
// again; Escape or Backspace quits; F11 toggles fullscreen.
//
//   vesko-demo [--screenshot out.png [--frames N] [--click X,Y]] [--width W --height H]
//
// With --screenshot the demo runs N frames (default 150) on a virtual 60 Hz clock,
// writes the last one as a PNG and exits; it renders with SDL's offscreen driver, so
// no display is needed. --click presses the mouse at window point
// (X, Y) twenty frames before the end, to show a card rising.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/audio/AudioEngineProtocol.h"
#include "platform/base/Log.h"
#include "Classes/ResourcePaths.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "tools/demo/DemoTable.h"

namespace {

struct Options {
  std::string screenshot;
  int frames = 150;
  int width = 960;
  int height = 640;
  int clickX = -1, clickY = -1;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--screenshot") o.screenshot = argv[i + 1];
    if (key == "--frames") o.frames = std::max(1, std::atoi(argv[i + 1]));
    if (key == "--width") o.width = std::max(320, std::atoi(argv[i + 1]));
    if (key == "--height") o.height = std::max(200, std::atoi(argv[i + 1]));
    if (key == "--click") std::sscanf(argv[i + 1], "%d,%d", &o.clickX, &o.clickY);
  }
  return o;
}

void setUpResources() {
  const char* root = std::getenv("VESKO_RESOURCES_DIR");
  vesko::useResourceFolder(root && *root ? root : VESKO_RESOURCES_DIR);
  vesko::loadSpriteSheets();
  auto& audio = platform::AudioEngine::getInstance();
  for (const char* effect : {"button_click.mp3", "card_drawn.mp3", "card_played.mp3", "card_shuffle.mp3"})
    audio.preloadEffect(effect);
  audio.preloadBackgroundMusic("background.mp3");
  audio.setBackgroundMusicVolume(0.3f);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  // Screenshots render offscreen (unless SDL_VIDEODRIVER says otherwise): no display is
  // needed, and a hidden window's pixels cannot be read back on every driver.
  if (!options.screenshot.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  platform::desktop::HostOptions host;
  host.window.title = "Vesko demo";
  host.window.width = options.width;
  host.window.height = options.height;
  host.window.hidden = !options.screenshot.empty();
  std::string error;
  auto desktop = platform::desktop::DesktopHost::create(host, &error);
  if (!desktop) {
    std::fprintf(stderr, "vesko-demo: %s\n(no display? try: xvfb-run scripts/run --demo, or --screenshot out.png)\n",
                 error.c_str());
    return 1;
  }
  platform::Director* director = platform::Director::getInstance();
  director->getView()->setDesignResolutionSize(480, 320, platform::ResolutionPolicy::FixedHeight);
  director->setContentScaleFactor(4);
  director->setAnimationInterval(1.0 / 60.0);
  std::shared_ptr<platform::VirtualClock> clock;
  if (!options.screenshot.empty()) {
    clock = std::make_shared<platform::VirtualClock>();
    director->setClock(clock);
  }
  setUpResources();
  director->runWithScene(demo::DemoTable::createScene());

  int status = 0;
  if (options.screenshot.empty()) {
    status = desktop->run();
  } else {
    for (int i = 0; i < options.frames && desktop->runFrame(); ++i) {
      clock->advance(1.0 / 60.0);
      if (i == options.frames - 20 && options.clickX >= 0) {
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = options.clickX;
        press.button.y = options.clickY;
        desktop->handleEvent(press);
        press.type = SDL_MOUSEBUTTONUP;
        desktop->handleEvent(press);
      }
    }
    if (!desktop->saveScreenshot(options.screenshot)) {
      std::fprintf(stderr, "vesko-demo: cannot write %s\n", options.screenshot.c_str());
      status = 1;
    }
    const auto& stats = director->getRenderer().getLastFrameStats();
    std::printf("vesko-demo: %zu quads in %zu draw calls; screenshot %s\n", stats.quads, stats.drawCalls,
                options.screenshot.c_str());
  }
  director->reset();
  return status;
}
