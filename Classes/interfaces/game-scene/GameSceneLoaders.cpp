// The class names of the game scene's files and the reading of the scene.

#include "Classes/common/AdsBackground.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/SceneBinding.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "platform/director/Director.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Scene.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"
#include "platform/scene/TransitionScene.h"
#include "uvo/loaders/SceneOpening.h"

namespace vesko {

using namespace platform;

// Builds the name-to-loader table the reader uses to turn class names in the scene file into
// nodes. The base loader picked for a name decides which properties can be read for it, so it has
// to fit the type its factory returns.
NodeLoaderLibrary* GameScene::createLoaderLibrary(bool continuing) {
  // The toolkit's widgets and "ButtonEx", the shell's texts and pictures, then the table.
  NodeLoaderLibrary* library = uvo::createToolkitLoaderLibrary();
  // These two helpers capture the library pointer and serve only during this call; the factories
  // passed through them are moved into the loaders and run later, while a file is read.
  auto widget = [library](const char* name, FactoryLoader<WidgetLoader>::Factory factory) {
    library->registerNodeLoader(name, FactoryLoader<WidgetLoader>::create(std::move(factory)));
  };
  auto node = [library](const char* name, FactoryLoader<NodeLoader>::Factory factory) {
    library->registerNodeLoader(name, FactoryLoader<NodeLoader>::create(std::move(factory)));
  };
  // Text, button and sprite kinds are registered directly, since the helpers above cover only the
  // plain widget and node loaders.
  library->registerNodeLoader("MultilingualLabel",
                              FactoryLoader<TextLoader>::create([] { return MultilingualLabel::create(); }));
  library->registerNodeLoader("MultilingualButton",
                              FactoryLoader<ButtonLoader>::create([] { return MultilingualButton::create(); }));
  library->registerNodeLoader("BackgroundSprite", FactoryLoader<SpriteLoader>::create([] {
                                return BackgroundSprite::create(ResolutionPolicy::NoBorder);
                              }));
  widget("AdsBackground", [] { return AdsBackground::create(); });
  // The reader creates the scene by its class name and passes no arguments, so the flag travels
  // inside the factory.
  widget("GameScene", [continuing] { return GameScene::create(continuing); });
  node("ControlPanel", [] { return ControlPanel::create(); });
  widget("UserPlayer", [] { return UserPlayer::create(); });
  widget("Table", [] { return Table::create(); });
  library->registerNodeLoader("CardSprite", FactoryLoader<SpriteLoader>::create([] { return CardSprite::create(); }));
  node("CardSpriteCollection", [] { return CardSpriteCollection::create(); });
  widget("PlayedCollection", [] { return PlayedCollection::create(); });
  widget("CardDeck", [] { return CardDeck::create(); });
  const char* seats[] = {"BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"};
  // The position in the array is the seat number, so "RightPlayer" creates seat 1. The seat is
  // captured by value because the factory runs after the loop variable is gone.
  for (unsigned seat = 0; seat < 4; ++seat) widget(seats[seat], [seat] { return AiPlayer::create(seat); });
  library->registerNodeLoader("PointsLabel", FactoryLoader<TextLoader>::create([] { return PointsLabel::create(); }));
  node("FinishingAnimation", [] { return FinishingAnimation::create(); });
  node("AvatarSprite", [] { return AvatarSprite::create(); });
  widget("AnChotNode", [] { return AnChotNode::create(); });
  return library;
}

// A failed read returns before any Scene is made. On success the root read from the file becomes
// the new scene's child.
Scene* GameScene::createScene(bool continuing) {
  RefPtr<SceneReader> reader = SceneReader::create(createLoaderLibrary(continuing));
  Node* root = reader->readNodeGraphFromFile(kSceneFile);
  if (!root) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(root);
  return scene;
}

// When the scene could not be read, nothing is replaced and the running one stays. Otherwise the
// fade takes half a second.
void GameScene::openScene(bool continuing) {
  if (Scene* scene = createScene(continuing))
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, scene));
}

}  // namespace vesko
