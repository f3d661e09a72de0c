#pragma once
// The desktop host: an SDL window with a GL context, the GL renderer and texture and
// shader backends, SDL2_ttf text, SDL_mixer audio, and the loop that feeds SDL input to
// the director's view. Creating it installs all of these as the engine's backends;
// destroying it restores the headless ones.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/desktop/HostBackendProtocol.h"
#include "platform/desktop/InputTranslator.h"
#include "platform/desktop/SdlGlWindow.h"

namespace platform {
class View;
}

namespace platform::desktop {

class GlRenderer;
class GlTextureBackend;
class GlShaderBackend;
class SdlFontService;

struct HostOptions {
  WindowConfig window;
  bool audio = true;  // false: the silent null engine stays
};

class DesktopHost final : public HostBackendProtocol {
 public:
  // Null with a reason when no window or GL context can be made.
  static std::unique_ptr<DesktopHost> create(const HostOptions& options, std::string* error = nullptr);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // One pass: after a wait, the frame that lets the waited time pass; then the pending
  // input; then a frame, presented when the director drew it.
  bool runFrame() override;
  // Frames at the display's rate while something moves; otherwise it sleeps until
  // input, queued work or the next timer (see the director's redraw rule).
  int run() override;
  // How long run() sleeps at most when nothing at all is due.
  static constexpr int kLongestWaitMs = 1000;

  SdlGlWindow& window() { return *window_; }
  View& view() { return *view_; }
  GlRenderer& renderer() { return *renderer_; }
  const std::shared_ptr<GlRenderer>& sharedRenderer() const { return renderer_; }
  SdlFontService& fonts() { return *fonts_; }
  GlTextureBackend& textures() { return *textures_; }

  // Called when the application goes to the background (minimised) and comes back.
  void setBackgroundHandlers(std::function<void()> enterBackground, std::function<void()> enterForeground);
  // Makes a new GL context (as after a context loss): every texture and program is
  // rebuilt and "event_renderer_recreated" is raised.
  bool recreateContext();
  // Reads the window's last frame and writes it as a PNG.
  bool saveScreenshot(const std::string& path);
  // Feeds one SDL event as the loop would (tests drive input with it).
  void handleEvent(const SDL_Event& event);

 private:
  DesktopHost() = default;
  void syncFrameSize();
  void installPlatformHooks();
  void deliver(const HostInput& input);
  void present();
  Vec2 toFramePixels(float x, float y) const;

  std::unique_ptr<SdlGlWindow> window_;
  std::shared_ptr<GlTextureBackend> textures_;
  std::shared_ptr<GlShaderBackend> shaders_;
  std::shared_ptr<GlRenderer> renderer_;
  std::shared_ptr<SdlFontService> fonts_;
  View* view_ = nullptr;  // retained
  InputTranslator input_;
  std::function<void()> enterBackground_, enterForeground_;
  bool inBackground_ = false;
  bool audioInstalled_ = false;
};

}  // namespace platform::desktop
