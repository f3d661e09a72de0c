/*
 * Sets up the waiting dialog at the size of the window, and still succeeds, without a spinner,
 * when the spinner cannot be created.
 */
#include "Classes/common/WaitingDialog.h"

#include "Classes/WaitingSprite.h"
#include "Classes/common/DialogLook.h"
#include "platform/director/Director.h"

namespace vesko {

WaitingDialog* WaitingDialog::create() { return platform::createInitialised<WaitingDialog>(); }

bool WaitingDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  setContentSize(window);
  setAnchorPoint(platform::Vec2(0.5f, 0.5f));
  if (WaitingSprite* spinner = WaitingSprite::createNode()) {
    // Half the window is the dialog's middle only because its content size was set to the
    // window's.
    spinner->setPosition(platform::Vec2(window.width / 2, window.height / 2));
    addChild(spinner);
  }
  return true;
}

}  // namespace vesko
