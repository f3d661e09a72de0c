#include "engine/vesko/ai/SeenPasses.h"

#include "engine/vesko/CardTypes.h"

namespace engine::vesko {

void SeenPasses::note(const State& before, const State& after) {
  const unsigned int seat = before.getNextPlayerIndex();
  if (seat >= 4 || after.getLastPlayerIndex() != seat) return;
  if (after.getLastAction().getType() != Action::Type::Pass) return;
  const Card table = before.getTableCard();
  if (table.isNone() || (CardCollection::generals().contain(table))) return;
  passedOn[seat].insert(table);
}

CardCollection SeenPasses::unlikelyCards(unsigned int seat) const {
  if (seat >= 4) return {};
  CardCollection copies;
  for (const Card& card : getCards<112>(passedOn[seat])) {
    // The four copies of a piece in one colour are 4 card numbers apart.
    const std::uint32_t first = getPiece(card) * 16 + getColorIndex(card);
    for (std::uint32_t copy = 0; copy < 4; ++copy) copies.insert(Card(first + copy * 4));
  }
  return copies;
}

}  // namespace engine::vesko
