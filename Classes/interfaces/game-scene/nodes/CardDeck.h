#pragma once
// The draw pile: one face-down sprite per card left, stacked half a unit apart and
// turned by a quarter, a card back on top, and the count of cards left. Rebuilt from
// every new game's deck; each draw shrinks it and flies the drawn card to the middle.

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "engine/core/CardCollectionProtocol.h"
#include "engine/core/Transformation.h"
#include "engine/vesko/State.h"
#include "platform/base/RefPtr.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace vesko {

using DeckList = engine::vesko::DeckCollection;

class CardDeck : public engine::core::CardDeckProtocol<engine::vesko::Card, engine::vesko::CardCollection>,
                 public StateListeningNode<platform::ui::Widget>,
                 public uvo::SceneBound {
 public:
  static CardDeck* create();
  bool init() override;

  void onNewGame(const DeckList& deck);
  void drawCard(unsigned seat, const engine::vesko::Card& card, const DeckList& deckAfter,
                const engine::core::Transformation& target);
  void onGameOver() {}
  void handleNewGameEvents();
  void handleGameOverEvents();
  void handleRefreshEvents();

  CardSprite* getCardBackground() const { return cardBackground_.get(); }
  CardSpriteCollection* getDeckCollection() const { return deckCollection_; }
  platform::ui::Text* getCounterLabel() const { return counterLabel_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  void setDeck(const DeckList& deck);

  platform::RefPtr<CardSprite> cardBackground_;
  CardSpriteCollection* deckCollection_ = nullptr;
  platform::ui::Text* counterLabel_ = nullptr;
  table::SettingWatch settingsWatch_;
};

}  // namespace vesko
