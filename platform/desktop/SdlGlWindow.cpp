#include "platform/desktop/SdlGlWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/desktop/GlApi.h"

namespace platform::desktop {
namespace {

void setError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// Colour 8/8/8/8 so render textures and read-back keep full precision; a stencil for clipping.
void requestContext(bool es) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  }
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::create(const WindowConfig& config, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    setError(error, std::string("SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // Let a touch screen's fingers arrive as touches only, not as a second, synthetic mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (config.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  std::unique_ptr<SdlGlWindow> self(new SdlGlWindow());
  std::string reasons;
  const char* forced = std::getenv("VESKO_GL");
  const bool desktopOnly = config.desktopGlOnly || (forced && std::string(forced) == "gl21");
  for (bool es : {true, false}) {
    if (es && desktopOnly) continue;
    requestContext(es);
    self->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                     config.height, flags);
    if (!self->window_) {
      reasons += std::string(es ? "ES window: " : "GL window: ") + SDL_GetError() + "; ";
      continue;
    }
    self->context_ = SDL_GL_CreateContext(self->window_);
    if (self->context_) {
      self->glEs_ = es;
      break;
    }
    reasons += std::string(es ? "ES 2.0 context: " : "GL 2.1 context: ") + SDL_GetError() + "; ";
    SDL_DestroyWindow(self->window_);
    self->window_ = nullptr;
  }
  if (!self->context_) {
    setError(error, reasons);
    return nullptr;
  }
  const char* missing = nullptr;
  if (!gl::load(&SDL_GL_GetProcAddress, &missing)) {
    setError(error, std::string("GL entry point missing: ") + (missing ? missing : "?"));
    return nullptr;
  }
  // Adaptive vsync first, then plain vsync; without either the loop paces itself.
  if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!config.vsync) SDL_GL_SetSwapInterval(0);
  return self;
}

SdlGlWindow::~SdlGlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

std::string SdlGlWindow::describeContext() const {
  auto text = [](GLenum e) {
    const GLubyte* s = gl::getString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

PixelSize SdlGlWindow::drawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

PixelSize SdlGlWindow::windowSize() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

void SdlGlWindow::swapBuffers() {
  SDL_GL_SwapWindow(window_);
  // A swap of a surface that is not shown (the offscreen driver's pbuffer) hands the
  // driver no frame: without a flush it keeps every frame's commands and vertex data
  // (hundreds of megabytes a minute). After a real swap there is nothing left to flush.
  gl::flush();
}

bool SdlGlWindow::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlGlWindow::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::uint32_t SdlGlWindow::windowId() const { return SDL_GetWindowID(window_); }

}  // namespace platform::desktop
