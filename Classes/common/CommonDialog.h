#pragma once
// What the shell's dialogs share: init() adds the common look (DialogLook.h: dims what
// lies beneath, centred); entering reports the screen when it has a name; the back key
// closes it with the click and a "Back button" report (closeByBackKey, for the classes
// that listen for it); members and handlers come from its scene file as data
// (uvo::SceneBound). Made with uvo::dialog::createDialog, so a listener class hears the
// back key from create() on.

#include "uvo/dialog/Dialog.h"
#include "uvo/dialog/DialogCreation.h"
#include "uvo/loaders/ScreenBinding.h"

namespace vesko {

class CommonDialog : public uvo::dialog::Dialog, public uvo::SceneBound {
 public:
  bool init() override;
  void onEnter() override;

 protected:
  // Reported on entering and with each button; "" reports no entering.
  virtual const char* screenName() const = 0;
  virtual bool reportsEntering() const { return true; }
  void closeByBackKey();
};

}  // namespace vesko
