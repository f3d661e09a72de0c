/*
 * Fills and animates the small nodes that make up a seat. The reader hands named children to
 * onAssignMember, and the setters later push text, frames and visibility into whichever children
 * were bound, skipping those that are null. A chips label can act as a template: cloneLabel makes
 * a styled copy, which can then be given points and sent floating. The end badge stays hidden
 * until setRanking picks a frame for it.
 */
#include "Classes/interfaces/game-scene/nodes/SeatParts.h"

#include "Classes/GameUtility.h"
#include "Classes/common/WordedPictures.h"
#include "Classes/interfaces/game-scene/SceneBinding.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/RepeatForever.h"

namespace vesko {

using namespace platform;

namespace {
constexpr const char* kAvatarSource = "Classes/interfaces/game-scene/nodes/AvatarSprite";
constexpr const char* kFinishingSource = "Classes/interfaces/game-scene/nodes/FinishingAnimation";
}  // namespace

// ---- AvatarSprite ----

AvatarSprite* AvatarSprite::create() { return createInitialised<AvatarSprite>(); }

// The chain stops at the first binding that reports true, so a name that matches none of the six
// returns false.
bool AvatarSprite::onAssignMember(Ref*, const std::string& name, Node* node) {
  return bindMember(name, "avatarSprite", node, avatarSprite_, kAvatarSource, __LINE__) ||
         bindMember(name, "borderSprite", node, borderSprite_, kAvatarSource, __LINE__) ||
         bindMember(name, "nameLabel", node, nameLabel_, kAvatarSource, __LINE__) ||
         bindMember(name, "moneyLabel", node, moneyLabel_, kAvatarSource, __LINE__) ||
         bindMember(name, "moneyLayer", node, moneyLayer_, kAvatarSource, __LINE__) ||
         bindMember(name, "backgroundSprite", node, backgroundSprite_, kAvatarSource, __LINE__);
}

void AvatarSprite::setPlayerName(const std::string& name) {
  if (nameLabel_) nameLabel_->setString(name);
}

// The text has to be set before the plate is measured, otherwise the plate would be sized for the
// previous balance.
void AvatarSprite::setMoney(std::int64_t money) {
  if (moneyLabel_) moneyLabel_->setString(table::formatMoney(money, false));
  if (moneyLayer_) {
    // The plate fits the new text.
    moneyLayer_->setContentSize(Size::ZERO);
    // Measured from a size of zero, so the width left by a longer earlier text is not the starting
    // point.
    moneyLayer_->setContentSize(cascadeContentSize(moneyLayer_, -1));
  }
}

// The frame name is kept even when no sprite is bound, so getAvatarFrame still answers.
void AvatarSprite::setAvatarSprite(const std::string& frameName) {
  avatarFrame_ = frameName;
  if (avatarSprite_) avatarSprite_->setSpriteFrame(frameName);
}

void AvatarSprite::showBorder() const {
  if (borderSprite_) borderSprite_->setVisible(true);
}
void AvatarSprite::hideBorder() const {
  if (borderSprite_) borderSprite_->setVisible(false);
}
bool AvatarSprite::isBorderShown() const { return borderSprite_ && borderSprite_->isVisible(); }

// Hides the bound parts but not this node itself; a later showBorder would bring back the border
// alone.
void AvatarSprite::dissableAllChildren() {
  for (Node* n : std::initializer_list<Node*>{avatarSprite_, borderSprite_, nameLabel_, moneyLabel_, moneyLayer_,
                                              backgroundSprite_})
    if (n) n->setVisible(false);
}

// ---- PointsLabel ----

PointsLabel* PointsLabel::create() { return createInitialised<PointsLabel>(); }

void PointsLabel::setPoints(std::int64_t points) { setString(table::formatMoney(points, true)); }

// With `remove` set and a duration of 2, the label rises by `distance` over 2 seconds, stays
// opaque for the first 1.4, fades over the last 0.6, and then leaves its parent.
void PointsLabel::runAnimation(float duration, float distance, bool remove) {
  if (remove) {
    runAction(Sequence::create(
        {Spawn::create({MoveBy::create(duration, Vec2(0, distance)),
                        Sequence::create({DelayTime::create(0.7f * duration), FadeOut::create(0.3f * duration)})}),
         RemoveSelf::create()}));
  } else {
    runAction(MoveBy::create(duration, Vec2(0, 10)));
  }
}

PointsLabel* PointsLabel::createCloneInstance() const { return create(); }

// Neither the text nor the visibility is copied, and the outline is fixed here rather than read
// from the template. The copy has no parent yet, so the caller must add it and set its points.
PointsLabel* PointsLabel::cloneLabel() const {
  PointsLabel* copy = createCloneInstance();
  copy->setFontName(getFontName());
  copy->setFontSize(getFontSize());
  copy->setTextColor(getTextColor());
  copy->setAnchorPoint(getAnchorPoint());
  copy->setPosition(getPosition());
  copy->setScale(getScaleX(), getScaleY());
  copy->enableOutline(Color4B(60, 30, 10, 255), 1);
  return copy;
}

// ---- FinishingAnimation ----

FinishingAnimation* FinishingAnimation::create() { return createInitialised<FinishingAnimation>(); }

// The members are RefPtr, so each child is bound into a plain local pointer first and then
// assigned, which makes this node hold a reference to it.
bool FinishingAnimation::onAssignMember(Ref*, const std::string& name, Node* node) {
  Sprite* sprite = nullptr;
  if (bindMember(name, "sprStatus", node, sprite, kFinishingSource, __LINE__)) {
    status_ = sprite;
    return true;
  }
  if (bindMember(name, "sprLight", node, sprite, kFinishingSource, __LINE__)) {
    light_ = sprite;
    return true;
  }
  return false;
}

// The light turns 180 degrees every 2 seconds, a full turn in 4, without end. setRanking only
// switches its visibility and leaves the spin alone.
void FinishingAnimation::onNodeLoaded(Node*, NodeLoader*) {
  if (status_) status_->setVisible(false);
  if (light_) light_->runAction(RepeatForever::create(RotateBy::create(2, 180)));
}

// Both pictures are hidden first, so nothing from an earlier result remains. Lose, for example,
// picks "Thua.png", leaves the light hidden and queues the badge; only Win turns the light on.
void FinishingAnimation::setRanking(engine::vesko::PlayerRanking ranking) {
  if (status_) status_->setVisible(false);
  if (light_) light_->setVisible(false);
  const char* frame = nullptr;
  switch (ranking) {
    case engine::vesko::PlayerRanking::Win:
      frame = "Thang.png";
      if (light_) light_->setVisible(true);
      break;
    case engine::vesko::PlayerRanking::Lose: frame = "Thua.png"; break;
    case engine::vesko::PlayerRanking::Tie: frame = "Hoa.png"; break;
    // Any other ranking forgets the old frame name and leaves badge and light hidden.
    default: statusFrame_.clear(); return;
  }
  statusFrame_ = frame;
  if (status_) {
    showWordedFrame(status_.get(), frame);
    showStatus(status_.get());
  }
}

// The callback holds its own reference, so the sprite stays alive until the action runs.
void FinishingAnimation::showStatus(Sprite* sprite) {
  // Through the action system, so the badge appears with the next step of the table's animations.
  runAction(CallFunc::create([sprite = RefPtr<Sprite>(sprite)] { sprite->setVisible(true); }));
}

// ---- AnChotNode ----

AnChotNode* AnChotNode::create() { return createInitialised<AnChotNode>(); }

// The picture starts hidden and is reached through getPicture. The child list owns it, so the
// member is a plain pointer.
bool AnChotNode::init() {
  if (!Widget::init()) return false;
  picture_ = Sprite::create();
  showWordedFrame(picture_, "AnChot.png");
  picture_->setAnchorPoint(Vec2(0.5f, 0.5f));
  picture_->setVisible(false);
  addChild(picture_);
  return true;
}

}  // namespace vesko
