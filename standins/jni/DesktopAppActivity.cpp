/*
 * Answers the application activity's static Java calls on the desktop by registering C++ functions
 * with the bridge. The build settings are read once at registration, while the host name and the
 * device id are looked up when called. The id comes from a file in the writable folder, or is made
 * and written there on first use.
 */
#include "standins/jni/DesktopAppActivity.h"

#include <unistd.h>

#include <fstream>
#include <mutex>
#include <random>
#include <span>

#include "platform/files/AtomicWrite.h"
#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "platform/jni/JavaBridge.h"

namespace standins {

using namespace platform;

namespace {

bool isDeviceId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Four 32-bit words of eight digits each give the 32 that isDeviceId demands. The lowest nibble
// comes first, so 0x1234abcd becomes "dcba4321".
std::string makeDeviceId() {
  std::random_device device("/dev/urandom");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = device();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id.push_back(kDigits[bits & 0x0f]);
  }
  return id;
}

}  // namespace

std::string loadOrCreateDeviceId(const std::string& folder) {
  const std::string path = folder + kDeviceIdFileName;
  {
    std::ifstream in(path);
    std::string stored;
    // getline drops the newline written below, so an intact file gives exactly 32 characters; a
    // trailing carriage return would make 33 and cause a new id.
    if (in && std::getline(in, stored) && isDeviceId(stored)) return stored;
  }
  const std::string id = makeDeviceId();
  const std::string line = id + "\n";
  writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
  return id;
}

std::string hostName() {
  char name[256] = {};
  // One byte less than the array, so the last zero stays and ends even a cut-off name.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

void registerDesktopAppActivity(JavaBridge& bridge) {
  auto constant = [](const std::string& value) {
    return [value](const std::vector<JavaValue>&) -> JavaValue { return value; };
  };
  bridge.registerStaticMethod(kAppActivityClass, "getBundleId", kJavaStringSignature, constant(build::bundleId()));
  bridge.registerStaticMethod(kAppActivityClass, "getBuildCode", kJavaStringSignature, constant(build::buildCode()));
  bridge.registerStaticMethod(kAppActivityClass, "getDeviceName", kJavaStringSignature,
                              [](const std::vector<JavaValue>&) -> JavaValue { return hostName(); });
  bridge.registerStaticMethod(
      kAppActivityClass, "getUDID", kJavaStringSignature, [](const std::vector<JavaValue>&) -> JavaValue {
        // Made once per process, then kept: the file is only read the first time.
        static std::once_flag once;
        static std::string id;
        std::call_once(once, [] { id = loadOrCreateDeviceId(FileLayer::getInstance().getWritablePath()); });
        return id;
      });
}

}  // namespace standins
