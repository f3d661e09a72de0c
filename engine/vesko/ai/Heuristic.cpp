/*
 * Chooses discards by a cheap rule: give up the left-over card with the fewest partners in the
 * hand. chooseGreedyAction applies the rule as a complete player, while HeuristicPlayout mixes it
 * with random moves inside a search. Both fall back to another move when the rule finds no card.
 */
#include "engine/vesko/ai/Heuristic.h"

#include <bit>

#include "engine/vesko/Combinations.h"
#include "engine/vesko/RandomActionGenerator.h"

namespace engine::vesko {
namespace {

// Every card that can share a combination with the card: the soldiers for a soldier,
// else the three pieces of its chow group in its colour.
CardCollection partnerGroup(Card card) {
  const std::uint32_t piece = getPiece(card);
  // Each piece fills 16 bits, with its copies in one colour four bits apart. Colour index 2 gives
  // 0x4444, and the shifts by 16 repeat that pattern for the neighbouring pieces: 1 to 3 in the
  // low half, 4 to 6 in the high half.
  const std::uint64_t lanes = 0x1111ull << getColorIndex(card);
  if (piece == 0) return CardCollection::soldiers();
  if (piece <= 3) return CardCollection(absl::MakeUint128(0, (lanes << 16) | (lanes << 32) | (lanes << 48)));
  return CardCollection(absl::MakeUint128(lanes | (lanes << 16) | (lanes << 32), 0));
}

}  // namespace

unsigned countPartners(CardCollection hand, Card card) {
  CardCollection partners = hand & partnerGroup(card);
  // The group includes the card itself, so three copies of a card count two partners each.
  partners.erase(card);
  return static_cast<unsigned>(partners.size());
}

Card findLeastUsefulCard(CardCollection hand) {
  const CardCollection candidates = findLeftOverCards(hand) - CardCollection::generals();
  Card best = Card::none();
  unsigned fewest = ~0u;
  for (const Card& card : getCards<21>(candidates)) {
    // Partners are counted in the whole hand, including cards already bound in combinations.
    const unsigned partners = countPartners(hand, card);
    // The strict comparison keeps the earlier card on a tie.
    if (partners < fewest) {
      fewest = partners;
      best = card;
    }
  }
  return best;
}

Action chooseGreedyAction(const State& state) {
  Action first = Action::createNullAction();
  bool any = false;
  bool play = false;
  state.findActions([&](const Action& action) {
    if (!any) first = action;
    any = true;
    play = play || action.getType() == Action::Type::Play;
  });
  if (!play) return first;
  const Card card = findLeastUsefulCard(state.getPlayerState(state.getNextPlayerIndex()).getCardCollection());
  return card.isNone() ? first : Action::createPlayAction(card);
}

}  // namespace engine::vesko

namespace engine::vesko {

bool isPlayTurn(const State& state) {
  // A fresh deal has no last action to judge by, so having a seat to act decides.
  if (state.isNew()) return state.getNextPlayerIndex() < 4;
  return !state.isOver() && !state.isNewRound() && state.getLastAction().getType() == Action::Type::Capture;
}

void HeuristicPlayout::operator()(State& state) const {
  // With a share of 0 the test stops here and draws no random number.
  if (greedyShare > 0.0f && isPlayTurn(state)) {
    std::minstd_rand& generator = getRandomActionGenerator();
    // minstd yields 1 .. 2^31 - 2
    const float draw = static_cast<float>(generator() - 1) / static_cast<float>(std::minstd_rand::max());
    if (draw < greedyShare) {
      const Card card = findLeastUsefulCard(state.getPlayerState(state.getNextPlayerIndex()).getCardCollection());
      if (!card.isNone()) {
        state.applyAction(Action::createPlayAction(card));
        return;
      }
    }
  }
  // Reached outside play turns, when the draw misses the share, or when no left-over card
  // qualifies.
  state.applyRandomAction();
}

}  // namespace engine::vesko
