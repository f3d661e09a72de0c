/*
 * Gives derived dialogs a common look at init, a screen report on entering and a reported close
 * for the back key.
 */
#include "Classes/common/CommonDialog.h"

#include "Classes/common/DialogLook.h"
#include "Classes/services/ServiceLocator.h"

namespace vesko {

bool CommonDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void CommonDialog::onEnter() {
  Dialog::onEnter();
  if (reportsEntering()) ServiceLocator::getAnalytics()->trackScreen(screenName());
}

void CommonDialog::closeByBackKey() {
  // Reported before hide(), which may release the dialog.
  reportButtonPress(screenName(), "Back button");
  hide();
}

}  // namespace vesko
