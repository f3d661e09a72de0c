#pragma once
// Making a dialog: `initialise(dialog)` runs on the new object (false: no dialog), then
// a dialog that is a back-button listener listens for the key on itself.

#include <type_traits>

#include "platform/base/Ref.h"
#include "uvo/dialog/BackButtonListener.h"

namespace uvo::dialog {

template <class T, class Initialise>
T* createDialogWith(Initialise initialise) {
  return platform::createInitialisedBy<T>([&](T& dialog) {
    if (!initialise(dialog)) return false;
    if constexpr (std::is_base_of_v<BackButtonListenerBase, T>) dialog.registerBackButtonListener();
    return true;
  });
}

template <class T>
T* createDialog() {
  return createDialogWith<T>([](T& dialog) { return dialog.init(); });
}

}  // namespace uvo::dialog
