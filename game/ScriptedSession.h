#pragma once
// A person who plays the program by itself (--autoplay N), through the same taps and
// keys as a mouse and keyboard. At home it takes a due daily reward, continues a game
// left in progress or else plays at the selected stake; at the table it plays seat 0
// (a legal card; a claim when it can make one, else a pass) and closes each
// advertisement once it may. After a finished game it deals the next one with the
// continue button, or, after every second one, goes home with the back key and plays
// again through the betting dialog (the game-over button when the chips run out).
// After N finished games it continues, plays a few moves of the next game, leaves it
// with the back key and the quit question, and is done at home.
//
// It acts at most once every few frames, so each screen has answered the last touch.
// Every step is one line on stdout, flushed at once, so that a tool can follow the
// session and kill it at a chosen moment:
//   autoplay: home balance B          home, no dialog open
//   autoplay: reward | betting | ad   just before taking the reward, playing, closing an ad
//   autoplay: dealt D balance B       a new deal at the table (D: the position's digest)
//   autoplay: resumed D balance B     the continued game, as loaded
//   autoplay: move N                  the table's position changed (N in this run)
//   autoplay: ended D chips C balance B   the rules ended the game (C: seat 0's chips)
//   autoplay: game over G resident K kB   the results of finished game G are shown (K: resident memory)
//   autoplay: leaving D               the back key on a game in progress
//   autoplay: done saved D            the game a next start continues (or "done")

#include <optional>
#include <string>

#include "engine/vesko/State.h"
#include "game/ScriptedUser.h"

namespace game {

class ScriptedSession {
 public:
  explicit ScriptedSession(int games);
  // Looks at the screen after a frame and makes at most one move; true once done.
  bool step();

  // The digest a line names a position by (the saved-game mark of Settlement.h).
  static std::string digestOf(const engine::vesko::State& state);

 private:
  bool actAtHome();
  bool actOnDialog();
  bool actAtTable();
  bool actForSeat();
  void watchTable();
  void say(const std::string& line);

  int games_;  // finished games still to play before leaving one
  int finished_ = 0;
  int wait_ = 0;  // frames before the next move
  int movesSeen_ = 0;
  int movesAtLeave_ = -1;  // leave the table once this many moves were seen
  bool leaving_ = false;
  bool done_ = false;
  bool homeSaid_ = false;
  std::optional<engine::vesko::State> lastPosition_;  // what the table showed last frame
  bool endedSaid_ = false;
  bool overSaid_ = false;
  const void* table_ = nullptr;  // the game scene the lines are about
  ScriptedUser user_;  // plays seat 0 at the table
};

}  // namespace game
