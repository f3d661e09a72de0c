// vesko-arena: plays many whole games headless and measures the seats' policies.

#include <iostream>
#include <string>
#include <vector>

#include "tools/vesko-arena/ArenaOptions.h"
#include "tools/vesko-arena/Match.h"
#include "tools/vesko-arena/Report.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // Help is looked for before parsing, so it wins even when another argument is invalid.
  for (const std::string& a : arguments) {
    if (a == "--help" || a == "-h") {
      std::cout << vesko::arena::arenaUsage();
      return 0;
    }
  }
  std::string error;
  const auto options = vesko::arena::parseArenaOptions(arguments, error);
  if (!options) {
    std::cerr << "vesko-arena: " << error << "\n" << vesko::arena::arenaUsage();
    // Status 2 marks rejected options, while 1 marks an exception during the run or its report, so
    // a calling script can tell them apart.
    return 2;
  }
  try {
    // The whole run finishes before printing begins, so an exception here leaves no half-written
    // report.
    const auto tallies = vesko::arena::playRun(*options);
    if (options->json) {
      vesko::arena::printJsonReport(std::cout, *options, tallies);
    } else {
      vesko::arena::printTextReport(std::cout, *options, tallies);
    }
  } catch (const std::exception& e) {
    std::cerr << "vesko-arena: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
