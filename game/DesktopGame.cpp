#include "game/DesktopGame.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Classes/GameApplication.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "game/PhoneStandins.h"
#include "game/ScreenReadout.h"
#include "game/ScriptedSession.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/director/Director.h"
#include "platform/files/FileLayer.h"
#include "standins/ads/SimulatedAdsPlugin.h"

namespace fs = std::filesystem;

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Frames of a hidden window on a virtual clock, then the picture.
int runForScreenshot(platform::desktop::DesktopHost& host, const vesko::GameOptions& options,
                     const std::shared_ptr<platform::VirtualClock>& clock, Clock::time_point processStart,
                     const vesko::StartUpTimings& timings) {
  // Stopping at home's first frame: the splash's two seconds pass in few frames (the
  // director takes at most 0.25 s a frame), so what is measured is the work, not the wait.
  const double step = options.frames == 0 ? 0.25 : 1.0 / 60.0;
  int frame = 0;
  bool homeSeen = false;
  double homeMs = 0;
  for (; frame < 100000 && host.runFrame(); ++frame) {
    clock->advance(step);
    if (!homeSeen && vesko::HomeScene::isShowing()) {
      homeSeen = true;
      homeMs = millisecondsSince(processStart);
      if (options.frames == 0) break;
    }
    if (options.frames > 0 && frame + 1 >= options.frames) break;
  }
  if (!host.saveScreenshot(options.screenshot)) {
    std::fprintf(stderr, "vesko: cannot write %s\n", options.screenshot.c_str());
    return 1;
  }
  std::printf(
      "vesko: start-up %.1f ms (preferences %.1f, services %.1f, sounds %.1f, string tables %.1f, sheets %.1f, "
      "launch scene %.1f); home scene first drawn %s%.1f ms after process start; %d frames; %s\n",
      timings.total, timings.preferences, timings.services, timings.sounds, timings.languages, timings.sheets,
      timings.launchScene, homeSeen ? "" : "(not reached) ", homeMs, frame + 1, options.screenshot.c_str());
  return 0;
}

// Real time, `speed` times faster: a driver plays a whole session in less wall time
// while every timer, animation and hold-back keeps its proportions.
class FasterClock : public platform::ClockProtocol {
 public:
  explicit FasterClock(int speed) : speed_(speed) {}
  double now() override { return real_.now() * speed_; }

 private:
  platform::SteadyClock real_;
  int speed_;
};
// A session played by the program itself, hidden, on a virtual clock of 30 frames a
// second (`speed` times the game time per frame) that runs as fast as the frames do.
int runAutoplay(platform::desktop::DesktopHost& host, int games, int speed,
                const std::shared_ptr<platform::VirtualClock>& clock) {
  ScriptedSession session(games);
  const double step = speed / 30.0;
  while (host.runFrame()) {
    clock->advance(step);
    if (session.step()) return 0;
    // The opponents think in real time: leave them the processor between frames.
    SDL_Delay(2);
  }
  std::fprintf(stderr, "vesko: the program ended before the session did\n");
  return 1;
}

// The window's own loop, with a picture of it every two seconds.
int runRecording(platform::desktop::DesktopHost& host, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  int shot = 0;
  Clock::time_point next = Clock::now();
  while (host.runFrame()) {
    if (Clock::now() >= next) {
      char name[32];
      std::snprintf(name, sizeof name, "frame-%04d.png", shot++);
      host.saveScreenshot((fs::path(folder) / name).string());
      next += std::chrono::seconds(2);
    }
    SDL_Delay(15);
  }
  return 0;
}

// The leak check runs at exit, after SDL has unloaded the GL driver: what the driver
// keeps for the process would be reported from modules it can no longer name. Pinned,
// they stay mapped, so the sanitizer tree's suppressions can name the driver's own.
void keepLoadedModulesMapped() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::string(value) != "0";
}

}  // namespace

