/*
 * Runs a fold-out menu whose state lives in a dimming layer, a touch listener and the shown_ flag.
 * Entering the scene creates the layer and the listener once and then folds the menu. showMenu and
 * hideMenu queue actions that change the three in opposite orders around a vertical scale, so
 * outside touches count only while the menu is fully open. Each menu button reports its press,
 * starts its own work and folds the menu.
 */
#include "Classes/common/ExpandedMenu.h"

#include "Classes/StoreAddresses.h"
#include "Classes/ads/AdsManager.h"
#include "Classes/SceneUtils.h"
#include "Classes/interfaces/settings-scene/SettingsDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "platform/scene/LayerColor.h"

namespace vesko {

ExpandedMenu* ExpandedMenu::create() { return platform::createInitialised<ExpandedMenu>(); }

ExpandedMenu* ExpandedMenu::createNode() { return screenReader().read<ExpandedMenu>("common/ExpandedMenu"); }

ExpandedMenu::~ExpandedMenu() = default;

void ExpandedMenu::onEnter() {
  Widget::onEnter();
  // Created here because the layer is a sibling of the menu and needs its parent; the kept pointer
  // stops a second entry from adding another.
  if (dimming_ == nullptr && getParent() != nullptr) {
    dimming_ = platform::LayerColor::create(platform::Color4B(0, 0, 0, 100));
    // The dimming covers the window whatever the parent's own place.
    dimming_->setPosition(getParent()->convertToNodeSpace(platform::Vec2::ZERO));
    // One step below the menu's own order, so the menu itself is not dimmed.
    getParent()->addChild(dimming_, getLocalZOrder() - 1);
  }
  if (touchListener_ == nullptr) initTouchListener();
  // Starts folded: this scales the menu to height 0 and then hides the dimming.
  hideMenu();
}

void ExpandedMenu::onExit() { Widget::onExit(); }

void ExpandedMenu::initTouchListener() {
  touchListener_ = platform::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Claiming the touch is what makes swallowing work and lets onTouchEnded arrive; returning false
  // would pass the touch on to whatever lies beneath.
  touchListener_->onTouchBegan = [](platform::Touch*, platform::Event*) { return true; };
  touchListener_->onTouchEnded = [this](platform::Touch*, platform::Event*) { onButtonOutsidePressed(); };
  // Off until showMenu has finished unfolding, so a folded menu does not block the scene.
  touchListener_->setEnabled(false);
  // Scene graph priority ties the listener to the menu's place in the drawing order, so the
  // buttons drawn above it get their touches first and it receives the rest.
  platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void ExpandedMenu::showMenu() {
  // The dimming appears first, the menu unfolds, and only then are shown_ and the listener
  // switched on. A touch during the unfolding therefore cannot fold the menu.
  runAction(
      platform::Sequence::create({platform::CallFunc::create([this] {
                                    if (dimming_) dimming_->setVisible(true);
                                  }),
                                  platform::ScaleTo::create(kFoldSeconds, 1, 1), platform::CallFunc::create([this] {
                                    shown_ = true;
                                    if (touchListener_) touchListener_->setEnabled(true);
                                  })}));
}

void ExpandedMenu::hideMenu() {
  runAction(
      platform::Sequence::create({platform::CallFunc::create([this] {
                                    // State and touches go off before the scaling starts, while
                                    // the dimming stays until the menu has gone.
                                    shown_ = false;
                                    if (touchListener_) touchListener_->setEnabled(false);
                                  }),
                                  platform::ScaleTo::create(kFoldSeconds, 1, 0), platform::CallFunc::create([this] {
                                    if (dimming_) dimming_->setVisible(false);
                                  })}));
}

void ExpandedMenu::onButtonOutsidePressed() {
  reportButtonPress(kScreenName, "Outside");
  // A running action means the menu is still moving; starting another fold then would set two
  // scalings against each other.
  if (shown_ && getNumberOfRunningActions() == 0) {
    hideMenu();
    // Switched off at once instead of waiting for the queued first step of hideMenu.
    if (touchListener_) touchListener_->setEnabled(false);
  }
}

void ExpandedMenu::onButtonSettingsPressed() {
  reportButtonPress(kScreenName, "Settings button");
  if (SettingsDialog* dialog = SettingsDialog::openNode()) {
    dialog->addDialogDidShowCallback([](uvo::dialog::Dialog*) { AdsManager::getInstance().hideBannerAd(); }, 0);
    // Copied so that the callback does not depend on the menu, which may be gone when the dialog
    // closes. A later setShowAdsWhenClosed does not affect this dialog.
    const bool showAds = showAdsWhenClosed_;
    dialog->addDialogDidHideCallback(
        [showAds](uvo::dialog::Dialog*) {
          if (showAds) AdsManager::getInstance().showBannerAd();
        },
        0);
    dialog->show(uvo::dialog::Dialog::TopLevel);
  }
  hideMenu();
}

void ExpandedMenu::onButtonRatingPressed() {
  reportButtonPress(kScreenName, "Rating button");
  // The page opens 0.1 s later, the same time as kFoldSeconds, so the fold can start first.
  scheduleOnce([](float) { openStorePage(storeAppUrl()); }, 0.1f, "open_store_page");
  hideMenu();
}

void ExpandedMenu::onButtonMoreGamesPressed() {
  reportButtonPress(kScreenName, "More games button");
  scheduleOnce([](float) { openStorePage(storePublisherUrl()); }, 0.1f, "open_publisher_page");
  hideMenu();
}

const uvo::SceneBinding& ExpandedMenu::sceneBinding() const {
  UVO_SCENE_BINDING(ExpandedMenu,
                    UVO_HANDLERS(onButtonSettingsPressed, onButtonRatingPressed, onButtonMoreGamesPressed));
}

}  // namespace vesko
