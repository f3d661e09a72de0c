#pragma once
// What the game cannot start without, looked for once at start-up, after the search
// paths are set and before the first screen: the two folders of the resources, the
// scene files of the first screens (home must also read as a scene file), the string
// tables of both languages and the bundled fonts every text is drawn with. Without
// them the program would sit on a black window, or show screens without words.
//
// The answer is one line for the person at the program: what is missing or damaged,
// where it was looked for, and how to mend it; empty when everything is there. It is
// written in English, not from the string tables: they may be what is missing.

#include <string>

namespace vesko {

std::string findResourceProblem();

}  // namespace vesko
