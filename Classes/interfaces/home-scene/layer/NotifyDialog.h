#pragma once
// The update notice: "try" opens the update address of the remote record; a mandatory
// update exits the game on either button. The back key is not handled.

#include <string>

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"

namespace vesko {

class NotifyDialog : public SceneDialog<NotifyDialog> {
 public:
  static constexpr ScreenNames kNames{"NotifyDialog", "common/NotifyDialog", "Notify dialog"};

  void setUrl(const std::string& url) { url_ = url; }
  void setMustUpdate(bool mustUpdate) { mustUpdate_ = mustUpdate; }
  bool isMustUpdate() const { return mustUpdate_; }
  void setDescrition(const std::string& text);

  void onTryButtonPressed();
  void onNoButtonPressed();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;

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

}  // namespace vesko
