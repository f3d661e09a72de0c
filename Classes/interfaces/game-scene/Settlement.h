#pragma once
// The table's position on disk, and the chips of a finished game, settled exactly once.
//
// Every save of the table is one write (Preferences::WriteGroup): the saved game (key
// 25) and the in-progress flag (key 26), and, the first time a finished game is saved,
// every seat's chips at the stake (seat 0 never below 0) with the game's mark (key 27)
// that says it was settled. So a kill at any moment leaves either the position before
// the end, which resumes and plays the last move again, or the finished game with its
// chips paid; never one without the other, and never paid twice. Any later save of the
// same finished game (the game-over event, a refresh, a resumed finished game) finds its
// mark and pays nothing. A new deal forgets the mark in its own first write, so two
// games that end alike are both paid.

#include <array>
#include <cstdint>
#include <string>

#include "engine/vesko/State.h"

namespace vesko::table {

// The chips each seat wins (positive) or pays for the game at the stake, truncated toward
// zero; all zero while the game goes on and for a tie.
std::array<std::int64_t, 4> findSettlementChips(const engine::vesko::State& state, std::int64_t stake);

// What key 27 holds once the finished game was settled: the digest of its saved text.
std::string settlementMark(const engine::vesko::State& state);
bool isSettled(const engine::vesko::State& state);

// The one write of a position (above); `newGame` for the first save of a deal.
void savePosition(const engine::vesko::State& state, bool newGame);

// Settles the running table's game if it is over and not settled yet: whichever part of
// the table hears of the end first pays, the others find it paid.
void settleCurrentGame();

}  // namespace vesko::table
