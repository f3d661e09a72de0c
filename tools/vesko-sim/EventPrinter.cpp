/*
 * Turns game events into numbered lines of text, each with a running count, the event name and
 * key=value details. The constructor registers a lambda per listener type in listeners_, and
 * output then appears while the dispatcher delivers events. Each lambda builds its details with
 * the small formatting helpers and hands them to line(), which owns the count. The lambdas capture
 * this, so the printer has to stay at one address for as long as they are registered.
 */
#include "tools/vesko-sim/EventPrinter.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/vesko/State.h"
#include "engine/vesko/StateEvents.h"

namespace vesko_sim {

namespace {

using engine::vesko::Card;
using engine::vesko::CardCollection;
using engine::vesko::PlayerRanking;
using namespace engine::core;

// Any index from 4 up prints as "none", including -1 converted to unsigned: 3 gives "3",
// 4294967295 gives "none".
std::string seat(unsigned int index) { return index < 4 ? std::to_string(index) : std::string("none"); }

std::string indices(unsigned int player, unsigned int host) { return "seat=" + seat(player) + " host=" + seat(host); }

std::string cards(const CardCollection& collection) { return "[" + engine::getDescription(collection) + "]"; }

// N is deduced, so lists of any capacity fit. The cards keep their list order, two of them reading
// "[a b]", and an empty list gives "[]".
template <std::size_t N>
std::string cards(const engine::StaticVector<Card, N>& list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i != 0) {
      text += ' ';
    }
    text += engine::getDescription(list[i]);
  }
  return text + "]";
}

// Combinations need no separator because each brings its own brackets, so two of them read
// "[...][...]". An empty list becomes "none" rather than a blank after the equals sign.
std::string combinations(const engine::vesko::CombinationList& list) {
  if (list.empty()) {
    return "none";
  }
  std::string text;
  for (const CardCollection& combination : list) {
    text += cards(combination);
  }
  return text;
}

// There is no default case, so a compiler that checks enum switches can report an enumerator added
// later. A value outside the enum ends up as "?".
const char* rankingName(PlayerRanking ranking) {
  switch (ranking) {
    case PlayerRanking::None: return "None";
    case PlayerRanking::Win: return "Win";
    case PlayerRanking::Lose: return "Lose";
    case PlayerRanking::Tie: return "Tie";
  }
  return "?";
}

std::string signedPoints(float change) {
  char text[32];
  // %+g writes the sign for gains too and drops trailing zeros: 3.0 becomes "+3", -1.5 stays
  // "-1.5" and 0 becomes "+0". With six significant digits the longest result is far below 32
  // characters.
  std::snprintf(text, sizeof text, "%+g", static_cast<double>(change));
  return text;
}

}  // namespace

