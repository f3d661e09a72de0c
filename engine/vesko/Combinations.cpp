#include "engine/vesko/Combinations.h"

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
    std::uint64_t a, b, c, d; // copy 0, 1, 2, 3 of each lane

    explicit Lanes(std::uint64_t word)
        : a(word & LaneMask), b((word >> 4) & LaneMask), c((word >> 8) & LaneMask), d((word >> 12) & LaneMask) {}

    std::uint64_t all4() const { return a & b & c & d; }
    std::uint64_t atLeast3() const { return (a & b & (c | d)) | (c & d & (a | b)); }
    std::uint64_t atLeast2() const { return (a & (b | c | d)) | (b & (c | d)) | (c & d); }
};

// Every copy of the lanes set in laneBits.
constexpr std::uint64_t spread(std::uint64_t laneBits) { return laneBits * 0x1111ull; }

constexpr std::uint64_t lowMaskThrough(unsigned position) {
    return position >= 63 ? ~0ull : (2ull << position) - 1;
}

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
    case 1:
        return half == 1 ? word & ~spread(GeneralLanes) : word;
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
    case 4:
        return lanes.all4() << 12;
    default:
        return 0;
    }
    return half == 1 ? result & ~spread(GeneralLanes) : result;
}

template <class Append>
void forEachSameRankGroup(CardCollection collection, unsigned groupSize, Append&& append) {
    const std::uint64_t words[2] = {absl::Uint128Low64(collection.getValue()), absl::Uint128High64(collection.getValue())};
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
                group = word & (0x1100ull << lane); // the second pair of four copies
            }
            append(makeCollection(half, group));
        }
    }
}

// Chows of three pieces of one colour; the pieces are given as bit offsets in one word.
template <class Append>
void forEachChow(std::uint64_t word, unsigned half, unsigned offsetA, unsigned offsetB, unsigned offsetC, Append&& append) {
    for (unsigned color = 0; color < 4; ++color) {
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
            largest = std::max(largest, static_cast<unsigned>(std::popcount(bucket)));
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

// Lane (16p + c in the full 128-bit set) of a card: all four copies of it.
CardCollection identicalCards(Card card) {
    const std::uint32_t number = card.getNumber();
    return CardCollection(absl::uint128(0x1111u) << (number & ~12u));
}

bool allIdentical(CardCollection collection) {
    return !collection.empty() && (collection - identicalCards(collection[0])).empty();
}

bool isChowOf(CardCollection collection, unsigned pieceA, unsigned pieceB, unsigned pieceC) {
    if (collection.size() != 3) {
        return false;
    }
    const unsigned color = collection[0].getNumber() % 4;
    const CardCollection expected = identicalCards(Card(pieceA * 16 + color)) | identicalCards(Card(pieceB * 16 + color)) |
                                    identicalCards(Card(pieceC * 16 + color));
    if (!(collection - expected).empty()) {
        return false;
    }
    // one card of each piece
    return (collection & identicalCards(Card(pieceA * 16 + color))).size() == 1 &&
           (collection & identicalCards(Card(pieceB * 16 + color))).size() == 1;
}

// Soldiers of pairwise different colours, exactly `count` of them.
bool isSoldierSet(CardCollection collection, unsigned count) {
    if (collection.size() != count || !(collection - CardCollection::soldiers()).empty()) {
        return false;
    }
    const std::uint64_t soldiers = absl::Uint128Low64(collection.getValue());
    const std::uint64_t colors = (soldiers | (soldiers >> 4) | (soldiers >> 8) | (soldiers >> 12)) & 0xF;
    return static_cast<unsigned>(std::popcount(colors)) == count;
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
                for (std::uint64_t positions = (early << 8) | ((pongs & ~early) << 12); positions != 0; positions &= positions - 1) {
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
        if (std::popcount(overlapping) >= 2) {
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
        const unsigned colors = static_cast<unsigned>(std::popcount(soldiers));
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

} // namespace

CombinationList findSameRankSameColorCollection(CardCollection collection, unsigned groupSize) {
    return collect([&](auto&& append) { forEachSameRankGroup(collection, groupSize, append); });
}
CombinationList findPairSameColorCollection(CardCollection collection) { return findSameRankSameColorCollection(collection, 2); }
CombinationList findPongSameColorCollection(CardCollection collection) { return findSameRankSameColorCollection(collection, 3); }
CombinationList findKongSameColorCollection(CardCollection collection) { return findSameRankSameColorCollection(collection, 4); }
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

CardCollection findSameCardCollection(CardCollection collection, Card card) {
    return collection & identicalCards(card);
}

bool isPairCombination(CardCollection collection) {
    return collection.size() == 2 && allIdentical(collection) && !isGeneral(collection[0]);
}
bool isPongCombination(CardCollection collection) {
    return collection.size() == 3 && allIdentical(collection) && !isGeneral(collection[0]);
}
bool isKongCombination(CardCollection collection) { return collection.size() == 4 && allIdentical(collection); }
bool isChowTSTCombination(CardCollection collection) { return isChowOf(collection, 4, 5, 6); }
bool isChowXPMCombination(CardCollection collection) { return isChowOf(collection, 3, 2, 1); }
bool isChowChotCombination(CardCollection collection) { return isSoldierSet(collection, 3); }
bool isQuadChotCombination(CardCollection collection) { return isSoldierSet(collection, 4); }

bool isCombination(CardCollection collection) {
    const unsigned size = collection.size();
    if (size < 2) {
        return false;
    }
    return isQuadChotCombination(collection) || isKongCombination(collection) || isPongCombination(collection) ||
           isChowTSTCombination(collection) || isChowXPMCombination(collection) || isChowChotCombination(collection) ||
           isPairCombination(collection);
}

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
    if (isKongCombination(collection)) {
        points += 6;
    }
    if (isPongCombination(collection)) {
        points += 3;
    }
    if (isQuadChotCombination(collection)) {
        points += 4;
    }
    if (isChowTSTCombination(collection) || isChowXPMCombination(collection) || isChowChotCombination(collection)) {
        points += 1;
    }
    return points + (collection & CardCollection::generals()).size();
}

bool findCombinationCollection(CardCollection collection, CardCollection& rest, CombinationList& combinations) {
    combinations.clear();
    return decompose<true>(collection, rest, &combinations);
}

CardCollection findLeftOverCards(CardCollection collection) {
    CardCollection rest;
    decompose<false>(collection, rest, nullptr);
    return rest;
}

namespace {

CardCollection firstExtended(const CombinationList& combinations, Card card) {
    for (const CardCollection& combination : combinations) {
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

} // namespace

CardCollection findCompletedCombination(CardCollection hand, Card card) {
    CardCollection rest;
    CombinationList combinations;
    findCombinationCollection(hand, rest, combinations);
    bool found = false;
    if (isSoldier(card)) {
        const CardCollection joined = firstContaining(rest, card, found);
        if (found) {
            return joined;
        }
        return firstExtended(combinations, card);
    }
    const CardCollection extended = firstExtended(combinations, card);
    if (!extended.empty()) {
        return extended;
    }
    return firstContaining(rest, card, found);
}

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

} // namespace engine::vesko
