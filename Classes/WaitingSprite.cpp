/*
 * Loads the spinner from its scene file and starts its rotation each time the node enters the
 * stage.
 */
#include "Classes/WaitingSprite.h"

#include "Classes/SceneUtils.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/RepeatForever.h"
#include "platform/scene/Sprite.h"

namespace vesko {

WaitingSprite* WaitingSprite::createNode() { return screenReader().read<WaitingSprite>(kSceneFile); }

WaitingSprite* WaitingSprite::create() { return platform::createInitialised<WaitingSprite>(); }

const uvo::SceneBinding& WaitingSprite::sceneBinding() const {
  UVO_SCENE_BINDING(WaitingSprite, UVO_MEMBERS(waitingRun_));
}

void WaitingSprite::onEnter() {
  Widget::onEnter();
  // The sprite stays null until the scene binding fills it, as on a node straight from create().
  if (waitingRun_ == nullptr) return;
  // Clears the earlier rotation, so entering again does not stack a second one.
  waitingRun_->stopAllActions();
  waitingRun_->runAction(platform::RepeatForever::create(platform::RotateBy::create(0.6f, 360)));
}

}  // namespace vesko
