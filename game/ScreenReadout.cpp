/*
 * Turns the running scene into one line of JSON and keeps a file holding the latest text. The
 * scheduler calls write, which has describeScreen walk the node tree with a Walk and compares the
 * result with the text it kept from last time. Only a different text gets a new sequence number
 * and goes out to the file.
 */
#include "game/ScreenReadout.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <vector>

#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/director/View.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace game {
namespace {

using platform::Node;

// The demangler allocates its result with malloc, so the pointer releases it with free. A name it
// cannot decode is returned in its raw form.
std::string typeName(const Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : mangled;
}

// Drops the qualifiers: "platform::ui::Button" becomes "Button", and a name without "::" stays
// whole.
std::string shortType(const Node& node) {
  const std::string full = typeName(node);
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

// A node's name, else the role a scene file gave it.
const std::string& label(const Node& node) { return node.getName().empty() ? node.getRole() : node.getName(); }

// Children in the order they are drawn: local z, then arrival.
std::vector<Node*> drawingOrder(const Node& node) {
  std::vector<Node*> children = node.getProtectedChildren();
  const auto& plain = node.getChildren();
  children.insert(children.end(), plain.begin(), plain.end());
  // Protected children went in first and the sort is stable, so they stay ahead of plain ones when
  // both z and arrival tie.
  std::stable_sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
  });
  return children;
}

std::string textOf(const Node& node) {
  if (auto* label = dynamic_cast<const platform::Label*>(&node)) return label->getString();
  if (auto* text = dynamic_cast<const platform::ui::Text*>(&node)) return text->getString();
  if (auto* button = dynamic_cast<const platform::ui::Button*>(&node)) return button->getTitleText();
  return {};
}

struct Walk {
  const platform::View& view;
  nlohmann::json nodes = nlohmann::json::array();
  int order = 0;

  void visit(const Node& node, const std::string& path, int depth) {
    // An invisible node ends the walk for its whole subtree. The depth limit bounds the recursion.
    if (!node.isVisible() || depth > 256) return;
    const std::string here = path + "/" + (!label(node).empty() ? label(node) : "<" + shortType(node) + ">");
    // A node that describe leaves out still adds its segment to the path, and its children are
    // visited all the same.
    describe(node, here);
    for (Node* child : drawingOrder(node)) visit(*child, here, depth + 1);
  }

  void describe(const Node& node, const std::string& path) {
    auto* widget = dynamic_cast<const platform::ui::Widget*>(&node);
    auto* card = dynamic_cast<const vesko::CardSprite*>(&node);
    const std::string text = textOf(node);
    // Returns before order is raised, so the order numbers run without gaps and equal the entries'
    // positions in nodes.
    if (!widget && !card && text.empty() && label(node).empty()) return;
    const platform::Size size = node.getContentSize();
    const platform::AffineTransform toWorld = node.getNodeToWorldTransform();
    // The box starts inside out so that the first corner sets all four sides. Each corner is
    // needed because a rotated node can have its extremes at any of them: corners at x 10, 50, 30
    // and 70 give x 10 and w 60.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (platform::Vec2 corner : {platform::Vec2{0, 0}, platform::Vec2{size.width, 0}, platform::Vec2{0, size.height},
                                  platform::Vec2{size.width, size.height}}) {
      const platform::Vec2 pixel = view.designToFrame(toWorld.apply(corner));
      left = std::min(left, pixel.x);
      right = std::max(right, pixel.x);
      top = std::min(top, pixel.y);
      bottom = std::max(bottom, pixel.y);
    }
    nlohmann::json entry{{"type", typeName(node)}, {"name", label(node)}, {"path", path},
                         {"order", order++},       {"x", left},           {"y", top},
                         {"w", right - left},      {"h", bottom - top},   {"opacity", node.getDisplayedOpacity()}};
    if (!text.empty()) entry["text"] = text;
    // What a touch would reach now: a dialog above pauses what lies beneath it.
    if (widget)
      entry["enabled"] = widget->isEnabled() && widget->isTouchEnabled() && widget->isRunning() && !widget->isPaused();
    if (card) {
      entry["card"] = card->getFrameName();
      // The node's own position, not passed through the world transform and the view as "y" is.
      entry["cardY"] = node.getPositionY();
    }
    nodes.push_back(std::move(entry));
  }
};

}  // namespace

std::string describeScreen(Node& root, const platform::View& view) {
  Walk walk{view};
  walk.visit(root, "", 0);
  const platform::Size frame = view.getFrameSize();
  const nlohmann::json screen{{"scene", typeName(root)},
                              {"window", {{"w", frame.width}, {"h", frame.height}}},
                              {"nodes", std::move(walk.nodes)}};
  // Text that is not valid UTF-8 gets replacement characters here; the library's default is to
  // throw.
  return screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ScreenReadout::ScreenReadout(std::string path) : path_(std::move(path)) {
  platform::Director::getInstance()->getScheduler()->schedule([this](float) { write(); }, this, 0.1f, false,
                                                              "screen_readout");
}

ScreenReadout::~ScreenReadout() {
  // Key and target must match those given in the constructor, or the scheduler would go on calling
  // into a destroyed object.
  platform::Director::getInstance()->getScheduler()->unschedule("screen_readout", this);
}

void ScreenReadout::write() {
  auto* director = platform::Director::getInstance();
  platform::Scene* scene = director->getRunningScene();
  if (!scene || !director->getView()) return;
  std::string shown = describeScreen(*scene, *director->getView());
  // The comparison leaves the sequence number out, since that would make every text look new.
  if (shown == last_) return;
  // The sequence tells a reader that the screen changed since it last looked.
  const std::string text = "{\"sequence\":" + std::to_string(++sequence_) + ",\"screen\":" + shown + "}\n";
  // Moved only now, because building the line above still reads shown.
  last_ = std::move(shown);
  const std::string temporary = path_ + ".part";
  if (FILE* file = std::fopen(temporary.c_str(), "w")) {
    // Buffered data may fail to reach the disk only at fclose, so both results count. After a
    // failure the previous file stays in place.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) == 0 && written) std::rename(temporary.c_str(), path_.c_str());
  }
}

}  // namespace game
