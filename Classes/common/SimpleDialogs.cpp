/*
 * Holds the small dialogs for leaving, updating and rating, and the waiting spinner. Their
 * openNode() or createNode() registers the class under its scene-file name and reads the file; the
 * reader calls create(), then hands over members and button handlers by name. The waiting dialog
 * is instead assembled in code around the spinner. The version comparison decides whether the
 * update notice opens at all.
 */
#include "Classes/common/SimpleDialogs.h"

#include <algorithm>
#include <vector>

#include "Classes/common/AppRateManager.h"
#include "Classes/common/DialogLook.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/ScreenLoaders.h"
#include "Classes/services/Config.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/RepeatForever.h"
#include "platform/director/Director.h"
#include "platform/files/BuildSettings.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

namespace vesko {

// ---- exit -------------------------------------------------------------------------

ExitDialog* ExitDialog::openNode() {
  // The factory runs during read(), and createDialog() also registers the back-key listener if the
  // class is one. The result is null when the root is not an ExitDialog.
  ScreenLoaders loaders;
  loaders.add("ExitDialog", [] { return create(); });
  return loaders.read<ExitDialog>("common/ExitDialog");
}

ExitDialog* ExitDialog::create() { return createDialog<ExitDialog>(); }
ExitDialog::~ExitDialog() = default;

// Runs while the reader is creating the root, so the members assigned by name are still null here.
bool ExitDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void ExitDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

void ExitDialog::onYesButtonPressed() {
  reportButtonPress(kScreenName, "Yes button");
  // The dialog is not hidden, since the whole application is asked to end.
  PlatformAgent::getInstance().exitApplication();
}

void ExitDialog::onNoButtonPressed() {
  reportButtonPress(kScreenName, "No button");
  hide();
}

void ExitDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

bool ExitDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  // Members and handlers are accepted only when the scene file aims them at this dialog. Another
  // target or an unknown name is answered with false.
  if (target != this) return false;
  constexpr const char* kFile = "Classes/interfaces/home-scene/layer/ExitDialog";
  if (name == "backgroundSprite") return takeMember(node, backgroundSprite_, kFile, __LINE__);
  if (name == "adsSpace") return takeMember(node, adsSpace_, kFile, __LINE__);
  if (name == "reservedForAds") return takeMember(node, reservedForAds_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback ExitDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  // The callbacks hold a bare pointer to the dialog, so they must not be called after it is gone.
  return resolveSelector(name, {{"onYesButtonPressed", [this] { onYesButtonPressed(); }},
                                {"onNoButtonPressed", [this] { onNoButtonPressed(); }}});
}

// ---- update notice ------------------------------------------------------------------

NotifyDialog* NotifyDialog::openNode() {
  ScreenLoaders loaders;
  loaders.add("NotifyDialog", [] { return create(); });
  return loaders.read<NotifyDialog>("common/NotifyDialog");
}

NotifyDialog* NotifyDialog::create() { return createDialog<NotifyDialog>(); }

bool NotifyDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void NotifyDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

// Replaces the translated description with a fixed text. The plain label does not follow the
// language, so the caller passes the text already in the right one.
void NotifyDialog::setDescrition(const std::string& text) {
  if (descriptionLabelMulti_) descriptionLabelMulti_->setVisible(false);
  if (descriptionLabel_) {
    descriptionLabel_->setVisible(true);
    descriptionLabel_->setString(text);
  }
}

void NotifyDialog::onTryButtonPressed() {
  reportButtonPress(kScreenName, "Try button");
  // The address is opened before the application may end, as nothing after the exit request can be
  // relied on.
  platform::Director::getInstance()->openURL(Config::getInstance().getApiUrl());
  if (mustUpdate_)
    PlatformAgent::getInstance().exitApplication();
  else
    hide();
}

void NotifyDialog::onNoButtonPressed() {
  reportButtonPress(kScreenName, "No button");
  // A mandatory update cannot be declined: refusing it ends the application, while an optional one
  // just closes the notice.
  if (mustUpdate_)
    PlatformAgent::getInstance().exitApplication();
  else
    hide();
}

bool NotifyDialog::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  constexpr const char* kFile = "Classes/interfaces/home-scene/layer/NotifyDialog";
  if (name == "backgroundSprite") return takeMember(node, backgroundSprite_, kFile, __LINE__);
  if (name == "descriptionLabel") return takeMember(node, descriptionLabel_, kFile, __LINE__);
  if (name == "descriptionLabelMulti") return takeMember(node, descriptionLabelMulti_, kFile, __LINE__);
  return false;
}

platform::MenuItemCallback NotifyDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onTryButtonPressed", [this] { onTryButtonPressed(); }},
                                {"onNoButtonPressed", [this] { onNoButtonPressed(); }}});
}

