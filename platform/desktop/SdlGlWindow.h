#pragma once
// One SDL window with its GL context: OpenGL ES 2.0 when the driver offers it, else a
// desktop GL 2.1 context (both run the same GLSL ES 1.00 shaders). Resizable and
// high-DPI aware: the drawable can hold more pixels than the window has points.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform::desktop {

struct WindowConfig {
  std::string title = "Vesko";
  int width = 960;  // points
  int height = 640;
  bool resizable = true;
  bool highDpi = true;
  bool vsync = true;
  bool hidden = false;  // tests and screenshots render without showing a window
  // Skip OpenGL ES and ask for desktop GL 2.1 straight away (also: VESKO_GL=gl21).
  bool desktopGlOnly = false;
};

struct PixelSize {
  int width = 0, height = 0;
};

class SdlGlWindow {
 public:
  // Initialises SDL video, opens the window and context and loads the GL entry points.
  // Null with a reason in `error` when no context can be made.
  static std::unique_ptr<SdlGlWindow> create(const WindowConfig& config, std::string* error = nullptr);
  ~SdlGlWindow();
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;

  bool isGlEs() const { return glEs_; }
  std::string describeContext() const;  // "OpenGL ES 3.2 Mesa ... (llvmpipe ...)"
  PixelSize drawableSize() const;  // pixels
  PixelSize windowSize() const;  // points
  void swapBuffers();
  void toggleFullscreen();
  bool isFullscreen() const;
  SDL_Window* handle() const { return window_; }
  std::uint32_t windowId() const;
  // Takes over a context made for this window (after the old one was lost).
  void adoptContext(void* context) { context_ = context; }

 private:
  SdlGlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool glEs_ = true;
};

}  // namespace platform::desktop
