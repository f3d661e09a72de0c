#pragma once

// The desktop's stand-ins for what a phone gives the game: the simulated ad
// networks ("AdsAdmob", "AdsUnity", "AdsColony", registered as the plug-in
// manager's default factories) and the application activity's static methods
// on the Java bridge. The desktop program and tests call it once before the
// first plug-in is loaded; later calls change nothing.
namespace platform {

void installPhoneStandins();

}  // namespace platform
