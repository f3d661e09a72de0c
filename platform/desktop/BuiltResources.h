#pragma once
// Points the file layer at a folder laid out as the asset tool builds it (the game's
// search paths: Resources-gen/..., Resources-main/...) and loads its sprite sheets
// "pack-0.plist", "pack-1.plist", ... into the sprite-frame cache, stopping at the first
// missing one. For the demo, tests and benchmarks; the game's start-up does the same.

#include <string>

namespace platform::desktop {

// The search paths, in the order the game adds them.
const char* const* resourceSearchPaths();

// Returns the number of sheets loaded.
int useBuiltResources(const std::string& root);

}  // namespace platform::desktop
