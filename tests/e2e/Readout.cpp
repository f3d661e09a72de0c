/*
 * Reads the JSON description the program writes of its window and answers questions about the
 * nodes in it. readShowing builds a Showing from the file, and the single-node queries all go
 * through top, differing only in the condition they pass. Nodes are returned as copies, so they
 * stay usable after the Showing they came from has been replaced.
 */
#include "tests/e2e/Readout.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace e2e {

std::optional<ShownNode> Showing::top(const std::function<bool(const ShownNode&)>& matches) const {
  // Runs from the end of the list, so of several matching nodes the last one listed wins.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
    if (matches(*node)) return *node;
  return std::nullopt;
}

std::optional<ShownNode> Showing::named(const std::string& name) const {
  return top([&](const ShownNode& n) { return n.name == name; });
}

std::optional<ShownNode> Showing::enabled(const std::string& name) const {
  // A later node of the same name that is disabled or invisible is passed over, not taken as the
  // answer.
  return top([&](const ShownNode& n) { return n.name == name && n.widget && n.enabled && n.opacity > 0; });
}

bool Showing::hasType(const std::string& fragment) const {
  return top([&](const ShownNode& n) { return n.type.find(fragment) != std::string::npos; }).has_value();
}

bool Showing::showsText(const std::string& text) const {
  return top([&](const ShownNode& n) { return n.text.find(text) != std::string::npos; }).has_value();
}

std::vector<ShownNode> Showing::all(const std::function<bool(const ShownNode&)>& matches) const {
  std::vector<ShownNode> found;
  for (const auto& node : nodes)
    if (matches(node)) found.push_back(node);
  return found;
}

std::optional<Showing> readShowing(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, bad or half-written JSON gives a discarded value, which callers see as
  // nothing to read yet.
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.contains("screen")) return std::nullopt;
  Showing screen;
  screen.sequence = json.value("sequence", 0ul);
  const auto& shown = json["screen"];
  screen.width = shown["window"].value("w", 0.0f);
  screen.height = shown["window"].value("h", 0.0f);
  for (const auto& entry : shown["nodes"]) {
    ShownNode node;
    node.type = entry.value("type", "");
    node.name = entry.value("name", "");
    node.path = entry.value("path", "");
    node.text = entry.value("text", "");
    node.card = entry.value("card", "");
    node.x = entry.value("x", 0.0f);
    node.y = entry.value("y", 0.0f);
    node.w = entry.value("w", 0.0f);
    node.h = entry.value("h", 0.0f);
    node.order = entry.value("order", 0);
    node.opacity = entry.value("opacity", 255);
    // Having an "enabled" entry at all, even a false one, is what marks a node as a widget.
    node.widget = entry.contains("enabled");
    node.enabled = entry.value("enabled", false);
    screen.nodes.push_back(std::move(node));
  }
  return screen;
}

}  // namespace e2e