// The stream is kept by reference and must outlive the printer.
EventPrinter::EventPrinter(std::ostream& out) : out_(out) {
  namespace id = event_id;
  listeners_.addListener<NewGameListener>(
      [this](unsigned int player, unsigned int host, HandArray hands, const DeckVector& deck) {
        std::string details = indices(player, host);
        for (unsigned int i = 0; i < hands.size(); ++i) {
          details += " hand" + std::to_string(i) + "=" + cards(hands[i]);
        }
        // The whole deck is listed only for this event; the draw and refresh lines give just its
        // size.
        line(getEventName(id::NewGame), details + " deck=" + cards(deck));
      });
  listeners_.addListener<NextTurnPlayListener>(
      [this](unsigned int player, unsigned int host, const CardCollection& hand) {
        line(getEventName(id::NextTurnPlay), indices(player, host) + " hand=" + cards(hand));
      });
  listeners_.addListener<NextTurnDrawListener>(
      [this](unsigned int player, unsigned int host, const CardCollection& hand) {
        line(getEventName(id::NextTurnDraw), indices(player, host) + " hand=" + cards(hand));
      });
  listeners_.addListener<NextTurnSubmitOrPassListener>([this](unsigned int player, unsigned int host, const Card& card,
                                                              const CardCollection& hand,
                                                              const CardCollection& claimed) {
    line(getEventName(id::NextTurnSubmitOrPass), indices(player, host) + " card=" + engine::getDescription(card) +
                                                     " hand=" + cards(hand) + " claimed=" + cards(claimed));
  });
  listeners_.addListener<NextTurnCapturedListener>([this](unsigned int player, unsigned int host, const Card& card,
                                                          const CardCollection& hand, const CardCollection& claimed) {
    line(getEventName(id::NextTurnCaptured), indices(player, host) + " card=" + engine::getDescription(card) +
                                                 " hand=" + cards(hand) + " claimed=" + cards(claimed));
  });
  listeners_.addListener<CardPassedListener>(
      [this](unsigned int player, unsigned int host, const CardCollection& hand) {
        line(getEventName(id::CardPassed), indices(player, host) + " hand=" + cards(hand));
      });
  listeners_.addListener<CardPlayedListener>(
      [this](unsigned int player, unsigned int host, const Card& card, const CardCollection& hand) {
        line(getEventName(id::CardPlayed),
             indices(player, host) + " card=" + engine::getDescription(card) + " hand=" + cards(hand));
      });
  listeners_.addListener<CardDrawnListener>(
      [this](unsigned int player, unsigned int host, const Card& card, const DeckVector& deck) {
        line(getEventName(id::CardDrawn), indices(player, host) + " card=" + engine::getDescription(card) +
                                              " deck=" + std::to_string(deck.size()) + " cards");
      });
  listeners_.addListener<CardCapturedListener>([this](unsigned int player, unsigned int host, const Card& card,
                                                      const CardCollection& combination, const CardCollection& hand) {
    line(getEventName(id::CardCaptured), indices(player, host) + " card=" + engine::getDescription(card) +
                                             " combination=" + cards(combination) + " hand=" + cards(hand));
  });
  listeners_.addListener<FinishedListener>([this](unsigned int player, unsigned int host, PlayerRanking ranking,
                                                  unsigned int points, const CardCollection& hand,
                                                  const engine::vesko::CombinationList& captured) {
    // points is unsigned and printed plain, unlike the signed float of the points change below.
    // With nothing captured the line ends in "combinations=none".
    line(getEventName(id::Finished), indices(player, host) + " ranking=" + rankingName(ranking) +
                                         " points=" + std::to_string(points) + " hand=" + cards(hand) +
                                         " combinations=" + combinations(captured));
  });
  listeners_.addListener<PointsChangedListener>([this](unsigned int player, unsigned int host, float change) {
    line(getEventName(id::PointsChanged), indices(player, host) + " change=" + signedPoints(change));
  });
  // The empty details make line() stop after the name, so no trailing space is written.
  listeners_.addListener<GameOverListener>([this] { line(getEventName(id::GameOver), ""); });
  listeners_.addListener<RefreshListener>([this](const engine::vesko::State& state) {
    // This event carries the whole state instead of a player and a host, so both seats are read
    // from it, and the first is labelled next= instead of seat=.
    line(getEventName(id::Refresh), "next=" + seat(state.getNextPlayerIndex()) +
                                        " host=" + seat(state.getHostPlayerIndex()) +
                                        " deck=" + std::to_string(state.getDeckCollection().size()) + " cards");
  });
  listeners_.addListener<AllPassedListener>([this](unsigned int player, unsigned int host, const CardCollection& hand) {
    line(getEventName(id::AllPassed), indices(player, host) + " hand=" + cards(hand));
  });
  listeners_.addListener<CardSubmitListener>(
      [this](unsigned int player, unsigned int host, const CardCollection& accepted) {
        line(getEventName(id::CardSubmit), indices(player, host) + " accepted=" + cards(accepted));
      });
  listeners_.addListener<NewRoundListener>([this] { line(getEventName(id::NewRound), ""); });
}

void EventPrinter::line(const char* name, const std::string& details) {
  ++count_;
  out_ << count_ << ' ' << name;
  if (!details.empty()) {
    out_ << ' ' << details;
  }
  // A plain newline does not flush, so a buffered stream may show lines later than their events
  // happen.
  out_ << '\n';
}

}  // namespace vesko_sim
