/*
 * Ties an SDL window and its GL context to the engine's global services for the lifetime of one
 * object. create() makes the window first, then the GL backends that need its context, and the
 * destructor undoes the installation. run() repeats runFrame(), which passes each queued SDL event
 * through handleEvent() and deliver() to the view, lets the director step, and presents what it
 * drew. syncFrameSize() keeps input, renderer and view agreed on the window's size.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioEngineProtocol.h"
#include "platform/base/Log.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlShaderBackend.h"
#include "platform/desktop/GlTextureBackend.h"
#include "platform/desktop/SdlFontService.h"
#include "platform/desktop/SdlImageLoader.h"
#include "platform/desktop/SdlMixerAudioEngine.h"
#include "platform/director/Director.h"
#include "platform/director/UrlLauncher.h"
#include "platform/director/View.h"
#include "platform/events/EventDispatcher.h"
#include "platform/files/FileLayer.h"
#include "platform/plugins/PlatformPlugin.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/FontService.h"

namespace platform::desktop {
namespace {

// A name the file layer cannot find comes back unchanged, so the loader still has something to
// try.
std::string resolveResource(const std::string& name) {
  const std::string path = FileLayer::getInstance().fullPathForFilename(name);
  return path.empty() ? name : path;
}

// Keys without a case still reach the view, as Other. Back has no case because it arrives as an
// input kind of its own.
KeyCode engineKey(int sdlKey) {
  switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    default: return KeyCode::Other;
  }
}

}  // namespace

std::unique_ptr<DesktopHost> DesktopHost::create(const HostOptions& options, std::string* error) {
  std::unique_ptr<DesktopHost> host(new DesktopHost());
  host->window_ = SdlGlWindow::create(options.window, error);
  // Returning here runs the destructor on a half-built host, which is why the destructor has to
  // accept a null view_.
  if (!host->window_) return nullptr;
  logPrint(LogPriority::Info, kLogTag, "desktop: %s", host->window_->describeContext().c_str());

  host->textures_ = std::make_shared<GlTextureBackend>();
  host->shaders_ = std::make_shared<GlShaderBackend>(host->window_->isGlEs());
  host->renderer_ = std::make_shared<GlRenderer>(host->textures_, host->shaders_, host->window_->isGlEs());
  host->fonts_ = std::make_shared<SdlFontService>();

  TextureCache& cache = TextureCache::getInstance();
  cache.removeAllTextures();  // headless textures belong to the headless backend
  cache.setBackend(host->textures_);
  cache.setPathResolver(resolveResource);
  ShaderCache::getInstance().setBackend(host->shaders_);
  ShaderCache::getInstance().reloadAll();  // programs cached before the window build on GL now
  setFontService(host->fonts_);
  if (options.audio) {
    AudioEngine::setInstance(std::make_unique<SdlMixerAudioEngine>(resolveResource));
    // Remembered so that the destructor removes an audio engine only if this host put one there.
    host->audioInstalled_ = true;
  }

  const PixelSize drawable = host->window_->drawableSize();
  host->view_ = View::create(Size(static_cast<float>(drawable.width), static_cast<float>(drawable.height)));
  host->view_->retain();
  // Scenes are laid out once; a resized or full-screen window shows them whole, centred.
  host->view_->setFitsDesignOnResize(true);
  Director* director = Director::getInstance();
  director->setView(host->view_);
  director->setRenderer(host->renderer_);
  host->syncFrameSize();
  host->installPlatformHooks();
  return host;
}

// What the Java side would do on a phone: open web pages in the user's browser, report
// the screen's density, close the program.
void DesktopHost::installPlatformHooks() {
  Director::getInstance()->setOpenUrlHook(launchUrlInBrowser);
  PlatformHost platformHost;
  // The lambda below keeps a bare pointer, so it may not outlive window_; the destructor swaps in
  // an empty PlatformHost before the window goes.
  SdlGlWindow* window = window_.get();
  platformHost.dipScale = [window] {
    const PixelSize points = window->windowSize();
    const PixelSize pixels = window->drawableSize();
    // Pixels per window point: 2880 pixels across 1440 points give 2.
    return points.width > 0 ? static_cast<float>(pixels.width) / static_cast<float>(points.width) : 1.0f;
  };
  platformHost.exitApplication = [] { Director::getInstance()->end(); };
  PlatformPlugin::setHost(std::move(platformHost));
  // Work queued from another thread wakes a loop that sleeps in SDL_WaitEventTimeout.
  static const Uint32 wakeEvent = SDL_RegisterEvents(1);
  // The event number is static, so it is reserved once per process and shared by later hosts. The
  // event carries no data: its arrival in the queue is what ends the wait.
  Director::getInstance()->setWakeHook([] {
    // SDL_RegisterEvents answers -1 when it has no event numbers left; the loop then wakes by its
    // timeout.
    if (wakeEvent == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = wakeEvent;
    SDL_PushEvent(&event);
  });
}

// Runs while the GL context is still alive: the body comes before the destruction of members, and
// window_, declared first, is destroyed last. Keep it ahead of the members that hold GL objects.
DesktopHost::~DesktopHost() {
  Director* director = Director::getInstance();
  director->setOpenUrlHook(nullptr);
  director->setWakeHook(nullptr);
  PlatformPlugin::setHost(PlatformHost{});
  director->setRenderer(std::make_shared<NullRenderer>());
  // Another view may have been set in the meantime, and that one stays.
  if (director->getView() == view_) director->setView(nullptr);
  if (view_) view_->release();
  // Textures and programs of this context go with it; the headless backends come back.
  TextureCache::getInstance().removeAllTextures();
  TextureCache::getInstance().setBackend(std::make_shared<HeadlessTextureBackend>());
  ShaderCache::getInstance().setBackend(std::make_shared<HeadlessShaderBackend>());
  setFontService(std::make_shared<EstimatedFontService>());
  if (audioInstalled_) AudioEngine::setInstance(nullptr);
  renderer_.reset();
}

void DesktopHost::setBackgroundHandlers(std::function<void()> enterBackground, std::function<void()> enterForeground) {
  enterBackground_ = std::move(enterBackground);
  enterForeground_ = std::move(enterForeground);
}

// Window points go to the input translator, drawable pixels to the renderer and the view.
// runFrame() calls this on every pass that is not ending, so an unchanged frame size is not set
// again.
void DesktopHost::syncFrameSize() {
  const PixelSize drawable = window_->drawableSize();
  const PixelSize points = window_->windowSize();
  input_.setWindowSize(points.width, points.height);
  renderer_->setWindowPixelSize(drawable.width, drawable.height);
  const Size frame(static_cast<float>(drawable.width), static_cast<float>(drawable.height));
  if (!(view_->getFrameSize() == frame)) view_->setFrameSize(frame);  // the view keeps its policy
}

Vec2 DesktopHost::toFramePixels(float x, float y) const {
  // Input arrives in window points; the view works in drawable pixels (high-DPI screens differ).
  const PixelSize drawable = window_->drawableSize();
  const PixelSize points = window_->windowSize();
  // A window 800 points wide with 1600 drawable pixels gives sx 2, so x = 100 becomes 200. A width
  // of zero falls back to 1 instead of dividing by zero.
  const float sx = points.width > 0 ? static_cast<float>(drawable.width) / points.width : 1.0f;
  const float sy = points.height > 0 ? static_cast<float>(drawable.height) / points.height : 1.0f;
  return {x * sx, y * sy};
}

void DesktopHost::deliver(const HostInput& in) {
  using Kind = HostInput::Kind;
  const Vec2 p = toFramePixels(in.x, in.y);
  const int id = static_cast<int>(in.touchId);
  // Input may change anything on screen (a pressed button, a dialog): draw once after it.
  Director::getInstance()->requestRedraw();
  switch (in.kind) {
    case Kind::TouchBegan: view_->handleTouchBegan(id, p.x, p.y); break;
    case Kind::TouchMoved: view_->handleTouchMoved(id, p.x, p.y); break;
    case Kind::TouchEnded: view_->handleTouchEnded(id, p.x, p.y); break;
    case Kind::TouchCancelled: view_->handleTouchCancelled(id, p.x, p.y); break;
    case Kind::BackKey:
      // This switch has no case for a key release, so down and up are sent as a pair.
      view_->handleKeyDown(KeyCode::Back);
      view_->handleKeyUp(KeyCode::Back);
      break;
    case Kind::KeyDown: {
      const KeyCode key = engineKey(in.keyCode);
      view_->handleKeyDown(key);
      view_->handleKeyUp(key);
      break;
    }
    case Kind::ToggleFullscreen:
      window_->toggleFullscreen();
      syncFrameSize();
      break;
    case Kind::Resized: syncFrameSize(); break;
    case Kind::Exposed: break;  // drawn again by the request above
    case Kind::Wheel: view_->handleMouseScroll(p.x, p.y, in.scroll); break;
    case Kind::Quit: Director::getInstance()->end(); break;
    case Kind::EnterBackground:
      // The flag lets a repeated background event call the handler only once. It is set even
      // without a handler, so the way back is still recognised.
      if (!inBackground_ && enterBackground_) enterBackground_();
      inBackground_ = true;
      break;
    case Kind::EnterForeground:
      if (inBackground_ && enterForeground_) enterForeground_();
      inBackground_ = false;
      break;
  }
}

void DesktopHost::handleEvent(const SDL_Event& event) {
  if (auto input = input_.translate(event)) deliver(*input);
}

void DesktopHost::present() {
  // After a swap the back buffer's content is undefined, so swapping without a fresh drawing could
  // show garbage.
  if (Director::getInstance()->didDrawLastFrame()) window_->swapBuffers();
}

bool DesktopHost::runFrame() {
  Director* director = Director::getInstance();
  // The wait is settled before events are read, so input acts on a scene whose time is current.
  if (director->isWaiting() && director->isAnimating()) {
    director->catchUpAfterWait();
    present();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  if (director->isEnded()) return false;
  syncFrameSize();
  if (director->isAnimating()) {
    director->mainLoop();
    present();
  }
  return !director->isEnded() || director->getRunningScene() != nullptr;
}

int DesktopHost::run() {
  Director* director = Director::getInstance();
  Uint64 next = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (runFrame()) {
    if (director->isEnded() && director->getRunningScene() == nullptr) break;
    if (!director->isAnimating()) {
      // With a null event pointer SDL leaves the event in the queue, where runFrame() polls it.
      SDL_WaitEventTimeout(nullptr, 100);  // stopped: idle until something happens
      next = SDL_GetPerformanceCounter();
      continue;
    }
    const double quiet = director->secondsUntilNextFrame();
    if (quiet > 0.0) {
      // Nothing moves and nothing changed: sleep until input, queued work or the next
      // timer (rounded up, so the timer is due when the loop wakes).
      const double ms = std::isinf(quiet) ? kLongestWaitMs : std::ceil(quiet * 1000.0);
      // 12.3 ms left waits 13, and 2.5 s is cut to 1000 ms, after which the loop simply asks
      // again. The lower bound of 1 keeps a tiny remainder from becoming a busy loop.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp(ms, 1.0, double(kLongestWaitMs))));
      // Restarting the schedule keeps the time slept from counting as lateness.
      next = SDL_GetPerformanceCounter();
      continue;
    }
    // Vsync paces frames that are drawn; frames that only step wait here, waking early
    // for input.
    next += static_cast<Uint64>(director->getAnimationInterval() * ticksPerSecond);
    // next advances by whole intervals from the previous deadline, not from now, so small delays
    // even out. At 60 frames a second and 1,000,000 ticks a second it moves 16,666 ticks a frame.
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) {
      const double ms = (next - now) * 1000.0 / ticksPerSecond;
      // Rounded down, so the wait aims to end ahead of the deadline: 5.7 ms left waits 5.
      if (ms >= 1.0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    } else if (now - next > static_cast<Uint64>(ticksPerSecond / 4)) {
      next = now;  // after a stall, do not race to catch up
    }
  }
  return 0;
}

bool DesktopHost::recreateContext() {
  SDL_Window* w = window_->handle();
  // The renderer drops its GL names before another context becomes current, since they mean
  // nothing there.
  renderer_->abandonContext();
  // Has to be read before SDL_GL_CreateContext, which makes the new context current.
  SDL_GLContext old = SDL_GL_GetCurrentContext();
  SDL_GLContext fresh = SDL_GL_CreateContext(w);
  if (!fresh) {
    logPrint(LogPriority::Error, kLogTag, "desktop: cannot make a new GL context: %s", SDL_GetError());
    return false;
  }
  if (old) SDL_GL_DeleteContext(old);
  window_->adoptContext(fresh);
  // Entry point addresses can depend on the context, so they are fetched again before the renderer
  // rebuilds with them.
  if (!gl::load(&SDL_GL_GetProcAddress)) return false;
  renderer_->recreateContext(window_->isGlEs());
  // Sent last, so listeners find the new context current and the renderer rebuilt.
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventRendererRecreated);
  return true;
}

bool DesktopHost::saveScreenshot(const std::string& path) {
  // The window's buffer after a swap holds no defined picture: draw the scene again.
  Director::getInstance()->drawScene();
  Image image;
  if (!renderer_->readPixels(nullptr, image)) return false;
  RgbaPixels pixels;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.pixels = std::move(image.rgba);
  return savePng(pixels, path);
}

}  // namespace platform::desktop
