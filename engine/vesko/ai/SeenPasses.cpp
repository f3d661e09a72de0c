#include "engine/vesko/ai/SeenPasses.h"

#include "engine/vesko/CardTypes.h"

namespace engine::vesko {

void SeenPasses::note(const State& before, const State& after) {
  const unsigned int seat = before.getNextPlayerIndex();
  if (seat >= 4 || after.getLastPlayerIndex() != seat) return;
  if (after.getLastAction().getType() != Action::Type::Pass) return;
  const Card table = before.getTableCard();
  if (table.isNone() || isGeneral(table)) return;
  passedOn[seat].insert(table);
}

CardCollection SeenPasses::unlikelyCards(unsigned int seat) const {
  if (seat >= 4) return {};
  // Each piece is a 16-bit lane whose four copies of a colour lie 4 bits apart: fold
  // the copies onto the lane's low nibble (the colours), then spread them back. Called
  // for every guess, so it is a few word operations, not a walk over the cards.
  constexpr std::uint64_t LaneColors = 0x000F000F000F000Full;
  const absl::uint128 passed = passedOn[seat].getValue();
  const absl::uint128 colors =
      (passed | passed >> 4 | passed >> 8 | passed >> 12) & absl::MakeUint128(LaneColors, LaneColors);
  return CardCollection(colors | colors << 4 | colors << 8 | colors << 12);
}

}  // namespace engine::vesko
