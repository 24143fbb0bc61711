/*
 * Checks the analytics service that hands its events to a Java class, by draining what that class
 * was told after a group of calls. Events go out through the Java bridge and are read back as one
 * line each; once-only keys also pass through a static cache and the settings store. A running
 * JVM, a loaded cache and an empty event list are needed before a test starts.
 */
#include "services/analytics/ZorAnalytics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/WallClock.h"
#include "engine/platform/java/JavaBridge.h"
#include "support/SharedStoreSandbox.h"
#include "support/TestJvm.h"

using NxaNative::Analytics::ZorAnalytics;

namespace {

class ZorAnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        // The JVM check comes first because Drained already calls into Java. That first drain
        // throws away events left by an earlier test, as the Java side outlives the fixture.
        PP_REQUIRE_JVM();
        ZorAnalytics::LoadCache();
        Drained();
    }
    // The clock is set for the whole process, so a test that fixes it must not pass it on.
    void TearDown() override { engine::WallClock::UseSystemClock(); }

    // What the publisher's analytics class was told since the last look.
    static std::string Drained() {
        return engine::java::JavaBridge::CallStatic("com.logevent.ga.GameAnalyticsWrapper", "drainEvents",
                                                    "()Ljava/lang/String;")
            .AsString();
    }

    TempSettings settings;
    engine::LogCapture log;
    ZorAnalytics analytics;
};

TEST_F(ZorAnalyticsTest, ReportsAndLevelsReachThePublishersClass) {
    analytics.Report("openhb");
    analytics.Report("tixian", 3);
    analytics.LevelStart(4);
    analytics.LevelFail(4, 0);
    analytics.LevelComplete(5, 12);
    analytics.HighestScore(7);
    analytics.SendEventWithName("ignored");
    EXPECT_EQ(Drained(),
              "customerEvent openhb\ncustomerEvent tixian 3\nlevelStart 4\nlevelFail 4 0.0\n"
              "levelComplete 5 12.0\nhighestScore 7.0");
}

TEST_F(ZorAnalyticsTest, AKeyReportedOnceIsSentAndStoredOnceAndKnownAfterARestart) {
    analytics.ReportOnce("zaixianhb");
    analytics.ReportOnce("zaixianhb");
    EXPECT_EQ(Drained(), "customerEvent zaixianhb");
    EXPECT_EQ(settings.Store().GetString(ZorAnalytics::kCacheKey), "{\"events\":[\"zaixianhb\"]}");
    settings.Reopen();
    ZorAnalytics::LoadCache();
    analytics.ReportOnce("zaixianhb");
    EXPECT_EQ(Drained(), "");
}

TEST_F(ZorAnalyticsTest, ATimerReportsItsDurationAndKeepsItsStart) {
    engine::WallClock::Set(1'700'000'000'000);
    analytics.TimerEnd("never-started");
    EXPECT_EQ(Drained(), "");
    analytics.TimerStart("video");
    engine::WallClock::Advance(1500);
    // TimerEnd does not remove the start: the first end gives 1500 ms, the second 1500 + 500 =
    // 2000 ms from the same start.
    analytics.TimerEnd("video");
    engine::WallClock::Advance(500);
    analytics.TimerEnd("video");
    EXPECT_EQ(Drained(), "customerEvent video 1500\ncustomerEvent video 2000");
    EXPECT_TRUE(log.Contains("video> duration>1500"));
}

TEST_F(ZorAnalyticsTest, AThrowingAnalyticsClassIsLoggedAndNothingElseHappens) {
    // Makes the Java class throw from levelStart. The property belongs to the JVM and not to the
    // test, so it is cleared again before the checks.
    engine::java::JavaBridge::CallStatic("java.lang.System", "setProperty",
                                         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                         {"zor.sdk.throw", "levelStart"});
    analytics.LevelStart(9);
    analytics.Report("after");
    engine::java::JavaBridge::CallStatic("java.lang.System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                         {"zor.sdk.throw"});
    EXPECT_TRUE(log.ContainsPart("Java exception in com.logevent.ga.GameAnalyticsWrapper.levelStart"));
    // Seeing "after" arrive shows that the exception does not block later calls into Java.
    EXPECT_EQ(Drained(), "customerEvent after");
}

}  // namespace