bool isNewerVersion(const std::string& offered, const std::string& running) {
  // Dotted whole numbers, compared part by part ("1.4" > "1" > "0.9"); a missing part is 0.
  auto parts = [](const std::string& text, std::vector<long long>& out) {
    std::size_t at = 0;
    // The "<=" lets the loop see an empty part after a final dot, so "1." and an empty text are
    // rejected instead of passing as valid.
    while (at <= text.size()) {
      // Without a further dot, find() gives npos, the largest value, and min() turns that into the
      // end of the text.
      const std::size_t dot = std::min(text.find('.', at), text.size());
      const std::string part = text.substr(at, dot - at);
      // At most 15 digits fit easily into a long long, so stoll() cannot throw here.
      if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 15) return false;
      out.push_back(std::stoll(part));
      at = dot + 1;
    }
    return true;
  };
  std::vector<long long> a, b;
  // A version that cannot be read on either side counts as not newer, so no notice appears for it.
  if (!parts(offered, a) || !parts(running, b)) return false;
  const std::size_t n = std::max(a.size(), b.size());
  // Padding makes "1.4" and "1.4.0" equal, so neither is newer. Vectors compare from the first
  // part on, as numbers: "1.10" beats "1.9" because 10 > 9.
  a.resize(n, 0);
  b.resize(n, 0);
  return a > b;
}

// True only when the notice was really opened. An empty address, a version that is not newer or an
// unreadable scene file gives false, and the caller can carry on.
bool showUpdateNoticeIfNeeded() {
  const Config& config = Config::getInstance();
  const AppVersion update = config.getAppVersion();
  if (config.getApiUrl().empty() || !isNewerVersion(update.versionCode, platform::build::versionCode())) return false;
  NotifyDialog* dialog = NotifyDialog::openNode();
  if (dialog == nullptr) return false;
  // Set before the dialog is shown, because both of its buttons choose between closing and ending
  // the application by this flag.
  dialog->setMustUpdate(update.mustUpdate);
  dialog->show(uvo::dialog::Dialog::TopLevel);
  return true;
}

// ---- rating ---------------------------------------------------------------------------

AppRateDialog* AppRateDialog::openNode() {
  ScreenLoaders loaders;
  loaders.add("AppRateDialog", [] { return create(); });
  return loaders.read<AppRateDialog>("common/AppRateDialog");
}

AppRateDialog* AppRateDialog::create() { return createDialog<AppRateDialog>(); }
AppRateDialog::~AppRateDialog() = default;

bool AppRateDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  return true;
}

void AppRateDialog::onEnter() {
  Dialog::onEnter();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

// The three answer buttons work alike: report the press, store the answer with the rate manager,
// then close.
void AppRateDialog::onRateButtonPressed() {
  reportButtonPress(kScreenName, "Rate button");
  AppRateManager::getInstance().setRate(uvo::AppRate::Rated);
  hide();
}

void AppRateDialog::onRemindButtonPressed() {
  reportButtonPress(kScreenName, "Remind button");
  AppRateManager::getInstance().setRate(uvo::AppRate::RemindLater);
  hide();
}

void AppRateDialog::onDeclineButtonPressed() {
  reportButtonPress(kScreenName, "Decline button");
  AppRateManager::getInstance().setRate(uvo::AppRate::Declined);
  hide();
}

// Closes without storing an answer, unlike the remind button, so the rating state stays as it was.
void AppRateDialog::onBackButtonPressed() {
  reportButtonPress(kScreenName, "Back button");
  hide();
}

platform::MenuItemCallback AppRateDialog::onResolveMenuItemSelector(platform::Ref* target, const std::string& name) {
  if (target != this) return {};
  return resolveSelector(name, {{"onRateButtonPressed", [this] { onRateButtonPressed(); }},
                                {"onRemindButtonPressed", [this] { onRemindButtonPressed(); }},
                                {"onDeclineButtonPressed", [this] { onDeclineButtonPressed(); }}});
}

// ---- waiting --------------------------------------------------------------------------

WaitingSprite* WaitingSprite::createNode() {
  ScreenLoaders loaders;
  loaders.add("WaitingSprite", [] { return create(); });
  return loaders.read<WaitingSprite>("common/WaitingSprite");
}

WaitingSprite* WaitingSprite::create() { return platform::createInitialised<WaitingSprite>(); }

void WaitingSprite::onEnter() {
  Widget::onEnter();
  // Null when the scene file names no "waitingRun" or gives it the wrong kind; the sprite then
  // simply does not turn.
  if (waitingRun_ == nullptr) return;
  // The sprite can enter more than once. Without this stop a second rotation could run beside the
  // first and double the speed.
  waitingRun_->stopAllActions();
  // One full turn takes 0.6 seconds, which is 600 degrees per second, repeated until the actions
  // are stopped.
  waitingRun_->runAction(platform::RepeatForever::create(platform::RotateBy::create(0.6f, 360)));
}

bool WaitingSprite::onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) {
  if (target != this) return false;
  if (name == "waitingRun") return takeMember(node, waitingRun_, "Classes/WaitingSprite", __LINE__);
  return false;
}

// Made without createDialog(), so no back-key listener is registered on this path.
WaitingDialog* WaitingDialog::create() { return platform::createInitialised<WaitingDialog>(); }

bool WaitingDialog::init() {
  if (!Dialog::init()) return false;
  addCommonLook(this);
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  // The dialog covers the whole window, so half the window's size is also its own centre: (640,
  // 360) for a window of 1280 by 720.
  setContentSize(window);
  setAnchorPoint(platform::Vec2(0.5f, 0.5f));
  // A spinner that cannot be read does not make init() fail; the dialog still opens, without it.
  if (WaitingSprite* spinner = WaitingSprite::createNode()) {
    spinner->setPosition(platform::Vec2(window.width / 2, window.height / 2));
    addChild(spinner);
  }
  return true;
}

}  // namespace vesko
