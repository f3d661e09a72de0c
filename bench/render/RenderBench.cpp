// Frame costs on the desktop renderer (a real GL context; offscreen without a display).
//
// BM_CardTableFrame: one director frame (scheduler, visit, sort and batch, GL submit)
// of 300 card sprites from one sheet. Goal: at most 0.5 ms CPU and at most 3 draw calls.
// On a machine without a GPU the context is Mesa's llvmpipe, whose triangle setup and
// binning run inside the draw call on the calling thread: costs a hardware driver leaves
// to the GPU. The benchmark therefore turns on Mesa's GL thread (mesa_glthread, unless
// the environment says otherwise), which moves that work off the game's thread as a GPU
// would; BM_CardTableFrameWithoutGl shows the scene's own share alone.
// BM_UnchangedLabelFrame: frames of a scene whose label does not change; goal: no
// rasterisation after the first frame (counter "rasterised" stays 0).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "Classes/ResourcePaths.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlFontService.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace {

using namespace platform;

desktop::DesktopHost* host() {
  static std::unique_ptr<desktop::DesktopHost> instance = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("mesa_glthread", "true", 0);
    desktop::HostOptions options;
    options.window.hidden = true;
    options.window.vsync = false;
    options.audio = false;
    auto h = desktop::DesktopHost::create(options);
    if (h) {
      Director::getInstance()->getView()->setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
      Director::getInstance()->setContentScaleFactor(4);
      vesko::useResourceFolder(VESKO_RESOURCES_DIR);
      vesko::loadSpriteSheets();
    }
    return h;
  }();
  return instance.get();
}

const char* const kCodes[7] = {"C", "M", "P", "X", "T", "Si", "S"};

Scene* cardTable() {
  Scene* scene = Scene::create();
  seedRandomEngine(7);
  for (int i = 0; i < 300; ++i) {
    const std::string frame =
        std::string(i % 2 ? "classic-card-" : "normal-card-") + kCodes[i % 7] + "-" + std::to_string(i % 4) + "-en.png";
    Sprite* card = Sprite::createWithSpriteFrameName(frame);
    card->setScale(0.5f);
    card->setRotation(randomFloat(-30, 30));
    card->setPosition(randomFloat(20, 460), randomFloat(20, 300));
    scene->addChild(card, i);
  }
  return scene;
}

// The director over the GL host; null, with the benchmark skipped, without a GL context.
Director* glDirector(benchmark::State& state) {
  if (!host()) {
    state.SkipWithError("no GL context");
    return nullptr;
  }
  return Director::getInstance();
}

// One frame. The driver finishes drawing outside the measured time, as presenting a
// frame would: only building and submitting the frame is timed.
void glFrame(benchmark::State& state, Director* director) {
  director->mainLoopStep(1.0f / 60);
  state.PauseTiming();
  desktop::gl::finish();
  state.ResumeTiming();
}

void BM_CardTableFrame(benchmark::State& state) {
  Director* director = glDirector(state);
  if (director == nullptr) return;
  director->runWithScene(cardTable());
  director->mainLoopStep(1.0f / 60);
  for (auto _ : state) {
    glFrame(state, director);
  }
  const auto& stats = director->getRenderer().getLastFrameStats();
  state.counters["drawCalls"] = static_cast<double>(stats.drawCalls);
  state.counters["quads"] = static_cast<double>(stats.quads);
  director->reset();
}
BENCHMARK(BM_CardTableFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn by the null renderer: the scene's share of the cost (visit,
// quads, sorting, batching) without the GL driver's.
void BM_CardTableFrameWithoutGl(benchmark::State& state) {
  Director* director = glDirector(state);
  if (director == nullptr) return;
  director->setRenderer(std::make_shared<NullRenderer>());
  director->runWithScene(cardTable());
  director->mainLoopStep(1.0f / 60);
  for (auto _ : state) director->mainLoopStep(1.0f / 60);
  state.counters["drawCalls"] = static_cast<double>(director->getRenderer().getLastFrameStats().drawCalls);
  director->reset();
  director->setRenderer(host()->sharedRenderer());
}
BENCHMARK(BM_CardTableFrameWithoutGl)->Unit(benchmark::kMillisecond);

// A scene of one 14-point label in the middle, outlined or not, run by `director`.
Label* runLabelScene(Director* director, const std::string& text, bool outlined) {
  Scene* scene = Scene::create();
  Label* label = Label::createWithTTF(text, "DejaVuSans.ttf", 14);
  label->setPosition(240, 160);
  if (outlined) label->enableOutline(Color4B::BLACK, 1);
  scene->addChild(label);
  director->runWithScene(scene);
  return label;
}

void BM_UnchangedLabelFrame(benchmark::State& state) {
  Director* director = glDirector(state);
  if (director == nullptr) return;
  Label* label = runLabelScene(director, "Tiền thưởng hằng ngày: 12.500", true);
  director->mainLoopStep(1.0f / 60);
  const std::size_t before = label->getRasterizationCount();
  const long drawnBefore = host()->fonts().rasterisedCount();
  for (auto _ : state) {
    glFrame(state, director);
  }
  state.counters["rasterised"] = static_cast<double>(label->getRasterizationCount() - before);
  state.counters["ttfDraws"] = static_cast<double>(host()->fonts().rasterisedCount() - drawnBefore);
  director->reset();
}
BENCHMARK(BM_UnchangedLabelFrame)->Unit(benchmark::kMillisecond);

void BM_ChangingLabelFrame(benchmark::State& state) {
  Director* director = glDirector(state);
  if (director == nullptr) return;
  Label* label = runLabelScene(director, "0", false);
  int n = 0;
  for (auto _ : state) {
    label->setString("Tiền: " + std::to_string(++n));
    glFrame(state, director);
  }
  director->reset();
}
BENCHMARK(BM_ChangingLabelFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
