#pragma once
// A window-sized dimmed dialog with the spinner in the middle (free chips wait on it).

#include "uvo/dialog/Dialog.h"

namespace vesko {

class WaitingDialog : public uvo::dialog::Dialog {
 public:
  static WaitingDialog* create();
  bool init() override;
  bool isShown() const { return getParent() != nullptr && getParent()->getParent() != nullptr; }
};

}  // namespace vesko
