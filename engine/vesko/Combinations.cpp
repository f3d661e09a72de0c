#include "engine/vesko/Combinations.h"

#include "engine/core/BitPopCount.h"

#include <array>
#include <atomic>
#if VESKO_BIT_INSTRUCTIONS
#include <immintrin.h>
#endif
#include <bit>
#include <cstdint>

namespace engine::vesko {
namespace {

// Layout: piece p occupies bits 16p..16p+15 of the 112-bit set, bit 4 * copy + colour
// inside it. Pieces 0-3 live in the low word, 4-6 in the high word, so every rule works
// on the two 64-bit words independently. A "lane" is one piece in one colour: bit 16p + c
// of the lane masks below marks the four copies 16p + c + {0, 4, 8, 12}.
constexpr std::uint64_t LaneMask = 0x000F000F000F000Full;
// The lanes of piece 6 (generals) in the high word.
constexpr std::uint64_t GeneralLanes = 0x0000000F00000000ull;
constexpr std::uint64_t SoldierMask = 0xFFFFull;

struct Lanes {
  std::uint64_t a, b, c, d;  // copy 0, 1, 2, 3 of each lane

  explicit Lanes(std::uint64_t word)
      : a(word & LaneMask), b((word >> 4) & LaneMask), c((word >> 8) & LaneMask), d((word >> 12) & LaneMask) {}

