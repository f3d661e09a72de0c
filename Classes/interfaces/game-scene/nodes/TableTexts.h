#pragma once
// The texts the table shows in code rather than from its scene files: which string key
// names each refusal of the rules, each piece, and a label that speaks both languages
// in the table's font. Keys only: the string tables hold the words.

#include <string>

#include "Classes/common/MultilingualText.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/MoveOffers.h"

namespace vesko {

// The key explaining a refusal; null for the answers that need no explanation (None,
// nothing chosen yet, not this seat's turn).
const char* refusalTextKey(engine::vesko::SubmitRefusal refusal);
const char* refusalTextKey(engine::vesko::PlayRefusal refusal);
// The key of the card's piece name ("table_piece_0" .. "table_piece_6").
const char* pieceTextKey(engine::vesko::Card card);
// A key's text in the language shown now (English when none is set).
std::string tableText(const char* key);
// The piece's name in the language shown now.
std::string pieceName(engine::vesko::Card card);

// A text in the table's bold font, outlined so it reads on the felt and on cards.
MultilingualLabel* createTableLabel(float fontSize, const platform::Color4B& colour);

}  // namespace vesko
