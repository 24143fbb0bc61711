/*
 * Checks how once-only event keys are remembered. ReportOnce adds a key to a static cache and to
 * the settings store, as JSON text under "BaseAnalytics", while LoadCache fills the cache from the
 * store again. The tests change the store underneath and reload to imitate a restart, another
 * install or damaged text.
 */
#include "services/analytics/BaseAnalytics.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/SharedStoreSandbox.h"
#include "support/TempFolder.h"

using NxaNative::Analytics::BaseAnalytics;

namespace {

class BaseAnalyticsTest : public testing::Test {
protected:
    // The cache is static and outlives a test, so it is loaded again from this test's own
    // settings. Those are already in place, as members are built before SetUp runs.
    void SetUp() override { BaseAnalytics::LoadCache(); }

    TempSettings settings;
    BaseAnalytics analytics;
};

TEST_F(BaseAnalyticsTest, ReportOnceStoresAKeyOnce) {
    analytics.ReportOnce("zaixianhb");
    analytics.ReportOnce("liandianhb");
    analytics.ReportOnce("zaixianhb");
    // The repeated key is not stored again and the first-seen order is kept.
    EXPECT_EQ(settings.Store().GetString("BaseAnalytics"), R"({"events":["zaixianhb","liandianhb"]})");
    EXPECT_EQ(BaseAnalytics::Cache().events, (std::vector<std::string>{"zaixianhb", "liandianhb"}));
}

TEST_F(BaseAnalyticsTest, OnceOnlyKeysSurviveARestart) {
    analytics.ReportOnce("yifenhb");

    TempFolder otherInstall;
    // Loading from an empty install clears the cache first, so the key found after Reopen can only
    // have come from disk.
    settings.Use(otherInstall.Path());
    BaseAnalytics::LoadCache();
    EXPECT_FALSE(BaseAnalytics::Cache().Contains("yifenhb"));

    settings.Reopen();
    BaseAnalytics::LoadCache();
    EXPECT_TRUE(BaseAnalytics::Cache().Contains("yifenhb"));
    analytics.ReportOnce("yifenhb");
    EXPECT_EQ(settings.Store().GetString("BaseAnalytics"), R"({"events":["yifenhb"]})");
}

TEST_F(BaseAnalyticsTest, PlainReportsWriteNothing) {
    analytics.Report("openhb");
    analytics.Report("tixian", 3);
    analytics.LevelStart(1);
    analytics.LevelFail(1, 0);
    analytics.LevelComplete(1, 0);
    analytics.TimerStart("t");
    analytics.TimerEnd("t");
    // Ending a timer that was never started must be harmless and store nothing.
    analytics.TimerEnd("never-started");
    analytics.SendEventWithName("x");
    EXPECT_FALSE(settings.Store().HasKey("BaseAnalytics"));
    EXPECT_TRUE(BaseAnalytics::Cache().events.empty());
}

struct CacheTextCase {
    const char* text;
    std::vector<std::string> events;
};

// GoogleTest calls this to show a parameter, so the text appears escaped instead of as a raw
// pointer.
void PrintTo(const CacheTextCase& c, std::ostream* os) { *os << testsupport::Escaped(c.text); }

class StoredCacheText : public BaseAnalyticsTest, public testing::WithParamInterface<CacheTextCase> {};

TEST_P(StoredCacheText, ReplacesTheCacheWhenReadable) {
    // Puts a known key in the cache, which separates two outcomes: {} replaces the list with an
    // empty one, while ["a"] is no object and leaves "before" in place.
    analytics.ReportOnce("before");
    const CacheTextCase& c = GetParam();
    settings.Store().SetString("BaseAnalytics", c.text);
    BaseAnalytics::LoadCache();
    EXPECT_EQ(BaseAnalytics::Cache().events, c.events) << c.text;
}

// A list with a bad entry is not taken; text that is no object keeps what is known.
INSTANTIATE_TEST_SUITE_P(Table, StoredCacheText,
                         testing::Values(CacheTextCase{R"({"events":["a","b"]})", {"a", "b"}},
                                         CacheTextCase{R"({"events":[]})", {}}, CacheTextCase{R"({})", {}},
                                         CacheTextCase{R"({"events":["a",3]})", {}},
                                         CacheTextCase{R"({"events":"a"})", {}}, CacheTextCase{R"(["a"])", {"before"}},
                                         CacheTextCase{"{\"events\":[\"re", {"before"}},
                                         CacheTextCase{"not json", {"before"}}),
                         testsupport::ReadableName());

}  // namespace
