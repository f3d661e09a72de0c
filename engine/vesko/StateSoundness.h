#pragma once

#include "engine/vesko/State.h"

namespace engine::vesko {

// Why a state cannot be played on, or nullptr when it can. A state reached by play
// always passes; a record edited by hand or damaged may not, and State::load refuses it.
//
// Checked: every card is held at most once across the deck, the table, the hands and
// the captured combinations (a card that nobody claimed is discarded, so fewer than 112
// is fine); no hand holds more than 21 cards; each seat's captured table cards lie in its
// combinations, one each; at most one table card; a fresh deal (no last player) shows no
// move, no table card and no claim; after a capture no claim or winning flag is left (the
// next play would drop the claim and keep the flag); a pending claim is made of the
// table card and the claimant's cards,
// and the claimant acts once the cycle has ended; the winning flag matches the claim; a
// game without a seat to act has a result (or a rounding hand in a fresh deal); and a
// game that goes on offers the seat to act a legal action and keeps a card to draw.
// Play from a state that passes always ends: every cycle draws a card or shrinks a hand;
// and every legal move from it leads to a state that passes, so a game that goes on can
// always be saved and resumed.
const char* findUnsoundness(const State& state);

// Whether the claim in a game still going on is a winning one: the claimant's hand
// without the claimed cards is rounding. Records saved before the flag was stored
// rebuild it so. Both functions read the fields only (no cached over flag), so they
// give the same answer at any point of loading.
bool isWinningClaim(const State& state);

}  // namespace engine::vesko
