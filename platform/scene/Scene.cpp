/*
 * Sizes a scene to the director's window size, read once when init runs, before the scene is
 * handed out.
 */
#include "platform/scene/Scene.h"

#include "platform/director/Director.h"

namespace platform {

Scene* Scene::create() { return createInitialised<Scene>(); }

bool Scene::init() {
  if (!Node::init()) return false;
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace platform
