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

void shuffle(Card* cards, std::size_t count, std::minstd_rand& generator) {
  for (std::size_t i = count; i > 1; --i) {
    std::swap(cards[i - 1], cards[drawUniformFromOne(generator, static_cast<std::uint32_t>(i)) - 1]);
  }
}

// Where the pooled cards go: the other hands (index = seat) and the deck (index 4).
constexpr std::size_t DeckSlot = 4;

State dealHidden(const State& state, unsigned int seat, std::minstd_rand& generator, GuessedPart guessed,
                 const SeenPasses& seen) {
  const bool hands = guessed != GuessedPart::DeckOnly;
  const bool deck = guessed != GuessedPart::HandsOnly;
  State guess = state;
  unsigned int claimant = State::NoPlayer;
  const CardCollection shown = shownClaimCards(state, claimant);
  CardCollection deckCards;
  for (const Card& card : state.getDeckCollection()) deckCards.insert(card);
  CardCollection pool = findHiddenCards(state, seat);
  if (!hands) pool = deckCards;
  if (!deck) pool -= deckCards;
  // The pooled cards in ascending order: the guess depends on which cards are hidden,
  // never on where they are.
  const auto pooled = getCards<112>(pool);
  std::array<Card, 112> cards{};
  const std::size_t count = pooled.size();
  for (std::size_t i = 0; i < count; ++i) cards[i] = pooled[i];
  shuffle(cards.data(), count, generator);

  std::array<std::size_t, 5> room{};
  std::array<CardCollection, 5> dealt{};
  std::array<CardCollection, 5> unlikely{};
  for (unsigned int other = 0; hands && other < 4; ++other) {
    if (other == seat) continue;
    const CardCollection kept = other == claimant ? shown : CardCollection();
    room[other] = state.getPlayerState(other).getCardCollection().size() - kept.size();
    dealt[other] = kept;
    unlikely[other] = seen.unlikelyCards(other);
  }
  if (deck) room[DeckSlot] = state.getDeckCollection().size();
  // A card a seat has shown it lacks goes elsewhere, each place chosen in proportion
  // to its room (a sequential draw close to the deal conditioned on the passes); if
  // only that seat has room left, the card goes there after all.
  std::array<bool, 112> placed{};
  std::array<Card, 112> deckOrder{};
  std::size_t deckCount = 0;
  bool deckNeedsShuffle = false;
  auto place = [&](std::size_t slot, Card card) {
    if (slot == DeckSlot)
      deckOrder[deckCount++] = card;
    else
      dealt[slot].insert(card);
    --room[slot];
  };
  for (std::size_t i = 0; i < count; ++i) {
    const Card card = cards[i];
    std::uint32_t total = 0;
    std::array<std::uint32_t, 5> weight{};
    for (std::size_t slot = 0; slot < 5; ++slot) {
      if (unlikely[slot].contain(card)) continue;
      weight[slot] = static_cast<std::uint32_t>(room[slot]);
      total += weight[slot];
    }
    if (total == static_cast<std::uint32_t>(room[0] + room[1] + room[2] + room[3] + room[4])) continue;
    if (total == 0) continue;
    std::uint32_t pick = drawUniformFromOne(generator, total);
    std::size_t slot = 0;
    while (pick > weight[slot]) pick -= weight[slot++];
    place(slot, card);
    deckNeedsShuffle = deckNeedsShuffle || slot == DeckSlot;
    placed[i] = true;
  }
  // The rest fill the remaining room in their shuffled order.
  std::size_t slot = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (placed[i]) continue;
    while (slot < 5 && room[slot] == 0) ++slot;
    if (slot == 5) break;
    place(slot, cards[i]);
  }
  for (unsigned int other = 0; hands && other < 4; ++other) {
    if (other != seat) guess.setPlayerCards(other, dealt[other]);
  }
  if (deck) {
    // The cards placed first would otherwise lie at the bottom.
    if (deckNeedsShuffle) shuffle(deckOrder.data(), deckCount, generator);
    DeckCollection shuffled;
    for (std::size_t i = 0; i < deckCount; ++i) shuffled.push_back(deckOrder[i]);
    guess.setDeckCollection(shuffled);
  }
  return guess;
}

}  // namespace

State determinize(const State& state, unsigned int seat, std::minstd_rand& generator, GuessedPart guessed,
                  const SeenPasses& seen) {
  if (seat >= 4 || state.isOver()) return state;
  // On a fresh deal a guessed rounding hand would end the game before the seat moves;
  // such guesses are drawn again (they are rare), and after a few the true deal is kept.
  for (int attempt = 0; attempt < 8; ++attempt) {
    State guess = dealHidden(state, seat, generator, guessed, seen);
    if (!guess.isOver()) return guess;
  }
  return state;
}

}  // namespace engine::vesko
