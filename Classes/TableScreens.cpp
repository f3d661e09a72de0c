/*
 * Fills the table's set of screen hooks with lambdas that open the shell's dialogs, scenes and
 * advertisements. The table calls the hooks and gets its answers through the callbacks it passes
 * in, so it needs no knowledge of the shell's classes. Installing again overwrites the hooks.
 */
#include "Classes/TableScreens.h"

#include "Classes/ads/AdsManager.h"
#include "Classes/common/AppRateManager.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MoneyAdsDialog.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/common/TextKeys.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/ScreenRegistry.h"
#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "platform/base/RefPtr.h"

namespace vesko {

void installTableScreens() {
  table::Screens& screens = table::screens();
  screens.openSettings = [] { openScreen(SettingsDialog::kNames.sceneFile); };
  screens.openBetting = [] {
    if (BettingDialog* dialog = BettingDialog::openNode(true)) dialog->show(uvo::dialog::Dialog::TopLevel);
  };
  screens.openHome = [] { HomeScene::openScene(); };
  screens.openMoneyAds = [](std::function<void(bool)> done) {
    MoneyAdsDialog* dialog = MoneyAdsDialog::openNode();
    // A dialog that could not be opened counts as a video not rewarded, so the caller still gets
    // its answer.
    if (dialog == nullptr) {
      if (done) done(false);
      return;
    }
    dialog->setVideoAdCallback(std::move(done));
    dialog->show(uvo::dialog::Dialog::TopLevel);
  };
  screens.askQuit = [](std::function<void()> quit) {
    InfoDialog* question = InfoDialog::openNode();
    // Without the dialog nothing is asked and quit is not called.
    if (question == nullptr) return;
    // Leaving a dealt game is losing it: the question says what it costs.
    question->setContent(text_key::kAskQuitGameLoss, {table::formatMoney(table::getStake(), false)});
    question->addButton(
        "info_dialog_quit",
        [question, quit] {
          // The question is hidden before quit runs, since quit may replace the scene that shows
          // it.
          question->hide();
          if (quit) quit();
        },
        ButtonRole::Destructive);
    question->addButton("info_dialog_no");
    question->show(uvo::dialog::Dialog::TopLevel);
  };
  screens.showInterstitial = [](std::function<void()> then) {
    // then runs whether or not an advertisement was shown: the manager calls it at once when none
    // is ready.
    AdsManager::getInstance().showInterstitialAd([then] {
      if (then) then();
    });
  };
  screens.showWaiting = [](bool show) {
    // Shared by all calls, so the call that hides finds the dialog of the call that showed it. The
    // reference keeps the dialog alive in between.
    static platform::RefPtr<WaitingDialog> waiting;
    if (show) {
      if (!waiting) waiting = WaitingDialog::create();
      // A dialog with a parent is already showing, so a repeated show(true) does not add it a
      // second time.
      if (waiting && waiting->getParent() == nullptr) waiting->show(uvo::dialog::Dialog::TopLevel);
    } else if (waiting) {
      if (waiting->getParent() != nullptr) waiting->hide();
      // Dropping the reference makes the next show create a new dialog.
      waiting = nullptr;
    }
  };
  screens.tryShowRating = [] { AppRateManager::getInstance().tryShow(); };
}

}  // namespace vesko
