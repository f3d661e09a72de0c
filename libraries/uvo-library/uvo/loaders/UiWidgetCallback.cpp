/*
 * Keeps one callback in process-wide slots between two callers; reading a slot does not empty it,
 * so the callback stays until a setter or clear() runs.
 */
#include "uvo/loaders/UiWidgetCallback.h"

namespace uvo::detail {

UiWidgetCallback* UiWidgetCallback::getInstance() {
  static UiWidgetCallback instance;
  return &instance;
}

void UiWidgetCallback::setActiveClickCallback(ClickCallback callback) {
  click_ = std::move(callback);
  touch_ = nullptr;
}

void UiWidgetCallback::setActiveTouchCallback(TouchCallback callback) {
  touch_ = std::move(callback);
  click_ = nullptr;
}

void UiWidgetCallback::clear() {
  click_ = nullptr;
  touch_ = nullptr;
}

}  // namespace uvo::detail
