/*
 * Checks the desktop answers to Java static calls and the device id kept on disk behind one of
 * them. Tests of built-in answers use the shared bridge, which must already know the app
 * activity's methods without any setup here. The registration test builds its own bridge, so its
 * made-up class stays out of the shared one. The device id is tested first on temporary folders,
 * then through the bridge, whose answer must match the file in the writable folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/BuildSettings.h"
#include "platform/files/FileLayer.h"
#include "standins/jni/DesktopAppActivity.h"
#include "platform/jni/JavaBridge.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::JavaBridge;
using standins::kAppActivityClass;

TEST(JavaBridge, AppActivityAnswersTheBuildFacts) {
  JavaBridge& bridge = JavaBridge::getInstance();
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getBundleId"), platform::build::bundleId());
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getBuildCode"), platform::build::buildCode());
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getDeviceName"), standins::hostName());
  // Two empty strings would pass the comparison above, so the id must also hold text.
  EXPECT_FALSE(platform::build::bundleId().empty());
}

TEST(JavaBridge, UnknownLookupsGiveEmptyValues) {
  JavaBridge& bridge = JavaBridge::getInstance();
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getNothing"), "");
  EXPECT_EQ(bridge.callStaticStringMethod("com/other/Activity", "getBundleId"), "");
  // The signature is part of the lookup.
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getBundleId", "()I"), "");
  // A string method asked for as an int gives 0, the empty value of the int call.
  EXPECT_EQ(bridge.callStaticIntMethod(kAppActivityClass, "getBundleId", platform::kJavaStringSignature), 0);
}

TEST(JavaBridge, RegisteredMethodsGetTheirArguments) {
  JavaBridge bridge;
  // Both at and std::get throw on a missing or mistyped argument, so the sum of 5 proves that 2
  // and 3 arrived as ints.
  bridge.registerStaticMethod("t/C", "sum", "(II)I", [](const std::vector<platform::JavaValue>& args) {
    return platform::JavaValue(std::get<int>(args.at(0)) + std::get<int>(args.at(1)));
  });
  EXPECT_TRUE(bridge.hasStaticMethod("t/C", "sum", "(II)I"));
  EXPECT_EQ(bridge.callStaticIntMethod("t/C", "sum", "(II)I", {2, 3}), 5);
  bridge.unregisterClass("t/C");
  EXPECT_EQ(bridge.callStaticIntMethod("t/C", "sum", "(II)I", {2, 3}), 0);
}

bool isHexId(const std::string& id) {
  // The length test also rejects an empty string, for which find_first_not_of returns npos as
  // well. Upper-case digits do not pass.
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceId, IsMadeOnceAndKept) {
  TempFolder folder;
  const std::string id = standins::loadOrCreateDeviceId(folder.path());
  EXPECT_TRUE(isHexId(id)) << id;
  EXPECT_EQ(standins::loadOrCreateDeviceId(folder.path()), id);
  // Comparing only the start allows for a line end after the id.
  EXPECT_TRUE(readAll(folder.file(standins::kDeviceIdFileName)).starts_with(id));

  TempFolder other;
  EXPECT_NE(standins::loadOrCreateDeviceId(other.path()), id);
}

TEST(DeviceId, DamagedFileIsReplaced) {
  TempFolder folder;
  folder.write(standins::kDeviceIdFileName, "not-an-id\n");
  const std::string id = standins::loadOrCreateDeviceId(folder.path());
  EXPECT_TRUE(isHexId(id));
  EXPECT_EQ(standins::loadOrCreateDeviceId(folder.path()), id);
}

TEST(DeviceId, UnwritableFolderStillAnswersAnId) {
  EXPECT_TRUE(isHexId(standins::loadOrCreateDeviceId("/nonexistent-folder-for-test/")));
}

TEST(DeviceId, TheBridgeAnswersTheIdOfTheWritableFolder) {
  JavaBridge& bridge = JavaBridge::getInstance();
  const std::string id = bridge.callStaticStringMethod(kAppActivityClass, "getUDID");
  EXPECT_TRUE(isHexId(id));
  EXPECT_EQ(bridge.callStaticStringMethod(kAppActivityClass, "getUDID"), id);
  // The file is read after the calls because the first of them may be what creates it.
  const std::string stored =
      readAll(platform::FileLayer::getInstance().getWritablePath() + standins::kDeviceIdFileName);
  EXPECT_TRUE(stored.starts_with(id));
}

}  // namespace
