#include "platform/director/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/director/Director.h"

extern char** environ;

namespace platform {

bool launchUrlInBrowser(const std::string& url) {
  if (!isOpenableUrl(url)) return false;
  std::string program = "xdg-open";
  std::string argument = url;
  std::vector<char*> argv = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    logPrint(LogPriority::Warn, kLogTag, "openURL: cannot start %s (error %d)", program.c_str(), error);
    return false;
  }
  // Reaped on the side, so no zombie is left and the game does not wait.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace platform
