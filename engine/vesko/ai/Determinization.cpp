#include "engine/vesko/ai/Determinization.h"

#include <array>
#include <utility>

#include "engine/vesko/RandomActionGenerator.h"

namespace engine::vesko {
namespace {

// Cards of a pending claim that are still in the claimant's hand: shown to every seat.
CardCollection shownClaimCards(const State& state, unsigned int& claimant) {
  const CapturedData claim = state.getCapturedData();
  claimant = State::NoPlayer;
  if (claim.first < 0 || claim.first >= 4) return {};
  claimant = static_cast<unsigned int>(claim.first);
  return state.getCapturedCombination() & state.getPlayerState(claimant).getCardCollection();
}

}  // namespace

CardCollection findHiddenCards(const State& state, unsigned int seat) {
  unsigned int claimant = State::NoPlayer;
  const CardCollection shown = shownClaimCards(state, claimant);
  CardCollection hidden;
  for (unsigned int other = 0; other < 4; ++other) {
    if (other != seat) hidden |= state.getPlayerState(other).getCardCollection();
  }
  for (const Card& card : state.getDeckCollection()) hidden.insert(card);
  return hidden - shown;
}

namespace {

State dealHidden(const State& state, unsigned int seat, std::minstd_rand& generator) {
  State guess = state;
  unsigned int claimant = State::NoPlayer;
  const CardCollection shown = shownClaimCards(state, claimant);
  // The hidden cards in ascending order: the guess depends on which cards are hidden,
  // never on where they are.
  const auto hidden = getCards<112>(findHiddenCards(state, seat));
  std::array<Card, 112> cards{};
  const std::size_t count = hidden.size();
  for (std::size_t i = 0; i < count; ++i) cards[i] = hidden[i];
  for (std::size_t i = count; i > 1; --i) {
    std::swap(cards[i - 1], cards[drawUniformFromOne(generator, static_cast<std::uint32_t>(i)) - 1]);
  }
  std::size_t next = 0;
  for (unsigned int other = 0; other < 4; ++other) {
    if (other == seat) continue;
    const CardCollection kept = other == claimant ? shown : CardCollection();
    const std::size_t size = state.getPlayerState(other).getCardCollection().size() - kept.size();
    CardCollection hand = kept;
    for (std::size_t i = 0; i < size; ++i) hand.insert(cards[next++]);
    guess.setPlayerCards(other, hand);
  }
  DeckCollection deck;
  for (std::size_t i = 0, size = state.getDeckCollection().size(); i < size; ++i) deck.push_back(cards[next++]);
  guess.setDeckCollection(deck);
  return guess;
}

}  // namespace

State determinize(const State& state, unsigned int seat, std::minstd_rand& generator) {
  if (seat >= 4 || state.isOver()) return state;
  // On a fresh deal a guessed rounding hand would end the game before the seat moves;
  // such guesses are drawn again (they are rare), and after a few the true deal is kept.
  for (int attempt = 0; attempt < 8; ++attempt) {
    State guess = dealHidden(state, seat, generator);
    if (!guess.isOver()) return guess;
  }
  return state;
}

}  // namespace engine::vesko
