/*
 * Shuffles the numbers 0 to 111 and deals them from the array's end into a new State. The stored
 * last game decides which seat opens. Seed and last game persist between builds, so each affects
 * every later deal.
 */
#include "engine/vesko/StateBuilder.h"

#include <array>
#include <utility>

#include "engine/vesko/RandomActionGenerator.h"

namespace engine::vesko {

void StateBuilder::setSeed(std::uint64_t seed) {
  generator_.seed(toMinstdSeed(seed));
  seeded_ = true;
}

void StateBuilder::setLastState(const State& state) {
  lastState_ = state;
  hasLastState_ = true;
}

State StateBuilder::build() {
  std::minstd_rand unseeded;
  // A reference, so a seeded build advances generator_ itself and the next deal differs.
  std::minstd_rand& generator = seeded_ ? generator_ : unseeded;
  if (!seeded_) {
    generator.seed(toMinstdSeed(readRandomDevice()));
  }
  std::array<std::uint32_t, 112> numbers;
  for (std::uint32_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = i;
  }
  // Fisher-Yates with our own unbiased draw, so a seed deals the same cards everywhere.
  for (std::uint32_t i = numbers.size() - 1; i > 0; --i) {
    std::swap(numbers[i], numbers[drawUniformFromOne(generator, i + 1) - 1]);
  }

  // Seat 0 opens when there is no last state or no winner in it.
  unsigned int first = 0;
  if (hasLastState_) {
    for (unsigned int seat = 0; seat < 4; ++seat) {
      if (lastState_.getPlayerState(seat).getRanking() == PlayerRanking::Win) {
        first = seat;
        break;
      }
    }
  }

  State state;
  state.setHostPlayerIndex(first);
  state.setNextPlayerIndex(first);
  std::size_t remaining = numbers.size();
  for (unsigned int seat = 0; seat < 4; ++seat) {
    CardCollection hand;
    const unsigned int count = seat == first ? 21 : 20;
    for (unsigned int i = 0; i < count; ++i) {
      hand.insert(Card(numbers[--remaining]));
    }
    state.setPlayerCards(seat, hand);
  }
  DeckCollection deck;
  // 112 - 21 - 3 * 20 leaves 31 cards, exactly the deck's capacity; numbers[0] goes in last and is
  // drawn first.
  while (remaining > 0) {
    deck.push_back(Card(numbers[--remaining]));
  }
  state.setDeckCollection(deck);
  return state;
}

}  // namespace engine::vesko
