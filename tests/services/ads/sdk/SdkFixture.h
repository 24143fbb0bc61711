#pragma once
// A test of the SDK side: the test program's Java VM with the stand-in SDK, a fresh engine whose
// frames drain Loom, and SDK switches (system properties) put back after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/java/JavaBridge.h"
#include "services/ads/sdk/Loom.h"
#include "services/ads/sdk/ZorHB.h"
#include "support/EngineSandbox.h"
#include "support/TestJvm.h"

class SdkFixture : public testing::Test {
protected:
    void SetUp() override {
        PP_REQUIRE_JVM();
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
        engine::SceneManager::RegisterScene("Home", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Game");
        sandbox.RunFrames(1);
        ZOR::Loom::StartUp();
    }

    void TearDown() override {
        for (const std::string& name : set_)
            engine::java::JavaBridge::CallStatic("java.lang.System", "clearProperty",
                                                 "(Ljava/lang/String;)Ljava/lang/String;", {"zor.sdk." + name});
        // Answers still on their way must not reach this test's objects.
        Settle();
        ZOR::ZorHB::ResetCallbacks();
    }

    // An SDK switch for this test (zor.sdk.<name>).
    void SdkSwitch(const std::string& name, const std::string& value) {
        engine::java::JavaBridge::CallStatic("java.lang.System", "setProperty",
                                             "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                             {"zor.sdk." + name, value});
        set_.push_back(name);
    }

    // Runs frames until `done` holds; false after five seconds of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            sandbox.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Frames for long enough that any SDK answer (30 ms in tests) has arrived and run.
    void Settle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        while (std::chrono::steady_clock::now() < until) {
            sandbox.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::LogCapture log;
    EngineSandbox sandbox;

private:
    std::vector<std::string> set_;
};
