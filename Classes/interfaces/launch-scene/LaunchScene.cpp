/*
 * Builds the splash from two centred pictures and moves on to the home scene by a timed action on
 * the node itself. init() assembles the children and writes the pending flag, while the timer
 * starts in onEnter(), so a splash that is created but not entered does not open the home scene.
 */
#include "Classes/interfaces/launch-scene/LaunchScene.h"

#include "Classes/interfaces/home-scene/HomeScene.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/director/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

platform::Scene* LaunchScene::openScene() {
  platform::Scene* scene = platform::Scene::create();
  scene->addChild(create());
  platform::Director::getInstance()->runWithScene(scene);
  return scene;
}

LaunchScene* LaunchScene::create() { return platform::createInitialised<LaunchScene>(); }

bool LaunchScene::init() {
  if (!Node::init()) return false;
  uvo::set<uvo::setting::DailyRewardPromptPending>(true);
  const platform::Size window = platform::Director::getInstance()->getWinSize();
  setContentSize(window);
  const platform::Vec2 centre(window.width / 2, window.height / 2);
  if (platform::Sprite* welcome = platform::Sprite::create(kWelcomePicture)) {
    welcome->setPosition(centre);
    // Stretches the width and leaves the height alone: a picture 1000 wide in a window 1500 wide
    // gets a horizontal scale of 1.5. The check skips a picture of zero width, which would
    // otherwise divide by zero.
    if (welcome->getContentSize().width > 0) welcome->setScaleX(window.width / welcome->getContentSize().width);
    addChild(welcome);
  }
  if (platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("logo-splash.png")) {
    logo->setPosition(centre);
    logo->setScale(0.8f);
    addChild(logo);
  }
  return true;
}

void LaunchScene::onEnter() {
  Node::onEnter();
  runAction(platform::Sequence::create(
      {platform::DelayTime::create(kSplashSeconds), platform::CallFunc::create([] { HomeScene::openScene(); })}));
}

void LaunchScene::resume() {
  Node::resume();
  ServiceLocator::getAnalytics()->trackScreen(kScreenName);
}

}  // namespace vesko
