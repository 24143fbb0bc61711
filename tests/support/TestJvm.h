#pragma once
// The one Java VM of a test program, started on first use with the project's jars and the VM's
// own JNI checks; fast SDK answers so tests wait milliseconds.
#include <gtest/gtest.h>

#include "services/ads/sdk/ZorSdkVm.h"

inline bool StartTestJvm() {
    engine::java::JavaVmOptions options = ZOR::ZorSdkVm::Options();
    options.properties = {"zor.sdk.videoDelayMs=30", "zor.sdk.answerDelayMs=20"};
    options.checkJni = true;
    return engine::java::JavaVm::Start(options);
}

#define PP_REQUIRE_JVM() ASSERT_TRUE(StartTestJvm()) << "no Java VM: install openjdk-17-jdk-headless"
