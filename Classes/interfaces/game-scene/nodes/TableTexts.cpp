/*
 * Turns rule answers and cards into text keys, and keys into words. The key functions depend only
 * on their argument, while tableText asks the language switcher at each call, so its result is a
 * snapshot that does not follow a later language change. createTableLabel supplies the shared look
 * for labels that are given a key afterwards.
 */
#include "Classes/interfaces/game-scene/nodes/TableTexts.h"

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/TextKeys.h"

namespace vesko {

using engine::vesko::PlayRefusal;
using engine::vesko::SubmitRefusal;

// There is no default case, so a compiler can warn when a new refusal has no entry; the return
// after the switch covers values outside the enumeration.
const char* refusalTextKey(SubmitRefusal refusal) {
  switch (refusal) {
    case SubmitRefusal::NotInHand:
    case SubmitRefusal::NotACombination: return text_key::kTableRefusalNotCombination;
    case SubmitRefusal::BreaksKong: return text_key::kTableRefusalBreaksKong;
    case SubmitRefusal::BreaksPong: return text_key::kTableRefusalBreaksPong;
    case SubmitRefusal::AddsOddCards: return text_key::kTableRefusalAddsOdd;
    case SubmitRefusal::BreaksChow: return text_key::kTableRefusalBreaksChow;
    case SubmitRefusal::OnlyNextSeatTakesOdd: return text_key::kTableRefusalOnlyNext;
    case SubmitRefusal::ClaimedBefore: return text_key::kTableRefusalClaimed;
    case SubmitRefusal::WinningClaimMade: return text_key::kTableRefusalWinning;
    // Null means there is nothing to explain; UserPlayer::showReason hides its label on it.
    case SubmitRefusal::None:
    case SubmitRefusal::NotAsked:
    case SubmitRefusal::NothingSelected: return nullptr;
  }
  return nullptr;
}

const char* refusalTextKey(PlayRefusal refusal) {
  switch (refusal) {
    case PlayRefusal::SeveralSelected:
    case PlayRefusal::NotInHand: return text_key::kTableRefusalSelectOne;
    case PlayRefusal::General: return text_key::kTableRefusalGeneral;
    case PlayRefusal::PartOfKong: return text_key::kTableRefusalKongPlay;
    case PlayRefusal::None:
    case PlayRefusal::NotAsked:
    case PlayRefusal::NothingSelected: return nullptr;
  }
  return nullptr;
}

const char* pieceTextKey(engine::vesko::Card card) {
  static constexpr const char* kKeys[] = {text_key::kTablePiece0, text_key::kTablePiece1, text_key::kTablePiece2,
                                          text_key::kTablePiece3, text_key::kTablePiece4, text_key::kTablePiece5,
                                          text_key::kTablePiece6};
  const std::uint32_t piece = engine::vesko::getPiece(card);
  // A piece number of 7 or more falls back to the first key instead of reading past the table.
  return piece < 7 ? kKeys[piece] : kKeys[0];
}

std::string tableText(const char* key) {
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  Language language = Language::English;
  // If the language cannot be read, English stays in force. Only this lookup is guarded: an
  // exception from getText below still reaches the caller.
  try {
    language = switcher->getCurrentLanguage();
  } catch (const std::exception&) {}
  return switcher->getText(language, key);
}

std::string pieceName(engine::vesko::Card card) { return tableText(pieceTextKey(card)); }

// The label comes back without text, position or parent; the caller supplies all three.
MultilingualLabel* createTableLabel(float fontSize, const platform::Color4B& colour) {
  MultilingualLabel* label = MultilingualLabel::create();
  label->setFontName("fonts/DejaVuSans-Bold.ttf");
  label->setFontSize(fontSize);
  label->setTextColor(colour);
  label->enableOutline(platform::Color4B(30, 20, 10, 255), 1);
  return label;
}

}  // namespace vesko
