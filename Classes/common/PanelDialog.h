#pragma once
// A small dialog that needs no class of its own: a title, a text and a close button
// (and the X) in the common look of the shell's dialogs. A scene file whose root is a
// "PanelDialog" opens as one; its registry row gives the screen name it reports and
// the arguments of its text:
//
//   PanelDialog::openNode("common/StatisticsDialog", "Statistics dialog", {played, won});
//
// - Members (target "root"): "titleLabel", "textLabel" (MultilingualLabel),
//   "closeButton" (MultilingualButton); a missing one or one of the wrong kind is
//   reported naming it, and loading goes on.
// - Selector "onCloseButtonPressed": the click, the event (screen name, "Close
//   button"), hide(). Back key: the click, the event (screen name, "Back button"),
//   hide(). Entering reports the screen name.
// A screen with behaviour of its own derives from it (TemplateDialog shows how).

#include <string>
#include <vector>

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/BackButtonListener.h"

namespace vesko {

class PanelDialog : public CommonDialog, public uvo::dialog::BackButtonListener<PanelDialog> {
 public:
  // Null when the file is missing or its root is no PanelDialog.
  static PanelDialog* openNode(const std::string& sceneFile, const std::string& screenName,
                               const std::vector<std::string>& textArguments = {});
  static PanelDialog* create(const std::string& screenName);
  bool initWithScreenName(const std::string& screenName);

  void onCloseButtonPressed();
  void onBackButtonPressed() override { closeByBackKey(); }

  MultilingualLabel* getTitleLabel() const { return titleLabel_; }
  MultilingualLabel* getTextLabel() const { return textLabel_; }
  MultilingualButton* getCloseButton() const { return closeButton_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  const char* screenName() const override { return screenName_.c_str(); }
  // The panel's rows, for a class that adds its own.
  static std::vector<uvo::MemberRow> panelMembers();
  static std::vector<uvo::HandlerRow> panelHandlers();

 private:
  std::string screenName_;
  MultilingualLabel* titleLabel_ = nullptr;  // children, kept by the tree
  MultilingualLabel* textLabel_ = nullptr;
  MultilingualButton* closeButton_ = nullptr;
};

}  // namespace vesko
