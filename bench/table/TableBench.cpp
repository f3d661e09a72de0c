// Main-thread costs of the game table.
//
// BM_DealFrame/headless and BM_DealFrame/gl: the frames of the deal while its 85 cards
// fly (director frame: the pump, actions, visit and drawing), per frame. Goals: at most
// 0.5 ms headless and 1 ms on the GL backend (Mesa's GL thread on, as in bench_render,
// so the software rasteriser's work leaves the game's thread as a GPU's would).
// BM_WholeGameLongestFrame: a whole game at difficulty 0 played by the scripted person,
// the computer seats searching on their own threads; counters give the longest frame
// and the 99th percentile. Goal: longest frame at most 8 ms.
// BM_ResultPanelLongestFrame: on the GL backend, a finished game resumed the way a saved
// one is; the frames from the scene's first step while the result panel is built, laid
// out and fades in (1 s): the longest of the animating frames (goal at most 8 ms), and
// apart from them the first frame, which reads the saved game and builds the panel.
// BM_DealtTableBatches/gl:0|1/en:0|1: the dealt table at rest in Vietnamese and in
// English, headless and on the GL backend: draw calls of one frame and how many
// textures its cards come from (goal: one, so the cards of a table batch together).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "engine/core/ControllerManager.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/director/Director.h"
#include "platform/director/View.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "game/ScriptedUser.h"
#include "tests/table/TableFixture.h"
#include "tests/support/Stage.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

std::unique_ptr<desktop::DesktopHost>& glHost() {
  static std::unique_ptr<desktop::DesktopHost> host;
  return host;
}

void useHeadless() { vesko_test::buildStage(4.0f); }

