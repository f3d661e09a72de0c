#include "Classes/interfaces/ScreenRegistry.h"

#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/template-screen/TemplateDialog.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Scene.h"

namespace vesko {

namespace {
// A part of the table read on its own with the game scene's loaders.
platform::Node* tablePart(const char* file) {
  platform::RefPtr<platform::SceneReader> reader = platform::SceneReader::create(GameScene::createLoaderLibrary(false));
  return reader->readNodeGraphFromFile(file);
}
}  // namespace

const std::vector<ScreenEntry>& screenRegistry() {
  using Kind = ScreenEntry::Kind;
  using BackKey = ScreenEntry::BackKey;
  static const std::vector<ScreenEntry> rows{
      {"game-scene/AvatarSprite", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/AvatarSprite"); }},
      {"game-scene/CardDeck", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/CardDeck"); }},
      {"game-scene/ControlPanel", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/ControlPanel"); }},
      {"game-scene/FinishingAnimation", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/FinishingAnimation"); }},
      {GameScene::kSceneFile, "Game scene", Kind::Scene, BackKey::Handled,
       [] { return static_cast<platform::Node*>(GameScene::createScene(false)); }},
      {"game-scene/LeftPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/LeftPlayer"); }},
      {"game-scene/PlayedCollection", "", Kind::Node, BackKey::Ignored,
       [] { return tablePart("game-scene/PlayedCollection"); }},
      {"game-scene/RightPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/RightPlayer"); }},
      {"game-scene/Table", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/Table"); }},
      {"game-scene/TopPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/TopPlayer"); }},
      {"game-scene/UserPlayer", "", Kind::Node, BackKey::Ignored, [] { return tablePart("game-scene/UserPlayer"); }},
      {TemplateDialog::kSceneFile, TemplateDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       [] { return TemplateDialog::openNode(); }},
  };
  return rows;
}

}  // namespace vesko
