/*
 * Builds a widget with one picture anchored at its centre and hidden from the start; whoever shows
 * a capture reaches it through getPicture().
 */
#include "Classes/interfaces/game-scene/nodes/AnChotNode.h"

#include "Classes/common/WordedPictures.h"

namespace vesko {

using namespace platform;

AnChotNode* AnChotNode::create() { return createInitialised<AnChotNode>(); }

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
