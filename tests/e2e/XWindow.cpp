/*
 * Finds a window by title on an X server, feeds it pointer and key input, and reads its size and
 * pixels back. connect must succeed first and find next, because the other calls use the display
 * and window they store. Callers give window pixels; moveTo turns them into root coordinates,
 * which the fake pointer events need. Input requests are flushed before the waits between them, so
 * the server acts on them while the driver sleeps.
 */
#include "tests/e2e/XWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace e2e {
namespace {

// A pause between the halves of a click, so the game sees a press and a release in
// different frames, as it would from a finger.
void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// An untitled window counts as no match. The name is memory from Xlib, so it is compared first and
// then given back with XFree.
bool titled(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool same = title == name;
  XFree(name);
  return same;
}

// Searches depth first, starting with the parent itself. The whole tree is walked because a window
// manager may wrap a client's window in a frame, which leaves it no direct child of the root. Zero
// means nothing was found.
Window search(Display* display, Window parent, const std::string& title) {
  if (titled(display, parent, title)) return parent;
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) found = search(display, children[i], title);
  if (children) XFree(children);
  return found;
}

// A request that fails (a window read while it moves) fails that call, not the driver.
int reportError(Display* display, XErrorEvent* error) {
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
  return 0;
}

}  // namespace

bool XWindow::connect(std::string& why) {
  // Replaces Xlib's default handler, which ends the process on an error, so a window that vanishes
  // during a search only makes that call fail.
  XSetErrorHandler(reportError);
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    why = "cannot open the X display (DISPLAY unset or no server)";
    return false;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    why = "the X server has no XTest extension";
    return false;
  }
  return true;
}

XWindow::~XWindow() {
  if (display_) XCloseDisplay(display_);
}

bool XWindow::find(const std::string& title, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // Searches afresh on each round, since the window may not exist yet. A time of zero or less
    // returns false without one search.
    window_ = search(display_, DefaultRootWindow(display_), title);
    if (window_ != 0) return true;
    pause(50);
  }
  return false;
}

void XWindow::moveTo(int x, int y) {
  Window child = 0;
  int rootX = 0, rootY = 0;
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XFlush(display_);
}

void XWindow::click(int x, int y) {
  moveTo(x, y);
  pause(25);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
  pause(40);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  pause(20);
}

void XWindow::drag(int fromX, int fromY, int toX, int toY) {
  moveTo(fromX, fromY);
  pause(40);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
  for (int step = 1; step <= 8; ++step) {
    pause(30);
    // Multiplying before dividing makes the last step land exactly on the target: from 0 to 100
    // the steps are 12, 25, 37 and so on up to 100.
    moveTo(fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8);
  }
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  pause(40);
}

void XWindow::press(const std::string& key) {
  const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(key.c_str()));
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XFlush(display_);
  pause(50);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XFlush(display_);
  pause(40);
}

void XWindow::resize(int width, int height) {
  // At the screen's corner, so the whole window stays on screen and can be read back.
  XMoveResizeWindow(display_, window_, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(display_);
}

bool XWindow::size(int& width, int& height) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window_, &attributes) == 0) return false;
  width = attributes.width;
  height = attributes.height;
  return true;
}

long XWindow::pixel(int x, int y) {
  XImage* image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  // Keeps the low 24 bits, so a colour is never negative and cannot be mistaken for the -1 of a
  // failed read.
  const long value = static_cast<long>(XGetPixel(image, 0, 0) & 0xffffff);
  XDestroyImage(image);
  return value;
}

bool XWindow::screenshot(const std::string& path) {
  int width = 0, height = 0;
  if (!size(width, height)) return false;
  XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (!image) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long value = XGetPixel(image, x, y);
      // Rows are packed without padding: in a window 100 wide, pixel (2, 1) starts at byte (100 +
      // 2) * 3 = 306.
      unsigned char* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      out[0] = static_cast<unsigned char>((value >> 16) & 0xff);
      out[1] = static_cast<unsigned char>((value >> 8) & 0xff);
      out[2] = static_cast<unsigned char>(value & 0xff);
    }
  }
  XDestroyImage(image);
  // The surface borrows the memory of rgb instead of copying it, so the vector must live until the
  // PNG is written.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace e2e
