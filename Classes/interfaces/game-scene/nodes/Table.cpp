/*
 * Holds the seats and runs the dealing animation. Loading collects the bound seats into players_,
 * the list that notifications and dealing work from. ChiaBai then moves the deck to the middle,
 * tells the seats that dealing has begun, and schedules every card flight up front with growing
 * delays. A separate timer on the table ends the deal: it puts the deck to rest, tells the seats,
 * and calls the completion.
 */
#include "Classes/interfaces/game-scene/nodes/Table.h"

#include <algorithm>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/CardDeck.h"
#include "Classes/interfaces/game-scene/nodes/CardPlayer.h"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.h"
#include "engine/vesko/StateEvents.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"

namespace vesko {

using namespace platform;

Table* Table::create() { return createInitialised<Table>(); }

const uvo::SceneBinding& Table::sceneBinding() const {
  UVO_SCENE_BINDING(Table, B::numbered("player", "", &Table::seats_),
                    UVO_MEMBERS(cardDeck_, playedCollection_, _leftAnchor, _rightAnchor));
}

// players_ leaves out missing seats, so a position in it matches the seat number only when all
// four are bound.
void Table::onSceneLoaded() {
  players_.clear();
  for (CardPlayer* seat : seats_)
    if (seat) players_.push_back(seat);
  if (playedCollection_) playedCollection_->setTable(this);
  // The person's seat (its raised cards, the reasons over its buttons) is drawn over
  // the computer seats' fans and piles.
  if (seats_[0]) {
    // Draw order counts only among siblings, so the walk climbs to the ancestor that is a direct
    // child of the table. If the seat is not below the table, nothing changes.
    Node* child = seats_[0];
    while (child->getParent() && child->getParent() != this) child = child->getParent();
    if (child->getParent() == this) child->setLocalZOrder(10);
  }
}

// Three quarters across and up: a table of 480 by 320 gives (360, 240).
Vec2 Table::getDeckRestingPosition() const {
  return Vec2(0.75f * getContentSize().width, 0.75f * getContentSize().height);
}

// A refreshed game has no deal to bring the deck to its place, so it is put there directly.
void Table::handleRefreshEvents() {
  listeners().addListener<engine::core::RefreshListener>([this](const engine::vesko::State&) {
    if (cardDeck_) cardDeck_->setPosition(getDeckRestingPosition());
  });
}

void Table::notify(const std::function<void(CardPlayer*)>& function) const {
  for (CardPlayer* seat : players_) function(seat);
}

// Matches by the seat's own index, not by its place in the list; an unknown seat is ignored.
void Table::notifyCardFlyFinish(unsigned seat) const {
  for (CardPlayer* player : players_) {
    if (player->getPlayerIndex() == seat) {
      player->onReceivedCardDeal();
      return;
    }
  }
}

// With seats 0 to 3 and firstSeat 2 the result is 2, 3, 0, 1. If no seat has that index, the order
// simply starts at the lowest.
std::vector<CardPlayer*> Table::dealingOrder(unsigned firstSeat) const {
  std::vector<CardPlayer*> order = players_;
  std::stable_sort(order.begin(), order.end(),
                   [](CardPlayer* a, CardPlayer* b) { return a->getPlayerIndex() < b->getPlayerIndex(); });
  const auto first =
      std::find_if(order.begin(), order.end(), [firstSeat](CardPlayer* p) { return p->getPlayerIndex() == firstSeat; });
  if (first != order.end()) std::rotate(order.begin(), first, order.end());
  return order;
}

// Card 7 dealt from seat 3 lies in batch 1, so it goes to seat (3 + 1) % 4 = 0.
unsigned Table::dealtSeat(int k, unsigned firstSeat) { return (firstSeat + static_cast<unsigned>(k / kBatch)) % 4; }

void Table::ChiaBai(std::function<void()> completion, unsigned firstSeat) {
  const std::vector<CardPlayer*> order = dealingOrder(firstSeat);
  if (cardDeck_ && _leftAnchor)
    cardDeck_->setPosition(Vec2(getContentSize().width * 0.5f, _leftAnchor->getPositionY()));
  notify([](CardPlayer* seat) { seat->onDealingCardStarted(); });

  if (!order.empty()) {
    // Read after the deck has moved to the middle, so the cards fly out from there.
    const Vec2 deckWorld = cardDeck_ ? cardDeck_->getParent()->convertToWorldSpace(cardDeck_->getPosition()) : Vec2();
    float delay = 0;
    for (int k = 0; k < kDealtCards; ++k, delay += kDealStep) {
      // With four seats the 85 cards make 17 batches, so the first seat receives five batches (25
      // cards) and the others four (20 each).
      CardPlayer* receiver = order[static_cast<std::size_t>(k / kBatch) % order.size()];
      CardSprite* card = CardSprite::create();
      card->setPosition(deckWorld);
      card->setRotation(0);
      card->setScale(0.6f);
      // The falling z-order keeps earlier cards above those that leave after them.
      addChild(card, -k);
      // The seat's deal position is in the seat's own space.
      const Vec2 target = receiver->convertToWorldSpace(receiver->getCardDealPosition());
      const unsigned seat = receiver->getPlayerIndex();
      std::vector<FiniteTimeAction*> together{
          Sequence::create({DelayTime::create(0.3825f), FadeOut::create(0.09f)}),
          MoveTo::create(0.45f, target),
          Sequence::create({SkewTo::create(0.1125f, 30, 30), DelayTime::create(0.225f), SkewTo::create(0.1125f, 0, 0)}),
      };
      // One sound for each batch of five, played as its first card sets off.
      if (k % kBatch == 0)
        together.push_back(CallFunc::create([] { table::playSoundEffect(table::SoundEffect::CardPlayed); }));
      // Each card waits its turn, flies, reports its landing to the seat, and only then removes
      // itself.
      card->runAction(
          Sequence::create({DelayTime::create(delay), Spawn::create(together),
                            CallFunc::create([this, seat] { notifyCardFlyFinish(seat); }), RemoveSelf::create()}));
    }
  }
  // Single-precision sum of the steps, as the cards' own delays add up.
  float total = 0;
  for (int k = 0; k < kDealtCards; ++k) total += kDealStep;
  // The last card leaves at 84 * 0.035 = 2.94 s and its longest flight action takes 0.4725 s, so
  // it lands at about 3.41 s. This timer fires at 2.975 + 0.515 = 3.49 s, after every landing. It
  // also runs when there are no seats, so the completion is still called.
  runAction(Sequence::create({DelayTime::create(total + kDealTail), CallFunc::create([this, completion] {
                                if (cardDeck_) {
                                  cardDeck_->setVisible(true);
                                  cardDeck_->setPosition(getDeckRestingPosition());
                                }
                                notify([](CardPlayer* seat) { seat->onDealingCardFinished(); });
                                if (completion) completion();
                              })}));
}

}  // namespace vesko
