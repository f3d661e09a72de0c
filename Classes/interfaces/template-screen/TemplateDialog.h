#pragma once

#include <string>

#include "platform/reader/ReaderProtocols.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class MultilingualButton;
class MultilingualLabel;

// The screen every new screen starts from: copy this folder, its scene file and
// its row in ScreenRegistry.cpp, then rename.
// - openNode() reads "template-screen/TemplateDialog" with the shared loaders
//   (SceneUtils::sharedLoaders) plus this class; a missing file or a root of
//   another class gives null.
// - Members (target "root"): "titleLabel" (MultilingualLabel), "closeButton"
//   (MultilingualButton); each one missing or of the wrong kind logs an
//   assertion line and loading goes on.
// - Selector "onCloseButtonPressed": the click sound, the analytics event
//   ("Template dialog", "Close button"), then hide().
// - Back key: the click sound, then hide(). Entering reports the screen
//   "Template dialog".
class TemplateDialog : public uvo::dialog::Dialog,
                       public uvo::dialog::BackButtonListener<TemplateDialog>,
                       public platform::MemberAssignerProtocol,
                       public platform::SelectorResolverProtocol,
                       public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr char kSceneFile[] = "template-screen/TemplateDialog";
  static constexpr char kScreenName[] = "Template dialog";

  static TemplateDialog* create();
  static TemplateDialog* openNode();
  ~TemplateDialog() override;

  void onEnter() override;
  void onBackButtonPressed() override;
  void onCloseButtonPressed(platform::Ref* sender);

  bool onAssignMember(platform::Ref* target, const std::string& memberName, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& selectorName) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

  MultilingualLabel* getTitleLabel() const { return titleLabel_; }
  MultilingualButton* getCloseButton() const { return closeButton_; }
  std::string getDescription() const override { return "TemplateDialog"; }

 private:
  MultilingualLabel* titleLabel_ = nullptr;  // children, kept by the tree
  MultilingualButton* closeButton_ = nullptr;
};

}  // namespace vesko
