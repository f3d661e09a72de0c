#pragma once
// The game program's command line. Every flag lasts for this run only: --debug turns
// the table's control panel on without storing it, --lang overrides the stored
// language without writing it. Anything unknown is an error (usage, exit status 2).

#include <optional>
#include <string>

namespace vesko {

struct GameOptions {
  enum class Action { Play, Help, Version, Error };
  Action action = Action::Play;
  bool debug = false;
  std::optional<int> language;  // 0 Vietnamese, 1 English
  // Tools and benchmarks: after `frames` frames (0: at the first frame of the home
  // scene) write the window to `screenshot` and end; the window stays hidden.
  std::string screenshot;
  int frames = 0;
  // Playing in a window: a picture of the window every two seconds into this folder
  // (to look at a session played by a script, e.g. under xvfb-run with xdotool).
  std::string record;
  // Driving the game from outside (the end-to-end test): what the window shows is
  // written to this file as it changes, and game time runs `speed` times faster.
  std::string readout;
  int speed = 1;
  // Tools and tests: the program plays a session by itself (game/ScriptedSession.h):
  // this many finished games, then part of one more that it leaves; -1: a person plays.
  int autoplay = -1;
  std::string error;  // why parsing failed
};

GameOptions parseGameOptions(int argc, const char* const* argv);
std::string gameUsage(const std::string& program);

}  // namespace vesko
