#pragma once
// What the window shows, written as JSON for a program that drives the game from the
// outside (the end-to-end test clicks the real window and needs to know where things
// are). Every tenth of a second of game time the running scene is walked in drawing
// order and, when the description changed, written to the file by rename, so a reader
// never sees half a file.
//
// A node is described when it and all its ancestors are visible and it is a widget, a
// text with letters, a card, or a named node. Its path joins the names from the scene
// down, an unnamed node standing as <Type>. Rectangles are window pixels with the
// origin at the top-left corner, the way a pointer reports them; a widget is "enabled"
// when a touch would reach it now (enabled, running and not paused by a dialog above).

#include <string>

namespace platform {
class Node;
class View;
}  // namespace platform

namespace game {

// The JSON text for `root` as `view` shows it.
std::string describeScreen(platform::Node& root, const platform::View& view);

class ScreenReadout {
 public:
  explicit ScreenReadout(std::string path);
  ~ScreenReadout();
  ScreenReadout(const ScreenReadout&) = delete;
  ScreenReadout& operator=(const ScreenReadout&) = delete;

  // Describes the running scene now and writes it when it changed.
  void write();

 private:
  std::string path_;
  std::string last_;
  unsigned long sequence_ = 0;
};

}  // namespace game
