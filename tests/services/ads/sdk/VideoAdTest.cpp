/*
 * Follows one placement video from loading to its end through the SDK, and checks what the plain
 * ad manager does when it holds no video. Events arrive while frames run, so each step waits with
 * RunUntil before the next one.
 */
#include "services/ads/sdk/VideoAd.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SdkFixture.h"
#include "services/ads/ZORAdManager.h"

namespace {

using VideoAdTest = SdkFixture;

TEST_F(VideoAdTest, APlacementVideoLoadsThenPlaysToItsEnd) {
    ZOR::VideoAd ad(NxaNative::Ads::ZORAdManager::VIDEO_PID);
    std::vector<const char*> events;
    std::optional<bool> watched;
    ad.events().onPlayable = [&] { events.push_back("playable"); };
    ad.events().onStart = [&] { events.push_back("start"); };
    ad.events().onClose = [&] { events.push_back("close"); };
    ad.events().onEnd = [&](bool view, bool) { watched = view; };
    EXPECT_FALSE(ad.IsAdPlayable());
    ad.LoadAd();
    // Waits for both the state and its event, since one may be visible before the other.
    ASSERT_TRUE(RunUntil([&] { return ad.IsAdPlayable() && !events.empty(); }));
    ad.PlayAdVideo();
    ASSERT_TRUE(RunUntil([&] { return watched.has_value() && events.size() == 3; }));
    EXPECT_TRUE(*watched);
    EXPECT_EQ(events, (std::vector<const char*>{"playable", "start", "close"}));
    // A video is used up by playing it.
    EXPECT_FALSE(ad.IsAdPlayable());
}

TEST_F(VideoAdTest, ThePlainAdManagerHoldsNoVideoAndSaysSo) {
    NxaNative::Ads::ZORAdManager ads;
    EXPECT_FALSE(ads.IsRewardVideoReady());
    ads.ShowRewardVideoAd([](bool) {});
    EXPECT_TRUE(log.Contains("Not Init The Ad Manager!"));
}

}  // namespace
