#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// The process environment.
std::optional<std::string> processEnvironment(const std::string& name);

// Where the game keeps its own files, always ending in "/":
// $VESKO_DATA_DIR when set and not empty (tests and portable installs), else the
// XDG data folder ($XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share)
// followed by "vesko/". Empty when none of them can be found.
std::string resolveWritableFolder(const EnvironmentLookup& environment = processEnvironment);

// Creates the folder and its parents; false when it cannot be made.
bool ensureFolderExists(const std::string& folder);

}  // namespace platform