bool useGl() {
  if (!glHost()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("mesa_glthread", "true", 0);
    desktop::HostOptions options;
    options.window.width = 960;
    options.window.height = 640;
    options.window.hidden = true;
    options.window.vsync = false;
    options.audio = false;
    glHost() = desktop::DesktopHost::create(options);
    if (!glHost()) return false;
  }
  Director::getInstance()->getView()->setDesignResolutionSize(480, 320, ResolutionPolicy::FixedHeight);
  Director::getInstance()->setContentScaleFactor(4);
  return true;
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

vesko::GameScene* openTable() {
  vesko_test::useTableResources();
  vesko::table::dealSeedSource() = [seed = std::uint64_t{11}]() mutable -> std::optional<std::uint64_t> {
    return seed++;
  };
  vesko::table::setDifficulty(0);
  Scene* scene = vesko::GameScene::createScene(false);
  auto* table = dynamic_cast<vesko::GameScene*>(scene->getChildren().front());
  vesko_test::runScene(scene);
  return table;
}

void closeTable() {
  Director::getInstance()->reset();
  engine::core::ControllerManager::getInstance().resetController();
}

// The backend the benchmark's first argument names (1: GL); false when it is missing.
bool useBackendOf(benchmark::State& state) {
  if (state.range(0) != 1) {
    useHeadless();
    return true;
  }
  if (useGl()) return true;
  state.SkipWithError("no GL context");
  return false;
}

void BM_DealFrame(benchmark::State& state) {
  const bool gl = state.range(0) == 1;
  vesko_test::MemorySettings settings;
  if (!useBackendOf(state)) return;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    openTable();
    state.ResumeTiming();
    // 85 cards leave 35 ms apart and fly 0.45 s: about 3.4 s of frames.
    vesko_test::steps(200);
    frames += 200;
    state.PauseTiming();
    closeTable();
    if (!gl) useHeadless();
    state.ResumeTiming();
  }
  // Seconds per frame, shown in the counter as a rate's inverse.
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WholeGameLongestFrame(benchmark::State& state) {
  vesko_test::MemorySettings settings;
  useHeadless();
  for (auto _ : state) {
    vesko::GameScene* scene = openTable();
    auto* user = dynamic_cast<vesko::UserPlayer*>(scene->getTable()->getPlayer(0));
    game::ScriptedUser person([](Vec2 p) { vesko_test::tap(p); });
    std::vector<double> frames, cpu;
    frames.reserve(200000);
    cpu.reserve(200000);
    while (!scene->getContinueButton()->isVisible() && !scene->getGameOverButton()->isVisible() &&
           frames.size() < 400000) {
      person.act(user);
      const auto start = Clock::now();
      const double cpuStart = threadCpuMs();
      Director::getInstance()->mainLoopStep(1.0f / 60);
      cpu.push_back(threadCpuMs() - cpuStart);
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (std::getenv("VESKO_BENCH_DETAIL")) {
      std::vector<std::size_t> idx(frames.size());
      for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
      std::partial_sort(idx.begin(), idx.begin() + 5, idx.end(),
                        [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
      for (int i = 0; i < 5; ++i) std::fprintf(stderr, "frame %zu: %.3f ms\n", idx[i], frames[idx[i]]);
    }
    std::sort(frames.begin(), frames.end());
    std::sort(cpu.begin(), cpu.end());
    // Wall time includes the main thread waiting for a core on a busy machine; the
    // thread's own CPU time is the work the frame asked of it.
    state.counters["longest_cpu_ms"] = cpu.back();
    state.counters["longest_ms"] = frames.back();
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frames"] = static_cast<double>(frames.size());
    closeTable();
    useHeadless();
  }
}

void BM_ResultPanelLongestFrame(benchmark::State& state) {
  vesko_test::MemorySettings settings;
  if (!useGl()) {
    state.SkipWithError("no GL context");
    return;
  }
  vesko_test::useTableResources();
  // A computer seat's win with captured combinations: the panel lays out the whole hand.
  engine::vesko::State finished;
  for (std::uint64_t seed = 1; seed < 5000; ++seed) {
    finished = engine::vesko::StateBuilder(seed).build();
    engine::vesko::seedRandomActionGenerator(seed);
    finished.checkDealtInstantWins();
    while (!finished.isOver()) finished.applyRandomAction();
    if (finished.getPlayerState(2).getRanking() == engine::vesko::PlayerRanking::Win &&
        finished.getPlayerState(2).getVeskoCollection().size() >= 2)
      break;
  }
  vesko::LanguageSwitcher::getInstance()->initialize();
  // The first frame loads the saved game and builds the panel; the rest animate it.
  double longest = 0, longestCpu = 0, firstFrame = 0;
  for (auto _ : state) {
    vesko::table::saveGame(finished);
    Scene* scene = vesko::GameScene::createScene(true);
    Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60; ++i) {
      const auto start = Clock::now();
      const double cpuStart = threadCpuMs();
      Director::getInstance()->mainLoopStep(i == 0 ? 0 : 1.0f / 60);
      const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (i == 0) {
        firstFrame = std::max(firstFrame, threadCpuMs() - cpuStart);
        continue;
      }
      longestCpu = std::max(longestCpu, threadCpuMs() - cpuStart);
      longest = std::max(longest, wall);
    }
    state.PauseTiming();
    closeTable();
    useGl();
    state.ResumeTiming();
  }
  state.counters["longest_ms"] = longest;
  state.counters["longest_cpu_ms"] = longestCpu;
  state.counters["first_frame_cpu_ms"] = firstFrame;
}

// The textures the shown cards (and their highlights) draw from.
void collectCardTextures(const Node* node, std::set<const Texture2D*>& textures, std::size_t& cards) {
  if (!node->isVisible()) return;
  if (dynamic_cast<const vesko::CardSprite*>(node) != nullptr) {
    ++cards;
    textures.insert(static_cast<const Sprite*>(node)->getTexture());
    for (const Node* child : node->getChildren())
      if (child->isVisible())
        if (const auto* glow = dynamic_cast<const Sprite*>(child)) textures.insert(glow->getTexture());
  }
  for (const Node* child : node->getChildren()) collectCardTextures(child, textures, cards);
}

void BM_DealtTableBatches(benchmark::State& state) {
  const bool gl = state.range(0) == 1;
  vesko_test::MemorySettings settings;
  if (!useBackendOf(state)) return;
  vesko_test::useTableResources();
  uvo::set<uvo::setting::CurrentLanguage>(state.range(1) == 1 ? uvo::Language::English : uvo::Language::Vietnamese);
  std::size_t drawCalls = 0, quads = 0, cardTextures = 0, cards = 0;
  for (auto _ : state) {
    openTable();
    for (int i = 0; i < 300; ++i) Director::getInstance()->mainLoopStep(1.0f / 60);
    drawCalls = Director::getInstance()->getRenderer().getLastFrameStats().drawCalls;
    quads = Director::getInstance()->getRenderer().getLastFrameStats().quads;
    std::set<const Texture2D*> textures;
    cards = 0;
    collectCardTextures(Director::getInstance()->getRunningScene(), textures, cards);
    cardTextures = textures.size();
    state.PauseTiming();
    closeTable();
    if (gl) {
      useGl();
    } else {
      useHeadless();
    }
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["quads"] = static_cast<double>(quads);
  state.counters["card_textures"] = static_cast<double>(cardTextures);
  state.counters["cards"] = static_cast<double>(cards);
}

}  // namespace

// The headless rows first: a GL run leaves textures of its own behind.
BENCHMARK(BM_DealtTableBatches)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->ArgNames({"gl", "en"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_ResultPanelLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DealFrame)->Arg(0)->ArgName("gl")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DealFrame)->Arg(1)->ArgName("gl")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WholeGameLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
