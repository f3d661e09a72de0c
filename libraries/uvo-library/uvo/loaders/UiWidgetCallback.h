#pragma once
// The callback a selector resolution leaves for the widget loader that reads the same
// "block" property right after it: the reader resolves a selector and then hands the
// property to the loader, so one pending callback at a time is enough. Setting one
// kind clears the other. Main thread only.

#include <functional>

#include "platform/ui/Widget.h"

namespace uvo::detail {

class UiWidgetCallback {
 public:
  using ClickCallback = platform::ui::Widget::ClickCallback;
  using TouchCallback = platform::ui::Widget::TouchCallback;

  static UiWidgetCallback* getInstance();

  void setActiveClickCallback(ClickCallback callback);
  void setActiveTouchCallback(TouchCallback callback);
  const ClickCallback& getActiveClickCallback() const { return click_; }
  const TouchCallback& getActiveTouchCallback() const { return touch_; }
  void clear();

 private:
  UiWidgetCallback() = default;
  ClickCallback click_;
  TouchCallback touch_;
};

}  // namespace uvo::detail
