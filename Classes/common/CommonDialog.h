#pragma once
// What the shell's dialogs share: init() adds the common look (DialogLook.h: dims what
// lies beneath, centred); entering reports the screen when it has a name; the back key
// closes it with the click and a "Back button" report (closeByBackKey, for the classes
// that listen for it); members and handlers come from its scene file as data
// (uvo::SceneBound). Made with uvo::dialog::createDialog, so a listener class hears the
// back key from create() on.
//
// A dialog of its own scene file derives from SceneDialog<Self> (or BackKeyDialog<Self>,
// which the back key closes unless Self says otherwise) and names its ScreenNames as
// kNames; openNode(), create() and the screen name then come from those.

#include "Classes/SceneUtils.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"
#include "uvo/dialog/DialogCreation.h"
#include "uvo/loaders/ScreenBinding.h"

namespace vesko {

// The names a screen goes by: its class in the scene files, its scene file, and its
// name in the analytics reports.
struct ScreenNames {
  const char* className;
  const char* sceneFile;
  const char* screenName;
};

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

template <class Self>
class SceneDialog : public CommonDialog {
 public:
  // Self read from its scene file, or null.
  static Self* openNode() {
    return screenReader().add<Self>(Self::kNames.className).template read<Self>(Self::kNames.sceneFile);
  }
  static Self* create() { return uvo::dialog::createDialog<Self>(); }

 protected:
  const char* screenName() const override { return Self::kNames.screenName; }
};

template <class Self>
class BackKeyDialog : public SceneDialog<Self>, public uvo::dialog::BackButtonListener<Self> {
 public:
  void onBackButtonPressed() override { this->closeByBackKey(); }
};

}  // namespace vesko
