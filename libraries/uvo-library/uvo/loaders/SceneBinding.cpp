/*
 * Matches the names a scene file asks for against those a class offers. An unmatched selector
 * gives back an empty callback, so the caller can go on to its next name.
 */
#include "uvo/loaders/SceneBinding.h"

#include "uvo/loaders/UiWidgetCallback.h"

namespace uvo {

void requireMembers(std::initializer_list<RequiredMember> members, const SourcePlace& where) {
  for (const RequiredMember& member : members) {
    if (member.bound) continue;
    // Every member in the list is reported at the same place, so only this line tells which one is
    // empty.
    platform::logPrint(platform::LogPriority::Warn, platform::kLogTag, "scene file member \"%s\" is empty",
                       member.name);
    reportAt(where);
  }
}

platform::MenuItemCallback bindSelector(const std::string& requested, std::string_view selectorName,
                                        platform::MenuItemCallback callback) {
  if (requested != selectorName) return {};
  return callback;
}

platform::MenuItemCallback bindTouchSelector(const std::string& requested, std::string_view selectorName,
                                             platform::ui::Widget::TouchCallback callback) {
  if (requested != selectorName) return {};
  // The handler takes a touch phase, which a MenuItemCallback cannot carry, so it travels through
  // the shared UiWidgetCallback instead.
  detail::UiWidgetCallback::getInstance()->setActiveTouchCallback(std::move(callback));
  // Resolved, so the loader looks at the pending touch handler.
  return [](platform::Ref*) {};
}

}  // namespace uvo
