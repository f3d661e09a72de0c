#pragma once

// The desktop's stand-ins for what a phone gives the game: the simulated ad
// networks ("AdsAdmob", "AdsUnity", "AdsColony", registered as the plug-in
// manager's default factories) and the application activity's static methods
// on the Java bridge. The desktop program installs them before start-up
// (game/PhoneStandins.h, with the application's words for the overlay); tests
// of the engine layer call this themselves. Later calls change nothing.
namespace standins {

void installPhoneStandins();

}  // namespace standins
