/*
 * Gives a move its hash key, its one-line text and its entries in a saved record. The type steers
 * each of these. Saving and loading mirror each other: the type goes under the prefix first and
 * selects the one further key, if there is one.
 */
#include "engine/vesko/Action.h"

#include <sstream>

namespace engine::vesko {

std::uint64_t Action::hash() const {
  // These codes are separate from the enumerator values: a draw is 2 here but 1 in Type.
  std::uint64_t code = 0;
  switch (type_) {
    case Type::Capture: code = 1; break;
    case Type::Draw: code = 2; break;
    case Type::Pass: return 3;
    case Type::Submit: code = 4; break;
    case Type::Play: code = 5; break;
    default: return 0;
  }
  // The card's bit would fall outside the word for cards above 60.
  const std::uint32_t number = card_.getNumber();
  // The type code fills bits 0 to 2, so card n takes bit n + 3. Playing card 2 gives 5 | 32 = 37;
  // playing card 61 gives just 5.
  if (number <= 60) {
    code |= 1ull << (number + 3);
  }
  return code;
}

void Action::dump(std::ostream& stream) const {
  switch (type_) {
    case Type::Draw: stream << "DRAW " << getDescription(card_); break;
    case Type::Capture:
      stream << "CAPTURE CARD " << getDescription(card_) << " - CAPTURED COLLECTION " << getDescription(collection_);
      break;
    case Type::Play: stream << "PLAY " << getDescription(card_); break;
    case Type::Pass: stream << "PASS "; break;
    case Type::Submit:
      stream << "SUBMIT CARD " << getDescription(card_) << " - CAPTURED COLLECTION " << getDescription(collection_);
      break;
    default: break;
  }
}

std::string Action::toString() const {
  std::ostringstream stream;
  dump(stream);
  return stream.str();
}

void Action::save(const std::string& prefix, Record& record) const {
  // The type is stored as its number, so renumbering the enumerators would change what existing
  // records mean.
  engine::save(record, prefix + "type", static_cast<std::int32_t>(type_));
  switch (type_) {
    case Type::Draw: engine::save(record, prefix + "drawn_card", card_); break;
    case Type::Capture:
    case Type::Submit: engine::save(record, prefix + "captured_collection", collection_); break;
    case Type::Play: engine::save(record, prefix + "played_card", card_); break;
    default: break;
  }
}

bool Action::load(const std::string& prefix, const Record& record) {
  std::int32_t type = 0;
  // Checked before the cast so that type_ only ever receives a declared enumerator; a stored 6 or
  // -1 fails here and leaves the action unchanged.
  if (!engine::load(record, prefix + "type", type) || type < 0 || type > 5) {
    return false;
  }
  type_ = static_cast<Type>(type);
  switch (type_) {
    case Type::Draw: return engine::load(record, prefix + "drawn_card", card_);
    case Type::Capture:
    case Type::Submit: return engine::load(record, prefix + "captured_collection", collection_);
    case Type::Play: return engine::load(record, prefix + "played_card", card_);
    default: return true;
  }
}

}  // namespace engine::vesko
