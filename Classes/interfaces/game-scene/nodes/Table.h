#pragma once
// The table node: the four seats in seat order, the draw pile, the middle, and the
// dealing animation that flies 85 card backs to the seats in batches of five.

#include <array>
#include <functional>
#include <vector>

#include "Classes/interfaces/game-scene/StateListeningNode.h"
#include "uvo/loaders/ScreenBinding.h"
#include "platform/ui/Widget.h"

namespace vesko {

class CardDeck;
class CardPlayer;
class PlayedCollection;

class Table : public StateListeningNode<platform::ui::Widget>, public uvo::SceneBound {
 public:
  static constexpr int kDealtCards = 85;
  static constexpr int kBatch = 5;
  static constexpr float kDealStep = 0.035f;
  static constexpr float kDealTail = 0.515f;

  static Table* create();

  CardDeck* getCardDeck() const { return cardDeck_; }
  PlayedCollection* getPlayedCollection() const { return playedCollection_; }
  // Out of range past the fourth seat.
  CardPlayer* getPlayer(unsigned index) const { return players_.at(index); }
  std::vector<CardPlayer*> getListCardPlayer() const { return players_; }
  void notify(const std::function<void(CardPlayer*)>& function) const;
  void notifyCardFlyFinish(unsigned seat) const;
  // The seats in the order they receive batches, starting at `firstSeat`.
  std::vector<CardPlayer*> dealingOrder(unsigned firstSeat) const;
  void ChiaBai(std::function<void()> completion, unsigned firstSeat);
  // Seat of card k of the deal from `firstSeat`.
  static unsigned dealtSeat(int k, unsigned firstSeat);
  void handleRefreshEvents();
  platform::Vec2 getDeckRestingPosition() const;

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;
  void listen() override { handleRefreshEvents(); }

 private:
  std::array<CardPlayer*, 4> seats_{};
  CardDeck* cardDeck_ = nullptr;
  PlayedCollection* playedCollection_ = nullptr;
  platform::Node* _leftAnchor = nullptr;
  platform::Node* _rightAnchor = nullptr;
  std::vector<CardPlayer*> players_;
};

}  // namespace vesko
