/*
 * Writes cards, card sets, 128-bit words and strings into a flat record and parses them back.
 * Cards and sets share the text form of the 128-bit word, so their overloads go through the
 * uint128 ones and add only range checks. A conversion that returns false leaves the caller's
 * value untouched.
 */
#include "engine/core/Serialization.h"

#include <bit>

namespace engine {

void save(Record& record, const std::string& key, const std::string& value) { record[key] = value; }

void save(Record& record, const std::string& key, absl::uint128 value) {
  record[key] = std::to_string(absl::Uint128Low64(value)) + "_" + std::to_string(absl::Uint128High64(value));
}

void save(Record& record, const std::string& key, const core::detail::CardBase& card) {
  // Card 3 is stored as "8_0" and card 64 as "0_1"; a number too large to shift becomes "0_0",
  // which the card converter rejects.
  save(record, key, card.getNumber() < 128 ? absl::uint128(1) << card.getNumber() : absl::uint128(0));
}

void save(Record& record, const std::string& key, const core::detail::CardCollectionBase& collection) {
  save(record, key, collection.getValue());
}

bool convert(const std::string& text, std::string& value) {
  value = text;
  return true;
}

bool convert(const std::string& text, absl::uint128& value) {
  const std::size_t separator = text.find('_');
  if (separator == std::string::npos) {
    return false;
  }
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  convert(text.substr(0, separator), low);
  convert(text.substr(separator + 1), high);
  value = absl::MakeUint128(high, low);
  return true;
}

bool convert(const std::string& text, core::DefaultCard& card) {
  absl::uint128 word = 0;
  if (!convert(text, word) || word == 0) {
    return false;
  }
  const std::uint64_t low = absl::Uint128Low64(word);
  // The lowest set bit wins; word is nonzero here, so high has a bit whenever low is 0.
  const std::uint32_t number = low != 0 ? static_cast<std::uint32_t>(std::countr_zero(low))
                                        : static_cast<std::uint32_t>(64 + std::countr_zero(absl::Uint128High64(word)));
  if (number >= 112) {
    return false;
  }
  card = core::DefaultCard(number);
  return true;
}

bool convert(const std::string& text, core::DefaultCardCollection& collection) {
  absl::uint128 word = 0;
  if (!convert(text, word)) {
    return false;
  }
  // Bits above card 111 cannot come from a saved set.
  if ((word & ~core::DefaultCardCollection::all().getValue()) != 0) {
    return false;
  }
  // Unlike a card, a zero word is accepted here, as the empty set.
  collection = core::DefaultCardCollection(word);
  return true;
}

}  // namespace engine
