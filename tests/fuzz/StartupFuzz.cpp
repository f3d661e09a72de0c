// The whole start-up over a crafted saved-data file: whatever the file holds (the input
// is its decoded JSON, or, when it is already cipher text, the file itself), the game
// must reach the home screen: no abort, no uncaught exception, no hang, no overflow.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/StartUpHarness.h"

namespace {

bool isCipherText(std::string_view bytes) {
  if (bytes.empty() || bytes.size() % 2 != 0) return false;
  for (char c : bytes)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

const std::string& dataFolder() {
  static const std::string folder = [] {
    const char* base = std::getenv("VESKO_DATA_DIR");
    std::string root = base != nullptr && *base != '\0' ? base : "/tmp";
    return root + "/startup-fuzz-" + std::to_string(::getpid()) + "/";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string file = isCipherText(input) ? std::string(input) : vesko_test::encipher(input);
  fuzz::require(vesko_test::startToHome(dataFolder(), file));
  return 0;
}
