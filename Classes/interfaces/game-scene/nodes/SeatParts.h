/*
 * Declares the pieces a seat is assembled from, three of which take part in scene loading through
 * onAssignMember and onNodeLoaded. Their child pointers start null and are filled by the reader or
 * by init, so code that uses a getter must allow for null. The chips label is an ordinary text
 * node that can be cloned from a template.
 */
#pragma once
// The small nodes a seat is built from: the avatar plate (picture, name, balance,
// border), the floating chips label, the end-of-game badge and the soldier-capture
// picture.

#include <cstdint>
#include <string>

#include "engine/vesko/PlayerRanking.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace vesko {

// Child pointers are set by name during loading; the setters may be called with any of them still
// null.
class AvatarSprite : public platform::Node,
                     public platform::NodeLoadedListenerProtocol,
                     public platform::MemberAssignerProtocol {
 public:
  static AvatarSprite* create();
  void setPlayerName(const std::string& name);
  void setMoney(std::int64_t money);
  void setAvatarSprite(const std::string& frameName);
  void showBorder() const;
  void hideBorder() const;
  bool isBorderShown() const;
  // Hides all six parts at once, with no counterpart that shows them again.
  void dissableAllChildren();
  const std::string& getAvatarFrame() const { return avatarFrame_; }
  platform::ui::Text* getMoneyLabel() const { return moneyLabel_; }
  platform::ui::Text* getNameLabel() const { return nameLabel_; }

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override {}

 private:
  // Plain pointers that hold no reference, so they are valid only while the children stay in the
  // scene tree.
  platform::Sprite* avatarSprite_ = nullptr;
  platform::Sprite* borderSprite_ = nullptr;
  platform::ui::Text* nameLabel_ = nullptr;
  platform::ui::Text* moneyLabel_ = nullptr;
  platform::ui::Widget* moneyLayer_ = nullptr;
  platform::Sprite* backgroundSprite_ = nullptr;
  // Last frame name requested, kept whether or not a sprite was there to show it.
  std::string avatarFrame_;
};

// Shows a change of chips; one instance can style others through cloneLabel.
class PointsLabel : public platform::ui::Text {
 public:
  static PointsLabel* create();
  void setPoints(std::int64_t points);
  void runAnimation(float duration, float distance, bool remove);
  // Gives a blank label; cloneLabel adds the template's style to it.
  PointsLabel* createCloneInstance() const;
  // A visible copy with the template's font, size, colour and place.
  PointsLabel* cloneLabel() const;
};

// Shows how the game ended for a seat. It relies on its two sprites being bound before
// onNodeLoaded runs, because that is where the badge is hidden and the light starts turning.
class FinishingAnimation : public platform::Node,
                           public platform::NodeLoadedListenerProtocol,
                           public platform::MemberAssignerProtocol {
 public:
  static FinishingAnimation* create();
  void setRanking(engine::vesko::PlayerRanking ranking);
  void showStatus(platform::Sprite* sprite);
  platform::Sprite* getStatusSprite() const { return status_.get(); }
  platform::Sprite* getLightSprite() const { return light_.get(); }
  const std::string& getStatusFrame() const { return statusFrame_; }

  bool onAssignMember(platform::Ref* target, const std::string& name, platform::Node* node) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

 private:
  // Counted references, unlike the avatar plate's plain pointers.
  platform::RefPtr<platform::Sprite> status_;
  platform::RefPtr<platform::Sprite> light_;
  // Empty until a win, loss or tie has been set, and emptied again by any other ranking.
  std::string statusFrame_;
};

// Builds its only child in init, so it accepts no members from a scene file.
class AnChotNode : public platform::ui::Widget,
                   public platform::NodeLoadedListenerProtocol,
                   public platform::MemberAssignerProtocol {
 public:
  static AnChotNode* create();
  bool init() override;
  platform::Sprite* getPicture() const { return picture_; }
  bool onAssignMember(platform::Ref*, const std::string&, platform::Node*) override { return false; }
  void onNodeLoaded(platform::Node*, platform::NodeLoader*) override {}

 private:
  platform::Sprite* picture_ = nullptr;
};

}  // namespace vesko
