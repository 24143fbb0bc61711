#include "services/analytics/BaseAnalytics.h"

#include <gtest/gtest.h>

#include "services/TempSettings.h"
#include "engine/store/TempFolder.h"

using NxaNative::Analytics::BaseAnalytics;
using NxaNative::Analytics::EventCache;

namespace {

class BaseAnalyticsTest : public testing::Test {
protected:
    void SetUp() override { BaseAnalytics::LoadCache(); }

    TempSettings settings;
    BaseAnalytics analytics;
};

TEST_F(BaseAnalyticsTest, ReportOnceStoresAKeyOnce) {
    analytics.ReportOnce("zaixianhb");
    analytics.ReportOnce("liandianhb");
    analytics.ReportOnce("zaixianhb");
    EXPECT_EQ(settings.Store().GetString("BaseAnalytics"), R"({"events":["zaixianhb","liandianhb"]})");
    EXPECT_EQ(BaseAnalytics::Cache().events, (std::vector<std::string>{"zaixianhb", "liandianhb"}));
}

TEST_F(BaseAnalyticsTest, OnceOnlyKeysSurviveARestart) {
    analytics.ReportOnce("yifenhb");

    TempFolder otherInstall;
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
    analytics.TimerEnd("never-started");
    analytics.SendEventWithName("x");
    EXPECT_FALSE(settings.Store().HasKey("BaseAnalytics"));
    EXPECT_TRUE(BaseAnalytics::Cache().events.empty());
}

TEST_F(BaseAnalyticsTest, DamagedStoredCacheIsIgnored) {
    analytics.ReportOnce("renwu");
    settings.Store().SetString("BaseAnalytics", "{\"events\":[\"re");
    BaseAnalytics::LoadCache();
    EXPECT_TRUE(BaseAnalytics::Cache().Contains("renwu"));
}

struct CacheTextCase {
    const char* text;
    bool accepted;
    std::vector<std::string> events;
};

class EventCacheText : public testing::TestWithParam<CacheTextCase> {};

TEST_P(EventCacheText, IsReadMemberByMember) {
    EventCache cache;
    cache.events = {"before"};
    const CacheTextCase& c = GetParam();
    EXPECT_EQ(cache.FromJson(c.text), c.accepted) << c.text;
    EXPECT_EQ(cache.events, c.events) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventCacheText,
    testing::Values(CacheTextCase{R"({"events":["a","b"]})", true, {"a", "b"}},
                    CacheTextCase{R"({"events":[]})", true, {}},
                    CacheTextCase{R"({})", true, {}},
                    CacheTextCase{R"({"events":["a",3,null,"b"]})", true, {"a", "b"}},
                    CacheTextCase{R"({"events":"a"})", true, {}},
                    CacheTextCase{R"(["a"])", false, {"before"}},
                    CacheTextCase{"not json", false, {"before"}}));

}  // namespace
