#pragma once
// The application object: what the host calls when the process has finished launching
// and when it goes to the background and comes back. It keeps no game state.
//
// Start-up, in this order (each step needs the ones before it): the file layer's two
// keys; the window view (made here only when the host has none: headless runs); the
// 60 Hz frame interval; the design resolution (480 x 320, fixed height, content scale
// 4); the resource search paths and the check that the resources can carry the game
// (else start-up stops there); the sprite sheets "pack-N" and the welcome picture
// (their pixels decode in the background from here on); the preferences (the
// saved-data file); the launch count (key 8); the rating prompt's version bookkeeping;
// audio; ads; analytics; the sounds; the string tables; the run's own overrides
// (--debug, --lang); and last the launch scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/GameOptions.h"

namespace vesko {

class Preferences;
class RunOverrides;

// Where the last start-up spent its time (milliseconds), for the start-up benchmark.
struct StartUpTimings {
  double preferences = 0, services = 0, sounds = 0, languages = 0, sheets = 0, launchScene = 0, total = 0;
};

struct GLContextAttrs {
  int red = 5, green = 6, blue = 5, alpha = 0, depth = 24, stencil = 8;
};

class GameApplication {
 public:
  GameApplication();
  ~GameApplication();
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  // The one living application, or null.
  static GameApplication* getInstance();
  static GLContextAttrs getGLContextAttrs() { return {}; }

  // --debug and --lang for this run only; call before applicationDidFinishLaunching.
  void setRunOptions(const GameOptions& options);
  // The preferences start-up brings up (not owned; default: the process's own). Tests
  // give each simulated start of the program a fresh one over the same folder.
  void setPreferences(Preferences* preferences) { preferences_ = preferences; }

  // False when the resources cannot carry the game (ResourceCheck.h); then nothing is
  // shown and getStartUpError() says, in one line, what is missing and how to mend it.
  bool applicationDidFinishLaunching();
  const std::string& getStartUpError() const { return startUpError_; }
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  static const std::vector<const char*>& preloadedEffects();
  // The sheets (ResourcePaths.h: loadSpriteSheets) and the welcome picture, which starts
  // decoding; returns the number of sheets. Textures the backend leaves for their first draw are handed over one
  // per frame once home shows.
  static int loadSpriteSheets();
  const StartUpTimings& getStartUpTimings() const { return timings_; }

 private:
  static void scheduleDeferredUploads();
  GameOptions options_;
  StartUpTimings timings_;
  Preferences* preferences_ = nullptr;
  std::unique_ptr<RunOverrides> overrides_;
  std::string startUpError_;
};

}  // namespace vesko
