#pragma once
// The game's window on a real X server, driven the way a person drives it: pointer
// moves and clicks, key presses and window resizes go through the XTest extension and
// the window manager requests, so the game sees them exactly as it sees a person's.

#include <X11/Xlib.h>

#include <string>

namespace e2e {

class XWindow {
 public:
  // Connects to $DISPLAY; false (with a reason) when there is no server or no XTest.
  bool connect(std::string& why);
  ~XWindow();

  // Waits up to `seconds` for a top-level window titled `title` owned by any client.
  bool find(const std::string& title, double seconds);

  void click(int x, int y);
  void drag(int fromX, int fromY, int toX, int toY);
  // A key by its X name ("Escape", "F11", "BackSpace").
  void press(const std::string& key);
  void resize(int width, int height);
  // The window's size as the server has it now.
  bool size(int& width, int& height);
  // Writes what the window shows as a PNG; false when it cannot be read or written.
  bool screenshot(const std::string& path);
  // The colour at a window pixel as 0xRRGGBB, or -1.
  long pixel(int x, int y);

 private:
  void moveTo(int x, int y);
  Display* display_ = nullptr;
  Window window_ = 0;
};

}  // namespace e2e
