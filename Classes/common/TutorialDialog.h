#pragma once
// How to play: pages of text with card pictures in a vertical scroll view. Its own
// close button and the back key hide it. The pages' cards are drawn in the card face
// the player chose (setting key 2), read when the dialog is built: the settings dialog
// cannot be opened above the tutorial, so the face cannot change while it is shown.
// They follow the language, as every card picture does.

#include "Classes/common/SceneBinding.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"

namespace platform::ui {
class ScrollView;
}

namespace vesko {

class TutorialDialog : public uvo::dialog::Dialog,
                       public uvo::dialog::BackButtonListener<TutorialDialog>,
                       public platform::MemberAssignerProtocol,
                       public platform::SelectorResolverProtocol,
                       public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr const char* kScreenName = "Tutorial dialog";
  static TutorialDialog* openNode();
  static TutorialDialog* create();
  bool init() override;
  void onEnter() override;

  void onBackButtonPressed() override;

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

  platform::ui::ScrollView* getScrollView() const { return itemContainerWidget_; }
  platform::Node* getPages() const { return layerDescription_; }

 private:
  // Shows every card picture of the pages in the chosen face and the current language.
  void showCardsInChosenFace();

  platform::ui::ScrollView* itemContainerWidget_ = nullptr;
  platform::Node* layerDescription_ = nullptr;
};

}  // namespace vesko
