// A Java VM whose start would be fatal (the VM ends the whole process when it cannot start) is
// tried in a child process first; the game goes on with the local service and says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/FileBytes.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

bool HasJava() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/jvm", ec))
        if (std::filesystem::exists(entry.path() / "bin" / "java", ec)) return true;
    return false;
}

TEST(SdkVmFallback, AVmThatCannotStartLeavesTheGameOnTheLocalService) {
    if (!PP_JAVA) GTEST_SKIP() << "built without the Java bridge";
    if (!HasJava()) GTEST_SKIP() << "no Java runtime";
    TempFolder data;
    const char* before = std::getenv("JAVA_TOOL_OPTIONS");
    const std::string kept = before ? before : "";
    setenv("JAVA_TOOL_OPTIONS", "-Xmx1m", 1);  // "Too small maximum heap": the VM exits the process
    const int status = pptest::RunGame(
        {"--headless", "--reward-service", "sdk", "--frames", "30", "--data-dir", data.Path().string()});
    if (before) {
        setenv("JAVA_TOOL_OPTIONS", kept.c_str(), 1);
    } else {
        unsetenv("JAVA_TOOL_OPTIONS");
    }
    EXPECT_EQ(status, 0);
    const std::string log = FileBytes(data / "pairpath.log");
    EXPECT_NE(log.find("a trial start of the VM failed (Too small maximum heap)"), std::string::npos) << log;
    EXPECT_NE(log.find("using the local service"), std::string::npos);
}

// Built without the bridge (PP_JAVA off), asking for the SDK plays on the local service too.
TEST(SdkVmFallback, WithoutTheJavaBridgeTheSdkServiceGivesWayToTheLocalOne) {
    if (PP_JAVA) GTEST_SKIP() << "built with the Java bridge";
    TempFolder data;
    const int status = pptest::RunGame(
        {"--headless", "--reward-service", "sdk", "--frames", "30", "--data-dir", data.Path().string()});
    EXPECT_EQ(status, 0);
    const std::string log = FileBytes(data / "pairpath.log");
    EXPECT_NE(log.find("this build has no Java bridge"), std::string::npos) << log;
    EXPECT_NE(log.find("using the local service"), std::string::npos);
}

}  // namespace
