/*
 * Answers the reader's calls from the rows a class declares in sceneBinding(). While the file is
 * read, a requested name is turned into a row and an index, and that row's function stores the
 * node or becomes the callback. Once loading ends, the required members are checked and the
 * class's own work starts. The first matching row wins.
 */
#include "uvo/loaders/ScreenBinding.h"

#include "platform/base/Ref.h"
#include "uvo/loaders/UiWidgetCallback.h"

namespace uvo {
namespace {

// The index of `name` in the row, or -1.
int indexIn(const std::string& name, const std::string& whole, const std::string& suffix, std::size_t count) {
  // A count of 0 marks a plain row: the whole name must match, the suffix is ignored and the index
  // is 0.
  if (count == 0) return name == whole ? 0 : -1;
  return numberIn(name, whole, suffix, count);
}

// The calling method passes its own name in `function`, while file and line come from the binding.
void reportMember(const SceneBinding& binding, const std::string& member, const char* what, const char* function) {
  platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "%s (%s): scene file member \"%s\" %s",
                     binding.className, platform::sourcePathForLog(binding.where.file).c_str(), member.c_str(), what);
  platform::reportAssertion(binding.where.file, function, binding.where.line);
}

std::string memberName(const MemberRow& row, std::size_t index) {
  return row.count == 0 ? row.name : row.name + std::to_string(index) + row.suffix;
}

}  // namespace

std::string sceneNameOf(std::string_view identifier) {
  std::string name;
  for (char c : identifier)
    if (c != '_') name += c;
  return name;
}

int numberIn(std::string_view name, std::string_view prefix, std::string_view suffix, std::size_t count) {
  // Leaves at least one character for the number and keeps prefix and suffix from overlapping:
  // "levelButton" has 11 characters, as many as "level" and "Button" together, and is refused.
  if (name.size() <= prefix.size() + suffix.size()) return -1;
  if (name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix) return -1;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Gives each index one spelling: "level0Button" passes, "level03Button" does not.
  if (digits.size() > 1 && digits.front() == '0') return -1;
  std::size_t value = 0;
  for (char c : digits) {
    // Testing `value` before it grows keeps a long run of digits from overflowing. With a count of
    // 8, "123" reaches 12 and stops at the 3; "9" passes the loop and is refused by the final
    // comparison.
    if (c < '0' || c > '9' || value > count) return -1;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value < count ? static_cast<int>(value) : -1;
}

bool SceneBound::isTarget(platform::Ref* target) const {
  // The cast finds the target's own SceneBound part, so the comparison holds even where the two
  // bases lie at different addresses.
  return target != nullptr && dynamic_cast<const SceneBound*>(target) == this;
}

bool SceneBound::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (!isTarget(target)) return false;
  const SceneBinding& binding = sceneBinding();
  for (const MemberRow& row : binding.members) {
    const int index = indexIn(name, row.name, row.suffix, row.count);
    if (index < 0) continue;
    if (!row.store(*this, static_cast<std::size_t>(index), node))
      reportMember(binding, name, "is of another kind", "onAssignMember");
    // A node of the wrong kind still counts as handled; the row has already set the member to
    // null.
    return true;
  }
  return false;
}

platform::MenuItemCallback SceneBound::onResolveMenuItemSelector(platform::Ref* target, const std::string& selector) {
  if (!isTarget(target)) return {};
  for (const HandlerRow& row : sceneBinding().handlers) {
    const int index = indexIn(selector, row.selector, row.suffix, row.count);
    if (index < 0) continue;
    if (row.touch) {
      detail::UiWidgetCallback::getInstance()->setActiveTouchCallback(
          [this, touched = row.touched](platform::Ref* sender, platform::ui::Widget::TouchEventType type) {
            touched(*this, sender, type);
          });
      return [](platform::Ref*) {};  // resolved, so the loader takes the pending touch handler
    }
    // The callback holds a plain `this`, so it must not be called once this object is gone.
    return [this, click = row.click, index](platform::Ref* sender) {
      click(*this, static_cast<std::size_t>(index), sender);
    };
  }
  return {};
}

void SceneBound::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  const SceneBinding& binding = sceneBinding();
  for (const MemberRow& row : binding.members) {
    if (!row.required) continue;
    // A plain row has a count of 0 but still holds one member to check.
    const std::size_t count = row.count == 0 ? 1 : row.count;
    for (std::size_t index = 0; index < count; ++index)
      if (!row.isBound(*this, index)) reportMember(binding, memberName(row, index), "is empty", "onNodeLoaded");
  }
  // Runs even after members were reported empty, so an override can meet null members.
  onSceneLoaded();
}

}  // namespace uvo
