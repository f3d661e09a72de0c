#pragma once

// The desktop's stand-ins for what a phone gives the game: the simulated ad
// networks ("AdsAdmob", "AdsUnity", "AdsColony", registered as the plug-in
// manager's default factories) and the application activity's static methods
// on the Java bridge. The application calls it when it creates Config (the
// first step of start-up) and before the ads manager loads its networks; tests
// of the engine layer call it themselves. Later calls change nothing.
namespace platform {

void installPhoneStandins();

}  // namespace platform
