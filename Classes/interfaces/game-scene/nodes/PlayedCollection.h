#pragma once
// The middle of the table: the card just played or drawn, the previous one shifted
// aside, and the gathering of a capture's cards towards the seat that takes them.

#include <vector>

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "engine/vesko/State.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Widget.h"

namespace vesko {

class Table;

class PlayedCollection : public StateListeningNode<platform::ui::Widget>, public uvo::SceneBound {
 public:
  static constexpr float kLargestStep = 35;
  // The trace of the last cards that came to the table (played or drawn), oldest first.
  static constexpr std::size_t kTraceLength = 6;

  static PlayedCollection* create();

  void clear();
  void createNewCollection(const engine::vesko::CardCollection& cards, float delay);
  void playFlyingCollection(unsigned seat, const engine::vesko::CardCollection& cards, float unused);
  void drawCard(unsigned seat, const engine::vesko::Card& card, const engine::vesko::DeckCollection& deck);
  void grabCards(unsigned seat);
  void showAllPassed();
  void onNewGame() { clear(); }
  void onGameOver() {}
  Table* getTable() const { return table_; }
  void setTable(Table* table) { table_ = table; }

  CardSpriteCollection* getCurrentCollection() const { return currentCollection_; }
  CardSpriteCollection* getLastCollection() const { return lastCollection_; }
  CardSpriteCollection* getTraceCollection() const { return traceCollection_; }
  const std::vector<engine::vesko::Card>& getTrace() const { return trace_; }

  void handleNewGameEvents();
  void handleAllPassedEvents();
  void handleCardPlayedEvents();
  void handleCardCapturedEvents();
  void handleCardDrawnEvents();
  void handleGameOverEvents();
  void handleRefreshEvents();

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override;

 private:
  void gather(CardSpriteCollection* collection, const platform::Vec2& target);
  void addToTrace(const engine::vesko::Card& card);
  void clearTrace();

  CardSpriteCollection* currentCollection_ = nullptr;
  CardSpriteCollection* lastCollection_ = nullptr;
  Table* table_ = nullptr;
  CardSpriteCollection* traceCollection_ = nullptr;
  platform::Node* traceCaption_ = nullptr;
  std::vector<engine::vesko::Card> trace_;
};

}  // namespace vesko
