// vesko: the card game in a window. `vesko --help` lists the flags.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Classes/GameOptions.h"
#include "game/DesktopGame.h"
#include "platform/files/BuildSettings.h"

namespace {

// Tells whether a window can be opened, going by the environment alone. A variable that is set but
// empty counts as unset.
bool hasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;  // the caller chose a driver (offscreen, x11, ...)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const vesko::GameOptions options = vesko::parseGameOptions(argc, argv);
  switch (options.action) {
    // Help and version go to stdout and exit with 0. Bad options print the usage to stderr and
    // exit with 2, which a script can tell from the 1 for a missing display.
    case vesko::GameOptions::Action::Help: std::fputs(vesko::gameUsage("vesko").c_str(), stdout); return 0;
    case vesko::GameOptions::Action::Version:
      std::printf("vesko %s (version code %s)\n", platform::build::versionName().c_str(),
                  platform::build::versionCode().c_str());
      return 0;
    case vesko::GameOptions::Action::Error:
      std::fprintf(stderr, "vesko: %s\n%s", options.error.c_str(), vesko::gameUsage("vesko").c_str());
      return 2;
    case vesko::GameOptions::Action::Play: break;
  }
  // Screenshots and scripted sessions render offscreen: no display is needed.
  if (!options.screenshot.empty() || options.autoplay >= 0) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Must come after the offscreen driver is set, since hasDisplay accepts any named driver. The 0
  // passed to setenv keeps a driver the caller has already chosen.
  if (!hasDisplay()) {
    std::fputs(
        "vesko: no display (DISPLAY is unset); run under xvfb-run -a scripts/run or set SDL_VIDEODRIVER=offscreen\n",
        stderr);
    return 1;
  }
  return game::runDesktopGame(options, game::findResourceRoot(argv[0]));
}
