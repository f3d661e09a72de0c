#pragma once
// One run of the game in a desktop window: finds the resources, opens the window,
// hands background and foreground (minimise, restore) to the application, runs its
// start-up and then the window's loop. With a screenshot file it renders hidden on a
// virtual 60 Hz clock instead and stops at the home scene's first frame (or after the
// given frames), printing where the start-up time went.

#include "Classes/GameOptions.h"

namespace game {

// The folder the resources are read from: $VESKO_RESOURCES_DIR, else
// <executable>/../share/vesko/resources when it exists (an installed game), else the
// build tree's resources folder.
std::string findResourceRoot(const char* argv0);

int runDesktopGame(const vesko::GameOptions& options, const std::string& resourceRoot);

}  // namespace game
