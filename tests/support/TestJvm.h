#pragma once
// The one Java VM of a test program, started on first use with the project's jars and the VM's
// own JNI checks.
#include <gtest/gtest.h>

#include "engine/platform/java/JavaVm.h"

inline bool StartTestJvm() {
    using engine::java::JavaVm;
    engine::java::JavaVmOptions options;
    options.classPath = {JavaVm::JarFolder() / "pairpath-bridge.jar"};
    options.checkJni = true;
    return JavaVm::Start(options);
}

#define PP_REQUIRE_JVM() ASSERT_TRUE(StartTestJvm()) << "no Java VM: install openjdk-17-jdk-headless"
