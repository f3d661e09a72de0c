// State records as the saved game holds them: "key=value" lines. A record either
// loads or is refused; a loaded state must answer its questions, save again, and
// play on without faults for a bounded number of moves, each of which saves a record
// that loads again (the table saves after every move).
#include <cstdint>
#include <string_view>

#include "engine/vesko/State.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

engine::Record parseRecord(std::string_view text) {
  engine::Record record;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    record[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  return record;
}

constexpr int kMovesPlayed = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::vesko::State state;
  if (!state.load(parseRecord(text))) return 0;

  const engine::Record saved = state.save();
  engine::vesko::State again;
  fuzz::require(again.load(saved));

  // Moves picked from the input's bytes, so that the fuzzer steers the play-out.
  for (int move = 0; move < kMovesPlayed && !state.isOver(); ++move) {
    const std::vector<engine::vesko::Action> actions = state.getActions();
    if (actions.empty()) break;
    const std::size_t pick = size == 0 ? 0 : data[std::size_t(move) % size];
    state.applyAction(actions[pick % actions.size()]);
    engine::vesko::State resumed;
    fuzz::require(resumed.load(state.save()));
  }
  return 0;
}
