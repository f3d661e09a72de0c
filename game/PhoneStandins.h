#pragma once
// What the desktop gives the application in a phone's place (standins/): the simulated
// ad networks, their overlay speaking the application's language (its string tables),
// and the Java side's activity answering the build facts. The desktop program installs
// them before start-up; tests of the shipped composition (the whole-run fixture, the
// start-up harness, the ads suites) install the same. Later calls change nothing.

namespace game {

void installPhoneStandins();

}  // namespace game
