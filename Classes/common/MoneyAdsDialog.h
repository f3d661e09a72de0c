#pragma once
// Offered by the table after a game that left the balance below the chosen stake: a
// video gives the stake of the selected level (the balance becomes that). Taps outside
// do not close it. The caller may watch the outcome through the video callback.

#include <functional>

#include "Classes/common/SceneBinding.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"

namespace platform::ui {
class Text;
}

namespace vesko {

class MoneyAdsDialog : public uvo::dialog::Dialog,
                       public uvo::dialog::BackButtonListener<MoneyAdsDialog>,
                       public platform::MemberAssignerProtocol,
                       public platform::SelectorResolverProtocol,
                       public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr const char* kScreenName = "Money dialog";
  using VideoAdCallback = std::function<void(bool watched)>;

  static MoneyAdsDialog* openNode();
  static MoneyAdsDialog* create();
  ~MoneyAdsDialog() override;
  bool init() override;
  void onEnter() override;

  // The stake of the selected level.
  static std::int64_t getRewardMoney();
  void setVideoAdCallback(VideoAdCallback callback) { videoAdCallback_ = std::move(callback); }
  void onWatchAdsButtonPressed();
  void onBackButtonPressed() override;

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& name) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

 private:
  platform::ui::Text* rewardedChipText_ = nullptr;
  VideoAdCallback videoAdCallback_;
};

}  // namespace vesko
