#pragma once
// Reading the game's screen description (the program's --readout file): the nodes it
// shows in drawing order, with their window rectangles, texts and states.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ShownNode {
  std::string type, name, path, text, card;
  float x = 0, y = 0, w = 0, h = 0;
  int order = 0;
  int opacity = 255;
  bool widget = false, enabled = false;
  int centreX() const { return static_cast<int>(x + w / 2); }
  int centreY() const { return static_cast<int>(y + h / 2); }
};

struct Showing {
  unsigned long sequence = 0;
  float width = 0, height = 0;
  std::vector<ShownNode> nodes;

  // The topmost (last drawn) node matching; empty when none does.
  std::optional<ShownNode> top(const std::function<bool(const ShownNode&)>& matches) const;
  std::optional<ShownNode> named(const std::string& name) const;
  // A widget that takes clicks now.
  std::optional<ShownNode> enabled(const std::string& name) const;
  bool hasType(const std::string& typeFragment) const;
  bool showsText(const std::string& text) const;
  std::vector<ShownNode> all(const std::function<bool(const ShownNode&)>& matches) const;
};

// Null until the file exists and parses.
std::optional<Showing> readShowing(const std::string& path);

}  // namespace e2e
