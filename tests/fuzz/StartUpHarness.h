#pragma once
// The game's start-up, headless, over a data folder that holds a given saved-data file:
// the same application object, preferences, services and scenes the program ships,
// stepped on a virtual clock until the home screen shows. Used by the start-up fuzz
// target and by the table of crafted files in tests/bad-inputs.

#include <functional>
#include <string>
#include <string_view>

namespace vesko_test {

// The text of the saved-data file for a decoded JSON text, as the game enciphers it.
std::string encipher(std::string_view json);

// Writes `fileBytes` as the folder's saved-data file (the folder is emptied first),
// starts the game over it and runs it until the home screen shows or `maxFrames`
// frames of 1/60 s have passed; `atHome` runs then, with the game still up (tests look
// at the settings there); then shuts it down. True when home showed.
using AtHome = std::function<void()>;
bool startToHome(const std::string& folder, std::string_view fileBytes, const AtHome& atHome = {}, int maxFrames = 600);

// The same, leaving the folder as it is (a file, a link, a folder in its place...).
bool startToHomeOverFolder(const std::string& folder, const AtHome& atHome = {}, int maxFrames = 600);

}  // namespace vesko_test
