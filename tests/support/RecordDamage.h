#pragma once

// Damaged state records, the way a bad file or a hand edit makes them, and the property
// every record that loads must keep: each legal move from it leads to a record that
// loads again. Shared by the rules suite (a few thousand records) and the long opt-in
// run of the same test (VESKO_DAMAGED_RECORDS=100000).

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/State.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateSerialization.h"
#include "engine/vesko/StateSoundness.h"

namespace vesko_test {

// The record after every move of a few seeded random games: every phase of a game.
inline std::vector<engine::Record> recordsOfRandomGames(std::uint64_t games) {
  using engine::vesko::State;
  std::vector<engine::Record> records;
  for (std::uint64_t seed = 1; seed <= games; ++seed) {
    State state = engine::vesko::StateBuilder(seed).build();
    engine::vesko::seedRandomActionGenerator(seed);
    records.push_back(state.save());
    while (!state.isOver()) {
      state.applyRandomAction();
      records.push_back(state.save());
    }
  }
  return records;
}

// One to three damages: values moved between keys, card words replaced, and fields set
// to other values a record can hold (seats, action kinds, claims, flags, table cards).
class RecordDamager {
 public:
  explicit RecordDamager(std::uint32_t seed) : random_(seed) {}

  engine::Record damage(engine::Record record) {
    const int damages = 1 + pick(3);
    for (int d = 0; d < damages; ++d) damageOnce(record);
    return record;
  }

 private:
  int pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  std::string seat() { return pick(5) == 4 ? "4294967295" : std::to_string(pick(4)); }
  std::string card() {
    engine::Record one;
    engine::save(one, "c", engine::vesko::Card(static_cast<std::uint32_t>(pick(112))));
    return one["c"];
  }
  // A card taken from a hand, or any card.
  std::string cardNear(const engine::Record& record) {
    const auto hand = record.find("player_state_" + std::to_string(pick(4)) + "_collection");
    engine::vesko::CardCollection cards;
    if (hand != record.end() && pick(2) == 0 && engine::convert(hand->second, cards) && !cards.empty()) {
      const auto all = engine::getCards<112>(cards);  // a damaged hand may hold any number
      engine::Record one;
      engine::save(one, "c", all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))]);
      return one["c"];
    }
    return card();
  }

  void damageOnce(engine::Record& record) {
    auto any = [&] { return std::next(record.begin(), static_cast<long>(random_() % record.size())); };
    switch (pick(11)) {
      case 0: std::swap(any()->second, any()->second); break;
      case 1: any()->second = card(); break;
      case 2:
        record[pick(2) ? "last_player_index" : (pick(2) ? "next_player_index" : "host_player_index")] = seat();
        break;
      case 3: {
        const int type = pick(6);
        record["last_action_type"] = std::to_string(type);
        if (type == 1) record["last_action_drawn_card"] = cardNear(record);
        if (type == 3) record["last_action_played_card"] = cardNear(record);
        if (type == 2 || type == 5) record["last_action_captured_collection"] = cardNear(record);
        break;
      }
      case 4: record["winning"] = pick(2) ? "1" : "0"; break;
      case 5: record["captured_data"] = std::to_string(pick(5) - 1) + "_" + std::to_string(pick(3)); break;
      case 6: {
        const char* table = pick(2) ? "drawn_collection" : "played_collection";
        const bool empty = pick(2) == 0;
        record[std::string(table) + "_size"] = empty ? "0" : "1";
        if (!empty) record[std::string(table) + "_0"] = cardNear(record);
        break;
      }
      case 7: record["player_state_" + std::to_string(pick(4)) + "_ranking"] = std::to_string(pick(4)); break;
      case 8: {
        // A claim of the table card with cards of a hand.
        const auto table = record.find(pick(2) ? "played_collection_0" : "drawn_collection_0");
        engine::vesko::CardCollection combination;
        if (table != record.end()) engine::convert(table->second, combination);
        engine::vesko::CardCollection extra;
        engine::convert(cardNear(record), extra);
        engine::save(record, "captured_combination", combination | extra);
        break;
      }
      case 9: {
        // Deck cards moved into a hand, as a hand edit would: the deck shrinks by as many.
        const std::string hand = "player_state_" + std::to_string(pick(4)) + "_collection";
        engine::vesko::CardCollection cards;
        engine::vesko::DeckCollection deck;
        if (!engine::convert(record[hand], cards) || !engine::loadArray(record, "deck_collection", deck)) break;
        for (int moved = 1 + pick(6); moved > 0 && !deck.empty(); --moved) {
          cards.insert(deck.back());
          deck.pop_back();
        }
        engine::save(record, hand, cards);
        for (std::size_t i = deck.size(); record.erase("deck_collection_" + std::to_string(i)) == 1; ++i) {}
        engine::saveArray(record, "deck_collection", deck);
        break;
      }
      default: record.erase(pick(2) ? "winning" : "captured_data"); break;
    }
  }

  std::minstd_rand random_;
};

// Why a record that loads has a successor that does not, or empty when every legal
// move from it leads to a record that loads (and saves the same again).
inline std::string findRefusedSuccessor(const engine::Record& record) {
  using engine::vesko::State;
  State state;
  if (!state.load(record)) return {};
  const std::vector<engine::vesko::Action> actions = state.getActions();
  if (!state.isOver() && actions.empty()) return "a game that goes on offers no action";
  for (const engine::vesko::Action& action : actions) {
    State next = state;
    next.applyAction(action);
    const engine::Record saved = next.save();
    State loaded;
    if (!loaded.load(saved)) {
      const char* reason = engine::vesko::findUnsoundness(loaded);
      return "after " + action.toString() + ": " + (reason ? reason : "a malformed record");
    }
    if (loaded.save() != saved) return "after " + action.toString() + ": the record does not read back the same";
  }
  return {};
}

// "key=value" lines, the form of the record files, for a failure message.
inline std::string describeRecord(const engine::Record& record) {
  std::string text;
  for (const auto& [key, value] : record) text += key + "=" + value + "\n";
  return text;
}

}  // namespace vesko_test
