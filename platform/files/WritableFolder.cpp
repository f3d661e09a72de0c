/*
 * Picks the folder for the game's own files from environment variables, with the user database as
 * the last source of a home folder, and can create a folder. The lookup is a parameter, so the
 * choice can be driven by other values than the process environment. Resolving only builds a
 * string; ensureFolderExists is the step that touches the disk.
 */
#include "platform/files/WritableFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string withTrailingSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const std::string& name) {
  auto value = environment(name);
  // A variable set to an empty string counts as unset, which lets the next source be tried and
  // makes front() valid on the XDG value.
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string resolveWritableFolder(const EnvironmentLookup& environment) {
  if (auto own = nonEmpty(environment, "VESKO_DATA_DIR")) return withTrailingSlash(*own);
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = nonEmpty(environment, "XDG_DATA_HOME"); xdg && xdg->front() == '/') {
    return withTrailingSlash(*xdg) + "vesko/";
  }
  std::optional<std::string> home = nonEmpty(environment, "HOME");
  if (!home) {
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
      home = std::string(entry->pw_dir);
    }
  }
  if (!home || home->empty()) return {};
  return withTrailingSlash(*home) + ".local/share/vesko/";
}

bool ensureFolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // create_directories returns false for a folder that is already there, so the answer comes from
  // this check instead.
  return std::filesystem::is_directory(folder, error);
}

}  // namespace platform
