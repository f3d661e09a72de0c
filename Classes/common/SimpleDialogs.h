#pragma once
// The shell's small dialogs: the exit question, the update notice, the rating prompt and
// the waiting spinner. Each opens from its scene file (the spinner is built in code),
// dims what lies beneath, and reports its screen when it enters.

#include <string>

#include "Classes/common/SceneBinding.h"
#include "platform/ui/Widget.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"

namespace platform {
class Sprite;
namespace ui {
class Text;
}
}  // namespace platform

namespace vesko {

class MultilingualLabel;

// "Leave the game?": yes exits through the platform agent; no and back close it.
class ExitDialog : public uvo::dialog::Dialog,
                   public uvo::dialog::BackButtonListener<ExitDialog>,
                   public platform::MemberAssignerProtocol,
                   public platform::SelectorResolverProtocol {
 public:
  static constexpr const char* kScreenName = "Exit dialog";
  static ExitDialog* openNode();
  static ExitDialog* create();
  ~ExitDialog() override;
  bool init() override;
  void onEnter() override;

  void onYesButtonPressed();
  void onNoButtonPressed();
  void onBackButtonPressed() override;

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;

 private:
  platform::Sprite* backgroundSprite_ = nullptr;
  platform::Node* adsSpace_ = nullptr;
  platform::Node* reservedForAds_ = nullptr;
};

// The update notice: "try" opens the update address of the remote record; a mandatory
// update exits the game on either button. The back key is not handled.
class NotifyDialog : public uvo::dialog::Dialog,
                     public platform::MemberAssignerProtocol,
                     public platform::SelectorResolverProtocol {
 public:
  static constexpr const char* kScreenName = "Notify dialog";
  static NotifyDialog* openNode();
  static NotifyDialog* create();
  bool init() override;
  void onEnter() override;

  void setUrl(const std::string& url) { url_ = url; }
  void setMustUpdate(bool mustUpdate) { mustUpdate_ = mustUpdate; }
  bool isMustUpdate() const { return mustUpdate_; }
  void setDescrition(const std::string& text);

  void onTryButtonPressed();
  void onNoButtonPressed();

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;

 private:
  platform::Sprite* backgroundSprite_ = nullptr;
  platform::ui::Text* descriptionLabel_ = nullptr;
  MultilingualLabel* descriptionLabelMulti_ = nullptr;
  std::string url_;
  bool mustUpdate_ = false;
};

// Opens the update notice when the remote record asks for an update: a newer version
// code than this build's (mandatory when the record says so). True when it opened.
bool showUpdateNoticeIfNeeded();
// Version codes as dotted whole numbers; anything else is never newer.
bool isNewerVersion(const std::string& offered, const std::string& running);

// The rating prompt: rate, remind me later, or no thanks.
class AppRateDialog : public uvo::dialog::Dialog,
                      public uvo::dialog::BackButtonListener<AppRateDialog>,
                      public platform::SelectorResolverProtocol {
 public:
  static constexpr const char* kScreenName = "App rate dialog";
  static AppRateDialog* openNode();
  static AppRateDialog* create();
  ~AppRateDialog() override;
  bool init() override;
  void onEnter() override;

  void onRateButtonPressed();
  void onRemindButtonPressed();
  void onDeclineButtonPressed();
  void onBackButtonPressed() override;

  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;
};

// The spinner: "waitingRun" turns once every 0.6 s while it is on the stage.
class WaitingSprite : public platform::ui::Widget, public platform::MemberAssignerProtocol {
 public:
  static WaitingSprite* createNode();
  static WaitingSprite* create();
  void onEnter() override;
  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;

 private:
  platform::Sprite* waitingRun_ = nullptr;
};

// A window-sized dimmed dialog with the spinner in the middle (free chips wait on it).
class WaitingDialog : public uvo::dialog::Dialog {
 public:
  static WaitingDialog* create();
  bool init() override;
  bool isShown() const { return getParent() != nullptr && getParent()->getParent() != nullptr; }
};

}  // namespace vesko
