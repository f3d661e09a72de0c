#pragma once
// Turns SDL events into the engine's input: the left mouse button is one touch (id 0)
// while held; each SDL finger is a touch of its own; Escape, Backspace and the Android
// back key are the back key; F11 asks for fullscreen; closing the window ends the game;
// the mouse wheel scrolls what is under the pointer; an uncovered window asks to be
// drawn again.
// Positions are in window points, y down, as the view's touch entry points expect.

#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;

namespace platform::desktop {

struct HostInput {
  enum class Kind {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    BackKey,
    ToggleFullscreen,
    Quit,
    Resized,
    KeyDown,
    EnterBackground,
    EnterForeground,
    Wheel,
    Exposed
  };
  Kind kind = Kind::Quit;
  std::intptr_t touchId = 0;
  float x = 0, y = 0;  // touches: window points, y down; Resized: the new size in points
  int keyCode = 0;  // KeyDown: the SDL key code of keys that are not the back key
  float scroll = 0;  // Wheel: notches, positive away from the user (show what is above)
};

class InputTranslator {
 public:
  // The size the finger coordinates (0..1) are scaled to.
  void setWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // Nothing for events the engine does not use.
  std::optional<HostInput> translate(const SDL_Event& event);
  bool mouseDown() const { return mouseDown_; }

 private:
  int width_ = 0, height_ = 0;
  bool mouseDown_ = false;
  std::map<std::int64_t, std::intptr_t> fingers_;  // SDL finger id -> touch id
  std::intptr_t nextFinger_ = 1;  // 0 is the mouse
};

}  // namespace platform::desktop
