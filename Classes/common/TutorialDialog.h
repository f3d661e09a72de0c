#pragma once
// How to play: pages of text with card pictures in a vertical scroll view. Its own
// close button hides it; the back key is not handled (the home scene gets it only
// when no dialog is open, so it goes nowhere while the tutorial is up).

#include "Classes/common/SceneBinding.h"
#include "uvo/dialog/Dialog.h"

namespace platform::ui {
class ScrollView;
}

namespace vesko {

class TutorialDialog : public uvo::dialog::Dialog,
                       public platform::MemberAssignerProtocol,
                       public platform::SelectorResolverProtocol,
                       public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr const char* kScreenName = "Tutorial dialog";
  static TutorialDialog* openNode();
  static TutorialDialog* create();
  bool init() override;
  void onEnter() override;

  void onBackButtonPressed();

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

  platform::ui::ScrollView* getScrollView() const { return itemContainerWidget_; }

 private:
  platform::ui::ScrollView* itemContainerWidget_ = nullptr;
  platform::Node* layerDescription_ = nullptr;
};

}  // namespace vesko
