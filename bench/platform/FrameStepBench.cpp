// One headless frame of a scene of 300 sprites, each running its own action: the
// director's whole step (queue, actions, updates, timers, drawing into the null
// renderer with batching, autorelease pool). Every frame of it is drawn (everything
// moves). The quiet variant stops the actions: its frames are stepped and walked but
// not drawn, what a table waiting for the person costs per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Platform.h"

namespace {

using namespace platform;

void buildScene(int count, bool moving = true) {
  Director* director = Director::getInstance();
  director->reset();
  director->setRenderer(std::make_shared<NullRenderer>());
  Scene* scene = Scene::create();
  // One picture for all, as cards come from one sheet.
  Image image;
  image.width = image.height = 64;
  image.rgba.assign(64 * 64 * 4, 255);
  Texture2D* sheet = TextureCache::getInstance().addImage(image, "bench-sheet");
  for (int i = 0; i < count; ++i) {
    Sprite* sprite = Sprite::createWithTexture(sheet, Rect(0, 0, 32, 48));
    sprite->setPosition(static_cast<float>(i % 30) * 16.0f, static_cast<float>(i / 30) * 32.0f);
    // A mix of the actions the table runs: moves, turns, scaling, fades.
    ActionInterval* action = nullptr;
    switch (i % 4) {
      case 0: action = Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})}); break;
      case 1: action = RotateBy::create(1.0f, 90.0f); break;
      case 2: action = Sequence::create({ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f)}); break;
      default: action = Sequence::create({FadeTo::create(0.5f, 128), FadeTo::create(0.5f, 255)}); break;
    }
    if (moving) sprite->runAction(RepeatForever::create(action));
    scene->addChild(sprite);
  }
  director->runWithScene(scene);
  director->mainLoopStep(0.0f);
}

void BM_HeadlessFrameStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  buildScene(count);
  Director* director = Director::getInstance();
  for (auto _ : state) director->mainLoopStep(1.0f / 60.0f);
  const RenderStats& stats = director->getRenderer().getLastFrameStats();
  state.counters["quads"] = static_cast<double>(stats.quads);
  state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
  director->reset();
  TextureCache::getInstance().removeAllTextures();
}
BENCHMARK(BM_HeadlessFrameStep)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_QuietFrameStep(benchmark::State& state) {
  buildScene(static_cast<int>(state.range(0)), false);
  Director* director = Director::getInstance();
  director->mainLoopStep(1.0f / 60);
  const auto drawn = director->getDrawnFrames();
  for (auto _ : state) director->mainLoopStep(1.0f / 60);
  state.counters["drawn"] = static_cast<double>(director->getDrawnFrames() - drawn);
  director->reset();
  TextureCache::getInstance().removeAllTextures();
}
BENCHMARK(BM_QuietFrameStep)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