std::string findResourceRoot(const char* argv0) {
  if (const char* root = std::getenv("VESKO_RESOURCES_DIR"); root && *root) return root;
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) executable = fs::absolute(argv0, error);
  const fs::path installed = executable.parent_path() / ".." / "share" / "vesko" / "resources";
  if (fs::is_directory(installed, error)) return fs::weakly_canonical(installed, error).string();
  return VESKO_BUILT_RESOURCES_DIR;
}

int runDesktopGame(const vesko::GameOptions& options, const std::string& resourceRoot) {
  const Clock::time_point processStart = Clock::now();
  if (!fs::is_directory(resourceRoot)) {
    std::fprintf(stderr, "vesko: no resources at %s (build them: scripts/build release vesko)\n", resourceRoot.c_str());
    return 1;
  }
  platform::FileLayer::getInstance().setResourceRoot(resourceRoot);

  const bool screenshot = !options.screenshot.empty();
  const bool autoplay = options.autoplay >= 0;
  platform::desktop::HostOptions hostOptions;
  hostOptions.window.title = "Vesko";
  hostOptions.window.width = 960;
  hostOptions.window.height = 640;
  hostOptions.window.hidden = screenshot || autoplay;
  hostOptions.audio = true;  // without a device the host keeps the silent engine
  std::string error;
  auto host = platform::desktop::DesktopHost::create(hostOptions, &error);
  if (!host) {
    std::fprintf(stderr,
                 "vesko: cannot open a window: %s (no display? run it under xvfb-run, or with "
                 "SDL_VIDEODRIVER=offscreen)\n",
                 error.c_str());
    return 1;
  }
  std::shared_ptr<platform::VirtualClock> clock;
  if (screenshot || autoplay) {
    clock = std::make_shared<platform::VirtualClock>();
    platform::Director::getInstance()->setClock(clock);
  } else if (options.speed > 1) {
    platform::Director::getInstance()->setClock(std::make_shared<FasterClock>(options.speed));
  }

  if (autoplay && !isSet("VESKO_AUTOPLAY_AD_OVERLAYS")) {
    // An ad overlay stops counting down while a dialog is open (the continue button's
    // waiting dialog), which stalls a scripted session: until that is mended its ads are
    // answered at once, as watched, without an overlay. VESKO_AUTOPLAY_AD_OVERLAYS=1
    // shows them as to a person.
    standins::SimulatedAdsPlugin::setDefaultSimulation(
        standins::AdSimulation::instant(standins::AdSimulation::Outcome::Watched));
  }

  int status = 0;
  {
    installPhoneStandins();  // the networks, their overlay and the Java side, before start-up asks them
    vesko::GameApplication application;
    application.setRunOptions(options);
    host->setBackgroundHandlers([&application] { application.applicationDidEnterBackground(); },
                                [&application] { application.applicationWillEnterForeground(); });
    if (!application.applicationDidFinishLaunching()) {
      // One line on stderr and, in a window a person sees, the same line in a message box.
      const std::string& why = application.getStartUpError();
      std::fprintf(stderr, "vesko: %s\n", why.c_str());
      if (!hostOptions.window.hidden) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vesko", why.c_str(), nullptr);
      status = 1;
    }
    std::unique_ptr<ScreenReadout> readout;
    if (status == 0) {
      if (!options.readout.empty()) readout = std::make_unique<ScreenReadout>(options.readout);
      if (screenshot)
        status = runForScreenshot(*host, options, clock, processStart, application.getStartUpTimings());
      else if (autoplay)
        status = runAutoplay(*host, options.autoplay, options.speed, clock);
      else if (!options.record.empty())
        status = runRecording(*host, options.record);
      else
        status = host->run();
    }
    readout.reset();
    keepLoadedModulesMapped();
    host->setBackgroundHandlers({}, {});
    platform::Director::getInstance()->reset();
  }
  return status;
}

}  // namespace game
