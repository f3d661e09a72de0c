/*
 * Builds a reader that knows the game's shared node classes by name, and opens scene files through
 * it. The open calls each build a new reader, use it for one file and drop it, so no registration
 * carries over from one call to the next. SceneUtils itself holds no state.
 */
#include "Classes/SceneUtils.h"

#include "Classes/common/AdsBackground.h"
#include "Classes/common/ExpandedMenu.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/WaitingSprite.h"
#include "Classes/components/SoundButtons.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.h"
#include "Classes/interfaces/game-scene/nodes/AnChotNode.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"
#include "Classes/interfaces/game-scene/nodes/Table.h"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"

namespace vesko {

uvo::ScreenReader screenReader() {
  uvo::ScreenReader reader;
  // A name here must match the class name written in the scene files. BackgroundSprite is also
  // registered with the NoBorder resolution policy.
  reader.add<MultilingualLabel>("MultilingualLabel")
      .add<MultilingualButton>("MultilingualButton")
      .add<AdsBackground>(AdsBackground::kClassName)
      .add<SoundButton>("SoundButton")
      .add<MusicButton>("MusicButton")
      .add<BackgroundSprite>("BackgroundSprite", platform::ResolutionPolicy::NoBorder)
      .add<WaitingSprite>("WaitingSprite")
      .add<ExpandedMenu>("ExpandedMenu");
  // The table's parts; the seats by the file that lays each one out.
  reader.add<ControlPanel>("ControlPanel")
      .add<Table>("Table")
      .add<CardDeck>("CardDeck")
      .add<CardSprite>("CardSprite")
      .add<CardSpriteCollection>("CardSpriteCollection")
      .add<PlayedCollection>("PlayedCollection")
      .add<UserPlayer>("UserPlayer")
      .add<AvatarSprite>("AvatarSprite")
      .add<PointsLabel>("PointsLabel")
      .add<FinishingAnimation>("FinishingAnimation")
      .add<AnChotNode>("AnChotNode");
  // The position in this array is the seat number handed to AiPlayer: "BottomPlayer" gets 0 and
  // "LeftPlayer" gets 3, so reordering the names changes the seats.
  const char* seats[] = {"BottomPlayer", "RightPlayer", "TopPlayer", "LeftPlayer"};
  // One class serves four names, told apart by the seat argument. The bound is written out, so it
  // has to change together with the array.
  for (unsigned seat = 0; seat < 4; ++seat) reader.add<AiPlayer>(seats[seat], seat);
  return reader;
}

SceneUtils* SceneUtils::getInstance() {
  static SceneUtils instance;
  return &instance;
}

// Only the shared classes are known to this reader; a file whose root is a screen's own class
// needs that class added to screenReader() first.
platform::Scene* SceneUtils::openScene(const std::string& file) { return screenReader().readScene(file); }

platform::Node* SceneUtils::openNode(const std::string& file) { return screenReader().readNode(file); }

}  // namespace vesko
