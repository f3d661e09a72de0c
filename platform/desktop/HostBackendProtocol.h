#pragma once
// What a platform host offers the game: one frame per call, because phones and
// browsers own their main loops (a browser build calls runFrame() from its animation
// callback); run() is the desktop's own loop around it.

namespace platform::desktop {

class HostBackendProtocol {
 public:
  virtual ~HostBackendProtocol() = default;
  // Delivers pending input, steps the director by one frame and presents it. False
  // once the director has ended (the window was closed or the game quit).
  virtual bool runFrame() = 0;
  // Runs frames at the director's animation interval until the director ends; the exit code.
  virtual int run() = 0;
};

}  // namespace platform::desktop
