#pragma once
// How to play: pages of text with card pictures in a vertical scroll view. Its own
// close button and the back key hide it. The pages' cards are drawn in the card face
// the player chose (setting key 2), read when the dialog is built: the settings dialog
// cannot be opened above the tutorial, so the face cannot change while it is shown.
// They follow the language, as every card picture does.

#include "Classes/common/CommonDialog.h"
#include "Classes/common/WidgetDeclarations.h"
#include "uvo/dialog/Dialog.h"

namespace vesko {

class TutorialDialog : public BackKeyDialog<TutorialDialog> {
 public:
  static constexpr ScreenNames kNames{"TutorialDialog", "common/TutorialDialog", "Tutorial dialog"};

  platform::ui::ScrollView* getScrollView() const { return itemContainerWidget_; }
  platform::Node* getPages() const { return layerDescription_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  // Shows every card picture of the pages in the chosen face and the current language.
  void showCardsInChosenFace();

  platform::ui::ScrollView* itemContainerWidget_ = nullptr;
  platform::Node* layerDescription_ = nullptr;
};

}  // namespace vesko