  std::uint64_t all4() const { return a & b & c & d; }
  std::uint64_t atLeast3() const { return (a & b & (c | d)) | (c & d & (a | b)); }
  std::uint64_t atLeast2() const { return (a & (b | c | d)) | (b & (c | d)) | (c & d); }
};

// Every copy of the lanes set in laneBits.
constexpr std::uint64_t spread(std::uint64_t laneBits) { return laneBits * 0x1111ull; }

constexpr std::uint64_t lowMaskThrough(unsigned position) { return position >= 63 ? ~0ull : (2ull << position) - 1; }

CardCollection makeCollection(unsigned half, std::uint64_t bits) {
  return CardCollection(half == 0 ? absl::MakeUint128(0, bits) : absl::MakeUint128(bits, 0));
}

inline std::uint64_t lowestBit(std::uint64_t word) { return word & (0 - word); }

// The completion positions of groups of n identical cards: the card at which the walk over
// ascending cards fills each group. Iterating them in ascending order gives the order of
// the rules (by piece, then by the moment the group filled up).
std::uint64_t completionPositions(std::uint64_t word, unsigned groupSize, unsigned half) {
  const Lanes lanes(word);
  std::uint64_t result = 0;
  switch (groupSize) {
    case 1: return half == 1 ? word & ~spread(GeneralLanes) : word;
    case 2: {
      const std::uint64_t ab = lanes.a & lanes.b;
      const std::uint64_t secondAtC = (lanes.a ^ lanes.b) & lanes.c;
      const std::uint64_t oneOfAbc = (lanes.a ^ lanes.b ^ lanes.c) & ~(ab & lanes.c);
      result = (ab << 4) | (secondAtC << 8) | ((oneOfAbc & lanes.d) << 12) | (lanes.all4() << 12);
      break;
    }
    case 3: {
      const std::uint64_t abc = lanes.a & lanes.b & lanes.c;
      const std::uint64_t twoOfAbc = ((lanes.a & lanes.b) | (lanes.a & lanes.c) | (lanes.b & lanes.c)) & ~abc;
      result = (abc << 8) | ((twoOfAbc & lanes.d) << 12);
      break;
    }
    case 4: return lanes.all4() << 12;
    default: return 0;
  }
  return half == 1 ? result & ~spread(GeneralLanes) : result;
}

template <class Append>
void forEachSameRankGroup(CardCollection collection, unsigned groupSize, Append&& append) {
  const std::uint64_t words[2] = {absl::Uint128Low64(collection.getValue()),
                                  absl::Uint128High64(collection.getValue())};
  for (unsigned half = 0; half < 2; ++half) {
    const std::uint64_t word = words[half];
    std::uint64_t positions = completionPositions(word, groupSize, half);
    while (positions != 0) {
      const unsigned position = static_cast<unsigned>(std::countr_zero(positions));
      positions &= positions - 1;
      const unsigned lane = position & ~12u;
      std::uint64_t group = word & (0x1111ull << lane) & lowMaskThrough(position);
      if (groupSize == 1) {
        group = 1ull << position;
      } else if (groupSize == 2 && (position - lane) == 12 && ((word >> lane) & 0x1111ull) == 0x1111ull) {
        group = word & (0x1100ull << lane);  // the second pair of four copies
      }
      append(makeCollection(half, group));
    }
  }
}

// The lanes (bit 16p + c) that hold at least one card.
constexpr std::uint64_t presentLanes(std::uint64_t word) {
  return (word | (word >> 4) | (word >> 8) | (word >> 12)) & LaneMask;
}

// Chows of three pieces of one colour; the pieces are given as bit offsets in one word.
template <class Append>
void forEachChow(std::uint64_t word, unsigned half, unsigned offsetA, unsigned offsetB, unsigned offsetC,
                 Append&& append) {
  const std::uint64_t present = presentLanes(word);
  std::uint64_t colors = (present >> offsetA) & (present >> offsetB) & (present >> offsetC) & 0xF;
  while (colors != 0) {
    const unsigned color = static_cast<unsigned>(std::countr_zero(colors));
    colors &= colors - 1;
    const std::uint64_t laneBits = 0x1111ull << color;
    std::uint64_t a = (word >> offsetA) & laneBits;
    std::uint64_t b = (word >> offsetB) & laneBits;
    std::uint64_t c = (word >> offsetC) & laneBits;
    while (a != 0 && b != 0 && c != 0) {
      const std::uint64_t la = lowestBit(a), lb = lowestBit(b), lc = lowestBit(c);
      append(makeCollection(half, (la << offsetA) | (lb << offsetB) | (lc << offsetC)));
      a ^= la;
      b ^= lb;
      c ^= lc;
    }
  }
}

template <class Append>
void forEachChowTST(CardCollection collection, Append&& append) {
  // elephant (piece 4), advisor (5), general (6): the high word at bits 0, 16, 32
  forEachChow(absl::Uint128High64(collection.getValue()), 1, 0, 16, 32, append);
}

template <class Append>
void forEachChowXPM(CardCollection collection, Append&& append) {
  // chariot (piece 3), cannon (2), horse (1): the low word at bits 48, 32, 16
  forEachChow(absl::Uint128Low64(collection.getValue()), 0, 48, 32, 16, append);
}

// Soldiers of different colours: passes over the non-empty colour buckets, each pass
// taking the lowest card of each bucket until the group is full; a short pass is discarded.
template <class Append>
void forEachSoldierGroup(CardCollection collection, unsigned groupSize, Append&& append) {
  const std::uint64_t soldiers = absl::Uint128Low64(collection.getValue()) & SoldierMask;
  std::uint64_t buckets[4];
  unsigned bucketCount = 0;
  unsigned largest = 0;
  for (unsigned color = 0; color < 4; ++color) {
    const std::uint64_t bucket = soldiers & (0x1111ull << color);
    if (bucket != 0) {
      buckets[bucketCount++] = bucket;
      largest = std::max(largest, static_cast<unsigned>(engine::detail::bitPopCount64(bucket)));
    }
  }
  if (bucketCount < groupSize || largest == 0 || groupSize == 0) {
    return;
  }
  for (unsigned passIndex = 0; passIndex < largest; ++passIndex) {
    std::uint64_t group = 0;
    unsigned size = 0;
    for (unsigned i = 0; i < bucketCount; ++i) {
      if (buckets[i] != 0) {
        const std::uint64_t card = lowestBit(buckets[i]);
        buckets[i] ^= card;
        group |= card;
        if (++size == groupSize) {
          append(makeCollection(0, group));
          break;
        }
      }
    }
  }
}

struct ListAppender {
  CombinationList& list;
  void operator()(CardCollection combination) const {
    if (list.size() < list.capacity()) {
      list.push_back(combination);
    }
  }
};

template <class Finder>
CombinationList collect(Finder&& finder) {
  CombinationList list;
  finder(ListAppender{list});
  return list;
}

using Kind = CombinationKind;

// The kind of a set. Hw counts bits with the popcnt instruction; it is inlined only into
// functions compiled for it (classifyWithBitInstructions below).
template <bool Hw>
[[gnu::always_inline]] inline unsigned countBits(std::uint64_t word) {
  if constexpr (Hw) {
    return static_cast<unsigned>(__builtin_popcountll(word));
  } else {
    return engine::detail::bitPopCount64(word);
  }
}

template <bool Hw>
[[gnu::always_inline]] inline Kind classifyWith(CardCollection collection) {
  const std::uint64_t low = absl::Uint128Low64(collection.getValue());
  const std::uint64_t high = absl::Uint128High64(collection.getValue());
  const unsigned size = countBits<Hw>(low) + countBits<Hw>(high);
  if (size < 2 || size > 4) {
    return Kind::None;
  }
  const unsigned first =
      low != 0 ? static_cast<unsigned>(std::countr_zero(low)) : 64 + static_cast<unsigned>(std::countr_zero(high));
  const absl::uint128 lane = absl::uint128(0x1111u) << (first & ~12u);
  if ((collection.getValue() & ~lane) == 0) {
    if (size == 4) {
      return Kind::Kong;
    }
    if (first >= 96) {
      return Kind::None;  // generals pair and pong with nothing
    }
    return size == 3 ? Kind::Pong : Kind::Pair;
  }
  if (high == 0 && (low & ~SoldierMask) == 0) {
    const unsigned colors = countBits<Hw>((low | (low >> 4) | (low >> 8) | (low >> 12)) & 0xF);
    if (colors != size || size == 2) {
      return Kind::None;
    }
    return size == 3 ? Kind::ChowChot : Kind::QuadChot;
  }
  if (size != 3) {
    return Kind::None;
  }
  const unsigned color = first % 4;
  // one card in each of the three lanes of a chow of this colour
  const auto oneEach = [color](std::uint64_t word, unsigned offsetA, unsigned offsetB, unsigned offsetC) {
    const std::uint64_t lanes = 0x1111ull << color;
    const std::uint64_t expected = (lanes << offsetA) | (lanes << offsetB) | (lanes << offsetC);
    return (word & ~expected) == 0 && ((word >> offsetA) & lanes) != 0 && ((word >> offsetB) & lanes) != 0 &&
           ((word >> offsetC) & lanes) != 0;
  };
  if (low == 0 && oneEach(high, 0, 16, 32)) {
    return Kind::ChowTST;
  }
  if (high == 0 && oneEach(low, 16, 32, 48)) {
    return Kind::ChowXPM;
  }
  return Kind::None;
}

Kind classifyPortable(CardCollection collection) { return classifyWith<false>(collection); }

#if VESKO_BIT_INSTRUCTIONS
__attribute__((target("popcnt"))) Kind classifyWithBitInstructions(CardCollection collection) {
  return classifyWith<true>(collection);
}
#endif

Kind classify(CardCollection collection) {
#if VESKO_BIT_INSTRUCTIONS
  if (engine::hasBitInstructions()) {
    return classifyWithBitInstructions(collection);
  }
#endif
  return classifyPortable(collection);
}

// Lane (16p + c in the full 128-bit set) of a card: all four copies of it.
CardCollection identicalCards(Card card) {
  const std::uint32_t number = card.getNumber();
  return number < 112 ? CardCollection(absl::uint128(0x1111u) << (number & ~12u)) : CardCollection();
}

// The decomposition. Collect switches the list off for the rules that need only the rest.
template <bool Collect>
bool decompose(CardCollection collection, CardCollection& restOut, CombinationList* list) {
  std::uint64_t words[2] = {absl::Uint128Low64(collection.getValue()), absl::Uint128High64(collection.getValue())};
  bool found = false;
  auto append = [&](unsigned half, std::uint64_t bits) {
    found = true;
    if constexpr (Collect) {
      list->push_back(makeCollection(half, bits));
    }
  };

  // 1. Kongs, generals included.
  for (unsigned half = 0; half < 2; ++half) {
    const std::uint64_t kongs = Lanes(words[half]).all4();
    if (kongs != 0) {
      if constexpr (Collect) {
        for (std::uint64_t lanes = kongs; lanes != 0; lanes &= lanes - 1) {
          append(half, 0x1111ull << std::countr_zero(lanes));
        }
      } else {
        found = true;
      }
      words[half] &= ~spread(kongs);
    }
  }
  // 2. Pongs; after the Kongs a lane holds at most three copies, all of them the Pong.
  for (unsigned half = 0; half < 2; ++half) {
    const Lanes lanes(words[half]);
    std::uint64_t pongs = lanes.atLeast3();
    if (half == 1) {
      pongs &= ~GeneralLanes;
    }
    if (pongs != 0) {
      if constexpr (Collect) {
        const std::uint64_t early = pongs & lanes.a & lanes.b & lanes.c;
        for (std::uint64_t positions = (early << 8) | ((pongs & ~early) << 12); positions != 0;
             positions &= positions - 1) {
          const unsigned lane = static_cast<unsigned>(std::countr_zero(positions)) & ~12u;
          append(half, words[half] & (0x1111ull << lane));
        }
      } else {
        found = true;
      }
      words[half] &= ~spread(pongs);
    }
  }
  // 3. Pairs (at most two copies per lane are left) and the chows, on this rest.
  std::uint64_t pairLanes[2];
  std::uint64_t pairPositions[2];
  for (unsigned half = 0; half < 2; ++half) {
    const Lanes lanes(words[half]);
    std::uint64_t pairs = lanes.atLeast2();
    if (half == 1) {
      pairs &= ~GeneralLanes;
    }
    pairLanes[half] = pairs;
    const std::uint64_t atB = pairs & lanes.a & lanes.b;
    const std::uint64_t atC = pairs & (lanes.a ^ lanes.b) & lanes.c;
    pairPositions[half] = (atB << 4) | (atC << 8) | ((pairs & ~atB & ~atC) << 12);
  }
  const std::uint64_t snapshot[2] = {words[0], words[1]};
  std::uint64_t conflicting[2] = {0, 0};
  std::uint64_t appendedPairs[2] = {0, 0};
  // 4. A chow that breaks two or more Pairs gives way to them; a Pair that breaks a single
  // chow gives way to it. Chows of one kind and colour break the same Pairs, so a Pair is
  // appended once even when several chows give way to it.
  auto resolveChow = [&](unsigned half, std::uint64_t chowBits, std::uint64_t chowLanes) {
    const std::uint64_t overlapping = pairLanes[half] & chowLanes;
    conflicting[half] |= overlapping;
    if (engine::detail::bitPopCount64(overlapping) >= 2) {
      for (std::uint64_t lanes = overlapping; lanes != 0; lanes &= lanes - 1) {
        const std::uint64_t lane = lowestBit(lanes);
        const std::uint64_t pair = snapshot[half] & spread(lane);
        if ((appendedPairs[half] & lane) == 0) {
          appendedPairs[half] |= lane;
          append(half, pair);
        }
        words[half] &= ~pair;
      }
    } else {
      append(half, chowBits);
      words[half] &= ~chowBits;
    }
  };
  auto chowLanesOf = [](std::uint64_t chowBits) {
    return (chowBits | (chowBits >> 4) | (chowBits >> 8) | (chowBits >> 12)) & LaneMask;
  };
  forEachChow(snapshot[1], 1, 0, 16, 32, [&](CardCollection chow) {
    const std::uint64_t bits = absl::Uint128High64(chow.getValue());
    resolveChow(1, bits, chowLanesOf(bits));
  });
  forEachChow(snapshot[0], 0, 48, 32, 16, [&](CardCollection chow) {
    const std::uint64_t bits = absl::Uint128Low64(chow.getValue());
    resolveChow(0, bits, chowLanesOf(bits));
  });
  // 5. The Pairs that break no chow, in Pair order.
  for (unsigned half = 0; half < 2; ++half) {
    const std::uint64_t free = pairLanes[half] & ~conflicting[half];
    if (free == 0) {
      continue;
    }
    if constexpr (Collect) {
      for (std::uint64_t positions = pairPositions[half]; positions != 0; positions &= positions - 1) {
        const unsigned lane = static_cast<unsigned>(std::countr_zero(positions)) & ~12u;
        if ((free >> lane) & 1) {
          append(half, snapshot[half] & (0x1111ull << lane));
        }
      }
    } else {
      found = true;
    }
    words[half] &= ~spread(free);
  }
  // 6, 7. Soldiers of different colours; every soldier Pair is gone, so at most one
  // soldier per colour is left: one QuadChot or one ChowChot at most.
  const std::uint64_t soldiers = words[0] & SoldierMask;
  if (soldiers != 0) {
    const unsigned colors = static_cast<unsigned>(engine::detail::bitPopCount64(soldiers));
    if (colors == 4) {
      append(0, soldiers);
      words[0] &= ~soldiers;
    } else if (colors == 3) {
      append(0, soldiers);
      words[0] &= ~soldiers;
    }
  }
  restOut = CardCollection(absl::MakeUint128(words[1], words[0]));
  return found;
}

}  // namespace

CombinationList findSameRankSameColorCollection(CardCollection collection, unsigned groupSize) {
  return collect([&](auto&& append) { forEachSameRankGroup(collection, groupSize, append); });
}
CombinationList findPairSameColorCollection(CardCollection collection) {
  return findSameRankSameColorCollection(collection, 2);
}
CombinationList findPongSameColorCollection(CardCollection collection) {
  return findSameRankSameColorCollection(collection, 3);
}
CombinationList findKongSameColorCollection(CardCollection collection) {
  return findSameRankSameColorCollection(collection, 4);
}
CombinationList findChowTSTCombinationCollection(CardCollection collection) {
  return collect([&](auto&& append) { forEachChowTST(collection, append); });
}
CombinationList findChowXPMCombinationCollection(CardCollection collection) {
  return collect([&](auto&& append) { forEachChowXPM(collection, append); });
}
CombinationList findChowChotDifferentColorCollection(CardCollection collection) {
  return collect([&](auto&& append) { forEachSoldierGroup(collection, 3, append); });
}
CombinationList findQuadChotDifferentColorCollection(CardCollection collection) {
  return collect([&](auto&& append) { forEachSoldierGroup(collection, 4, append); });
}

CombinationKind getCombinationKind(CardCollection collection) { return classify(collection); }

CardCollection findSameCardCollection(CardCollection collection, Card card) {
  return collection & identicalCards(card);
}

bool isPairCombination(CardCollection collection) { return classify(collection) == Kind::Pair; }
bool isPongCombination(CardCollection collection) { return classify(collection) == Kind::Pong; }
bool isKongCombination(CardCollection collection) { return classify(collection) == Kind::Kong; }
bool isChowTSTCombination(CardCollection collection) { return classify(collection) == Kind::ChowTST; }
bool isChowXPMCombination(CardCollection collection) { return classify(collection) == Kind::ChowXPM; }
bool isChowChotCombination(CardCollection collection) { return classify(collection) == Kind::ChowChot; }
bool isQuadChotCombination(CardCollection collection) { return classify(collection) == Kind::QuadChot; }
bool isCombination(CardCollection collection) { return classify(collection) != Kind::None; }

bool isSameRankCombination(const StaticVector<Card, 28>& cards) {
  return cards.size() >= 2 && cards.front().getRank() == cards.back().getRank();
}

bool isSameCardColorCombination(const StaticVector<Card, 28>& cards) {
  if (cards.size() < 2) {
    return false;
  }
  for (std::size_t i = 1; i < cards.size(); ++i) {
    if (cards[i].getNumber() != cards[i - 1].getNumber() + 4) {
      return false;
    }
  }
  return true;
}

unsigned calculatePoints(CardCollection collection) {
  unsigned points = 0;
  switch (classify(collection)) {
    case Kind::Kong: points = 6; break;
    case Kind::Pong: points = 3; break;
    case Kind::QuadChot: points = 4; break;
    case Kind::ChowTST:
    case Kind::ChowXPM:
    case Kind::ChowChot: points = 1; break;
    default: break;
  }
  return points + engine::detail::bitPopCount64(absl::Uint128High64(collection.getValue()) & 0xFFFF00000000ull);
}

bool findCombinationCollection(CardCollection collection, CardCollection& rest, CombinationList& combinations) {
  combinations.clear();
  return decompose<true>(collection, rest, &combinations);
}

namespace {

CardCollection firstExtended(const CombinationList& combinations, Card card, CardCollection related) {
  for (const CardCollection& combination : combinations) {
    if (!(combination - related).empty()) {
      continue;
    }
    const CardCollection extended = combination | CardCollection::ofCard(card);
    if (isCombination(extended)) {
      return extended;
    }
  }
  return {};
}

// Decomposes rest + card; found tells whether the decomposition found anything at all.
CardCollection firstContaining(CardCollection rest, Card card, bool& found) {
  CardCollection leftOver;
  CombinationList combinations;
  found = findCombinationCollection(rest | CardCollection::ofCard(card), leftOver, combinations);
  for (const CardCollection& combination : combinations) {
    if (combination.contain(card)) {
      return combination;
    }
  }
  return {};
}

}  // namespace

namespace {

// Every card that can share a combination with the card: its copies and the other pieces
// of its chow in its colour, or all soldiers for a soldier.
CardCollection relatedCards(Card card) {
  const std::uint32_t piece = card.getNumber() / 16;
  const std::uint32_t color = card.getNumber() % 4;
  const std::uint64_t lanes = 0x1111ull << color;
  if (piece == 0) {
    return CardCollection::soldiers();
  }
  if (piece <= 3) {
    return CardCollection(absl::MakeUint128(0, (lanes << 16) | (lanes << 32) | (lanes << 48)));
  }
  return CardCollection(absl::MakeUint128(lanes | (lanes << 16) | (lanes << 32), 0));
}

}  // namespace

namespace {

// Every combination lies inside one chow group: the soldiers, or the three pieces of a chow
// in one colour (a lane and its chow partners), and the decomposition treats each group on
// its own. So the combination a card completes, and the left-over cards, depend only on the
// hand's cards in each group: 12 bits for a horse, cannon or chariot group and for an
// elephant, advisor or general group, answered by one table per group shape; the soldiers
// by a few word operations on their copy counts.
constexpr std::uint64_t NibbleBits = 0x111111111111ull;  // bit 4k for k = 0..11

// The 12 bits of one group, spaced every 4 bits from bit 0, made adjacent, and back.
constexpr std::uint64_t packGroup(std::uint64_t spaced) {
  std::uint64_t x = spaced & NibbleBits;
  x = (x | (x >> 3)) & 0x0303030303030303ull;
  x = (x | (x >> 6)) & 0x000F000F000F000Full;
  x = (x | (x >> 12)) & 0x000000FF000000FFull;
  return (x | (x >> 24)) & 0xFFFFull;
}
constexpr std::uint64_t unpackGroup(std::uint64_t packed) {
  std::uint64_t x = packed & 0xFFFull;
  x = (x | (x << 24)) & 0x000000FF000000FFull;
  x = (x | (x << 12)) & 0x000F000F000F000Full;
  x = (x | (x << 6)) & 0x0303030303030303ull;
  return (x | (x << 3)) & NibbleBits;
}
static_assert(unpackGroup(packGroup(NibbleBits)) == NibbleBits && packGroup(1ull << 44) == 1u << 11);

// Where a group of colour 0 starts: horses in the low word at bit 16, elephants in the high word at bit 0.
struct GroupShape {
  bool high;
  unsigned shift;
  std::uint32_t firstCard;
};
constexpr GroupShape Shapes[2] = {{false, 16, 16}, {true, 0, 64}};

// An entry: the 12 bits of the combination, the kind in bits 12-14.
using CompletionTable = std::array<std::array<std::uint16_t, 12>, 4096>;
constexpr unsigned KindShift = 12;
constexpr std::uint64_t GroupBits = 0xFFFu;

CompletionTable buildCompletionTable(const GroupShape& shape) {
  CompletionTable table{};
  for (std::uint64_t group = 0; group < 4096; ++group) {
    const std::uint64_t bits = unpackGroup(group) << shape.shift;
    const CardCollection hand(shape.high ? absl::MakeUint128(bits, 0) : absl::MakeUint128(0, bits));
    for (std::uint32_t k = 0; k < 12; ++k) {
      const CardCollection found = findCompletedCombinationByDecomposition(hand, Card(shape.firstCard + 4 * k));
      const std::uint64_t word =
          shape.high ? absl::Uint128High64(found.getValue()) : absl::Uint128Low64(found.getValue());
      table[group][k] = static_cast<std::uint16_t>(packGroup(word >> shape.shift) |
                                                   (static_cast<std::uint64_t>(classify(found)) << KindShift));
    }
  }
  return table;
}

// The left-over cards of each group pattern, from the decomposition itself.
using LeftOverTable = std::array<std::uint16_t, 4096>;

LeftOverTable buildLeftOverTable(const GroupShape& shape) {
  LeftOverTable table{};
  for (std::uint64_t group = 0; group < 4096; ++group) {
    const std::uint64_t bits = unpackGroup(group) << shape.shift;
    CardCollection rest;
    decompose<false>(CardCollection(shape.high ? absl::MakeUint128(bits, 0) : absl::MakeUint128(0, bits)), rest,
                     nullptr);
    const std::uint64_t word = shape.high ? absl::Uint128High64(rest.getValue()) : absl::Uint128Low64(rest.getValue());
    table[group] = static_cast<std::uint16_t>(packGroup(word >> shape.shift));
  }
  return table;
}

// One bit per group pattern: the decomposition leaves none of its cards but generals
// (bits 8-11 of an elephant, advisor, general group). 512 bytes a shape, so the rounding
// test, asked after every claim and capture, stays in the first-level cache.
using RoundTable = std::array<std::uint64_t, 64>;
constexpr std::uint16_t NonGeneralBits[2] = {0xFFF, 0x0FF};

RoundTable buildRoundTable(const LeftOverTable& leftOver, std::uint16_t counted) {
  RoundTable table{};
  for (std::uint32_t group = 0; group < 4096; ++group) {
    if ((leftOver[group] & counted) == 0) {
      table[group >> 6] |= 1ull << (group & 63);
    }
  }
  return table;
}

struct GroupTables {
  CompletionTable completion[2] = {buildCompletionTable(Shapes[0]), buildCompletionTable(Shapes[1])};
  LeftOverTable leftOver[2] = {buildLeftOverTable(Shapes[0]), buildLeftOverTable(Shapes[1])};
  RoundTable round[2] = {buildRoundTable(leftOver[0], NonGeneralBits[0]),
                         buildRoundTable(leftOver[1], NonGeneralBits[1])};
};

// Built on first use (about a millisecond). The hardware forms ask builtGroupTables once
// at their entry and leave through a cold path when the tables are not built yet, so that
// their fast path calls nothing and saves no registers.
std::atomic<const GroupTables*> builtTables{nullptr};

[[gnu::noinline, gnu::cold]] const GroupTables& buildGroupTables() {
  static const GroupTables tables;
  builtTables.store(&tables, std::memory_order_release);
  return tables;
}
[[gnu::always_inline]] inline const GroupTables* builtGroupTables() {
  return builtTables.load(std::memory_order_acquire);
}
[[gnu::always_inline]] inline const GroupTables& groupTables() {
  const GroupTables* tables = builtGroupTables();
  return tables != nullptr ? *tables : buildGroupTables();
}
inline const CompletionTable& completionTable(unsigned shapeIndex) { return groupTables().completion[shapeIndex]; }
[[gnu::always_inline]] inline bool isRoundGroup(const RoundTable& table, std::uint64_t group) {
  return ((table[group >> 6] >> (group & 63)) & 1) != 0;
}

// The soldiers the decomposition leaves: the colours holding a single copy (a colour with
// two or more makes a Pair, Pong or Kong), unless three or four such colours make a
// ChowChot or QuadChot.
[[gnu::always_inline]] inline std::uint64_t soldierSingles(std::uint64_t soldiers) {
  const Lanes lanes(soldiers);
  return (lanes.a | lanes.b | lanes.c | lanes.d) & ~lanes.atLeast2() & 0xF;
}
[[gnu::always_inline]] inline std::uint64_t soldierLeftOver(std::uint64_t soldiers) {
  const std::uint64_t singles = soldierSingles(soldiers);
  return engine::detail::bitPopCount4(singles) <= 2 ? soldiers & spread(singles) : 0;
}

Completion makeCompletion(std::uint64_t low, Kind kind) { return {CardCollection(absl::MakeUint128(0, low)), kind}; }

// What the decomposition rule gives for a soldier that is not in the hand, from the copy
// counts: a left-over soldier of its colour makes a Pair, two left-over soldiers of other
// colours a ChowChot; else it extends a combination of the hand: its colour's Pong to a
// Kong, its colour's Pair to a Pong, a ChowChot without its colour to a QuadChot.
[[gnu::always_inline]] inline Completion soldierCompletion(std::uint64_t soldiers, Card card) {
  const std::uint64_t cardBit = 1ull << card.getNumber();
  const unsigned color = card.getNumber() % 4;
  const std::uint64_t lane = 0x1111ull << color;
  const std::uint64_t singles = soldierSingles(soldiers);
  const unsigned singleCount = engine::detail::bitPopCount4(singles);
  if (singleCount <= 2 && singles != 0) {
    const std::uint64_t rest = soldiers & spread(singles);
    if ((rest & lane) != 0) {
      return makeCompletion((rest & lane) | cardBit, Kind::Pair);
    }
    if (singleCount == 2) {
      return makeCompletion(rest | cardBit, Kind::ChowChot);
    }
  }
  const std::uint64_t copies = soldiers & lane;
  const std::uint64_t spaced = copies >> color;  // bits 0, 4, 8, 12
  switch (engine::detail::bitPopCount4((spaced | (spaced >> 3) | (spaced >> 6) | (spaced >> 9)) & 0xF)) {
    case 3: return makeCompletion(copies | cardBit, Kind::Kong);
    case 2: return makeCompletion(copies | cardBit, Kind::Pong);
    default: break;
  }
  if (singleCount == 3 && ((singles >> color) & 1) == 0) {
    return makeCompletion((soldiers & spread(singles)) | cardBit, Kind::QuadChot);
  }
  return {};
}

Completion fromEntry(std::uint16_t entry, std::uint64_t found, bool high) {
  return {CardCollection(high ? absl::MakeUint128(found, 0) : absl::MakeUint128(0, found)),
          static_cast<Kind>(entry >> KindShift)};
}

// A soldier's claim; one already in the hand (only a hand-made position) takes the rule itself.
// Out of line: the tables' path, six in seven claims, then needs no saved registers.
[[gnu::noinline]] Completion soldierClaim(CardCollection hand, Card card) {
  if (hand.contain(card)) {
    const CardCollection found = findCompletedCombinationByDecomposition(hand, card);
    return {found, classify(found)};
  }
  const std::uint64_t soldiers = absl::Uint128Low64(hand.getValue()) & SoldierMask;
  return soldiers == 0 ? Completion{} : soldierCompletion(soldiers, card);
}

Completion findCompletionPortable(CardCollection hand, Card card) {
  const std::uint32_t number = card.getNumber();
  if (number < 16) {
    return soldierClaim(hand, card);
  }
  if (number >= 112) {
    return {};
  }
  const unsigned shapeIndex = number >= 64 ? 1 : 0;
  const GroupShape& shape = Shapes[shapeIndex];
  const unsigned color = number % 4;
  const std::uint64_t word = shape.high ? absl::Uint128High64(hand.getValue()) : absl::Uint128Low64(hand.getValue());
  const std::uint16_t entry =
      completionTable(shapeIndex)[packGroup(word >> (shape.shift + color))][(number - shape.firstCard) / 4];
  return fromEntry(entry, unpackGroup(entry & GroupBits) << (shape.shift + color), shape.high);
}

// Whether the decomposition leaves no card but generals, group by group: most hands are
// settled by their first group that leaves a card, without computing the rest.
bool leavesOnlyGeneralsPortable(CardCollection hand) {
  const std::uint64_t low = absl::Uint128Low64(hand.getValue());
  const std::uint64_t high = absl::Uint128High64(hand.getValue());
  if (soldierLeftOver(low & SoldierMask) != 0) {
    return false;
  }
  const GroupTables& tables = groupTables();
  for (unsigned color = 0; color < 4; ++color) {
    if (!isRoundGroup(tables.round[0], packGroup(low >> (16 + color))) ||
        !isRoundGroup(tables.round[1], packGroup(high >> color))) {
      return false;
    }
  }
  return true;
}

#if VESKO_BIT_INSTRUCTIONS
// The same lookups with pext/pdep gathering and scattering a group's 12 bits.
__attribute__((target("popcnt,bmi,bmi2"))) Completion findCompletionWithBitInstructions(const GroupTables& tables,
                                                                                        CardCollection hand,
                                                                                        Card card) {
  const std::uint32_t number = card.getNumber();
  if (number < 16) {
    return soldierClaim(hand, card);
  }
  if (number >= 112) {
    return {};
  }
  // The shape from the card's number alone (Shapes[high]), without loading it.
  const bool high = number >= 64;
  const std::uint64_t mask = NibbleBits << ((high ? 0 : 16) + number % 4);
  const std::uint64_t word = high ? absl::Uint128High64(hand.getValue()) : absl::Uint128Low64(hand.getValue());
  const std::uint16_t entry = tables.completion[high ? 1 : 0][_pext_u64(word, mask)][(number - (high ? 64 : 16)) / 4];
  return fromEntry(entry, _pdep_u64(entry & GroupBits, mask), high);
}
static_assert(Shapes[0].shift == 16 && Shapes[0].firstCard == 16 && Shapes[1].shift == 0 && Shapes[1].firstCard == 64);

__attribute__((target("popcnt,bmi,bmi2"))) CardCollection findLeftOverCardsWithBitInstructions(
    const GroupTables& tables, CardCollection hand) {
  const std::uint64_t low = absl::Uint128Low64(hand.getValue());
  const std::uint64_t high = absl::Uint128High64(hand.getValue());
  const LeftOverTable& lowTable = tables.leftOver[0];
  const LeftOverTable& highTable = tables.leftOver[1];
  std::uint64_t restLow = soldierLeftOver(low & SoldierMask);
  std::uint64_t restHigh = 0;
  for (unsigned color = 0; color < 4; ++color) {
    const std::uint64_t lowMask = NibbleBits << (16 + color);
    const std::uint64_t highMask = NibbleBits << color;
    restLow |= _pdep_u64(lowTable[_pext_u64(low, lowMask)], lowMask);
    restHigh |= _pdep_u64(highTable[_pext_u64(high, highMask)], highMask);
  }
  return CardCollection(absl::MakeUint128(restHigh, restLow));
}

__attribute__((target("popcnt,bmi,bmi2"))) bool leavesOnlyGeneralsWithBitInstructions(const GroupTables& tables,
                                                                                      CardCollection hand) {
  const std::uint64_t low = absl::Uint128Low64(hand.getValue());
  const std::uint64_t high = absl::Uint128High64(hand.getValue());
  if (soldierLeftOver(low & SoldierMask) != 0) {
    return false;
  }
  for (unsigned color = 0; color < 4; ++color) {
    if (!isRoundGroup(tables.round[0], _pext_u64(low, NibbleBits << (16 + color))) ||
        !isRoundGroup(tables.round[1], _pext_u64(high, NibbleBits << color))) {
      return false;
    }
  }
  return true;
}
#endif

}  // namespace

// The rule itself, by decomposition; the tables above are built from it.
CardCollection findCompletedCombinationByDecomposition(CardCollection hand, Card card) {
  const CardCollection related = relatedCards(card);
  if (!hand.intersects(related)) {
    return {};
  }
  CardCollection rest;
  CombinationList combinations;
  findCombinationCollection(hand, rest, combinations);
  // The left-over cards of a decomposition hold no combination, so every combination of
  // rest + card contains the card, and there is none when rest holds no related card.
  const bool restRelated = rest.intersects(related);
  bool found = false;
  if (isSoldier(card)) {
    if (restRelated) {
      const CardCollection joined = firstContaining(rest, card, found);
      if (found) {
        return joined;
      }
    }
    return firstExtended(combinations, card, related);
  }
  const CardCollection extended = firstExtended(combinations, card, related);
  if (!extended.empty() || !restRelated) {
    return extended;
  }
  return firstContaining(rest, card, found);
}

CardCollection findCompletedCombination(CardCollection hand, Card card) {
  return findCompletion(hand, card).combination;
}

namespace detail {

Completion findCompletionPortable(CardCollection hand, Card card) {
  return engine::vesko::findCompletionPortable(hand, card);
}
CardCollection findLeftOverCardsPortable(CardCollection hand) {
  CardCollection rest;
  decompose<false>(hand, rest, nullptr);
  return rest;
}
CombinationKind getCombinationKindPortable(CardCollection collection) { return classifyPortable(collection); }
bool leavesOnlyGeneralsPortable(CardCollection hand) { return engine::vesko::leavesOnlyGeneralsPortable(hand); }
#if VESKO_BIT_INSTRUCTIONS
// Compiled for the instructions too, so that the forms above are inlined into them; the
// first question of the process builds the tables on a cold path.
__attribute__((target("popcnt,bmi,bmi2"))) bool leavesOnlyGeneralsWithBitInstructions(CardCollection hand) {
  const GroupTables* tables = builtGroupTables();
  return engine::vesko::leavesOnlyGeneralsWithBitInstructions(tables != nullptr ? *tables : buildGroupTables(), hand);
}
[[gnu::noinline, gnu::cold]] Completion findCompletionWhileBuilding(CardCollection hand, Card card);
__attribute__((target("popcnt,bmi,bmi2"))) Completion findCompletionWithBitInstructions(CardCollection hand,
                                                                                        Card card) {
  const GroupTables* tables = builtGroupTables();
  if (tables == nullptr) [[unlikely]] {
    return findCompletionWhileBuilding(hand, card);
  }
  return engine::vesko::findCompletionWithBitInstructions(*tables, hand, card);
}
__attribute__((target("popcnt,bmi,bmi2"))) Completion findCompletionWhileBuilding(CardCollection hand, Card card) {
  return engine::vesko::findCompletionWithBitInstructions(buildGroupTables(), hand, card);
}
__attribute__((target("popcnt,bmi,bmi2"))) CardCollection findLeftOverCardsWithBitInstructions(CardCollection hand) {
  const GroupTables* tables = builtGroupTables();
  return engine::vesko::findLeftOverCardsWithBitInstructions(tables != nullptr ? *tables : buildGroupTables(), hand);
}
CombinationKind getCombinationKindWithBitInstructions(CardCollection collection) {
  return classifyWithBitInstructions(collection);
}
#else
Completion findCompletionWithBitInstructions(CardCollection hand, Card card) {
  return findCompletionPortable(hand, card);
}
CardCollection findLeftOverCardsWithBitInstructions(CardCollection hand) { return findLeftOverCardsPortable(hand); }
CombinationKind getCombinationKindWithBitInstructions(CardCollection collection) {
  return getCombinationKindPortable(collection);
}
bool leavesOnlyGeneralsWithBitInstructions(CardCollection hand) { return leavesOnlyGeneralsPortable(hand); }
#endif

}  // namespace detail

CombinationList findAllCombinations(CardCollection hand, Card card) {
  const CardCollection all = hand | CardCollection::ofCard(card);
  CombinationList list;
  ListAppender append{list};
  forEachSameRankGroup(all, 4, append);
  forEachSameRankGroup(all, 3, append);
  forEachSameRankGroup(all, 2, append);
  forEachChowTST(all, append);
  forEachChowXPM(all, append);
  forEachSoldierGroup(all, 3, append);
  forEachSoldierGroup(all, 4, append);
  return list;
}

}  // namespace engine::vesko
