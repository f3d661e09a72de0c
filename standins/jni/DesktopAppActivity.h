#pragma once

#include <string>

namespace platform {
class JavaBridge;
}  // namespace platform

namespace standins {

inline constexpr char kAppActivityClass[] = "com/dormek/vesko/AppActivity";
// File in the writable folder that keeps this installation's device id.
inline constexpr char kDeviceIdFileName[] = "device-id";

// Registers the desktop stand-in of the application activity's static methods:
// "getBundleId" and "getBuildCode" (build settings), "getUDID" (a random id made
// once and kept in the writable folder) and "getDeviceName" (the host name).
void registerDesktopAppActivity(platform::JavaBridge& bridge);

// The id kept in `folder` + kDeviceIdFileName: 32 lower-case hexadecimal digits
// from the system's random device, created (atomically) when missing or damaged.
// When the file cannot be written the new id is still answered.
std::string loadOrCreateDeviceId(const std::string& folder);

// This machine's host name; "" when the system gives none.
std::string hostName();

}  // namespace standins
