// The frames of the game while a simulated advertisement animates (its countdown text
// and progress bar), in the program as it ships: the desktop host on a real GL context
// (SDL's offscreen driver, Mesa's GL thread as in bench_render), the application
// started to home, and home's free-chip video shown above the waiting spinner.
//   BM_AdOverlayFrame: one frame (director step, visit, GL submit) per iteration, 30 s
//   of 60 Hz frames on a virtual clock. Counters: longest frame and 99th percentile,
//   wall time and main-thread CPU time (goal: longest <= 8 ms).
// Set VESKO_DATA_DIR to a temporary folder: the run writes its settings there.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Classes/GameApplication.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/director/Director.h"
#include "platform/files/FileLayer.h"
#include "platform/scene/Scene.h"
#include "game/PhoneStandins.h"
#include "standins/ads/AdOverlay.h"
#include "standins/ads/SimulatedAdsPlugin.h"

namespace {

double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

standins::AdOverlay* shownOverlay() {
  platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
  if (scene == nullptr) return nullptr;
  for (platform::Node* child : scene->getChildren())
    if (auto* overlay = dynamic_cast<standins::AdOverlay*>(child)) return overlay;
  return nullptr;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

void BM_AdOverlayFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("mesa_glthread", "true", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::FileLayer::getInstance().setResourceRoot(VESKO_RESOURCES_DIR);
  platform::desktop::HostOptions options;
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.width = 960;
  options.window.height = 640;
  options.audio = false;
  auto host = platform::desktop::DesktopHost::create(options);
  if (!host) {
    state.SkipWithError("no GL context");
    return;
  }
  auto clock = std::make_shared<platform::VirtualClock>();
  platform::Director::getInstance()->setClock(clock);
  // A video long enough to animate through the whole measurement; loads at once.
  standins::AdSimulation simulation = standins::AdSimulation::instant(standins::AdSimulation::Outcome::AskUser);
  simulation.rewardedCountdownSeconds = 60;
  standins::SimulatedAdsPlugin::setDefaultSimulation(simulation);
  {
    vesko::GameApplication application;
    game::installPhoneStandins();
    application.applicationDidFinishLaunching();
    for (int frame = 0; frame < 2000 && !vesko::HomeScene::isShowing(); ++frame) {
      host->runFrame();
      clock->advance(1.0 / 60);
    }
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    auto* home = scene ? dynamic_cast<vesko::HomeScene*>(scene->getChildByName(vesko::HomeScene::kNodeName)) : nullptr;
    if (home == nullptr) {
      state.SkipWithError("home was not reached");
      return;
    }
    for (int frame = 0; frame < 30; ++frame) {  // the daily reward's prompt settles
      host->runFrame();
      clock->advance(1.0 / 60);
    }
    home->onFreeChipButtonPressed();
    if (shownOverlay() == nullptr) {
      state.SkipWithError("no advertisement shown");
      return;
    }
    std::vector<double> wall, cpu;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = threadCpuMs();
      host->runFrame();
      cpu.push_back(threadCpuMs() - cpuStart);
      wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      clock->advance(1.0 / 60);
    }
    state.counters["longest_wall_ms"] = *std::max_element(wall.begin(), wall.end());
    state.counters["p99_wall_ms"] = percentile(wall, 0.99);
    state.counters["longest_cpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["p99_cpu_ms"] = percentile(cpu, 0.99);
    state.counters["cpu_frames_over_8ms"] =
        double(std::count_if(cpu.begin(), cpu.end(), [](double ms) { return ms > 8; }));
    if (std::getenv("VESKO_BENCH_FRAMES")) {
      for (std::size_t i = 0; i < cpu.size(); ++i)
        if (cpu[i] > 2) std::fprintf(stderr, "frame %zu: cpu %.2f ms wall %.2f ms\n", i, cpu[i], wall[i]);
    }
    state.counters["still_animating"] = shownOverlay() && !shownOverlay()->getCountdown().isOver() ? 1 : 0;
    platform::Director::getInstance()->reset();
  }
  standins::SimulatedAdsPlugin::setDefaultSimulation(standins::AdSimulation{});
}
BENCHMARK(BM_AdOverlayFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
