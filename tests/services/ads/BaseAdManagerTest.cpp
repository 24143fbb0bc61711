/*
 * Checks the built-in ad manager together with its music hooks: the plain interstitial call raises
 * a test window that holds the music until its button is pressed, while the callback forms answer
 * on the spot. The fixture records each pause and resume in a vector, so a test can check how
 * often and in what order they came. A final test checks which manager the wrapper hands out.
 */
#include "services/ads/BaseAdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "services/ads/AdManagerWrapper.h"
#include "services/ads/ZORAdManager.h"

using namespace NxaNative::Ads;

namespace {

class BaseAdManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ads.SetMusicControl({[this] { music.push_back("pause"); }, [this] { music.push_back("resume"); }});
    }

    BaseAdManager ads;
    std::vector<std::string> music;
};

TEST_F(BaseAdManagerTest, TestInterstitialHoldsTheMusicUntilItsButton) {
    EXPECT_FALSE(ads.IsFullScreenAd());
    ads.ShowFullscreenAd();
    EXPECT_TRUE(ads.IsFullScreenAd());
    EXPECT_EQ(music, (std::vector<std::string>{"pause"}));

    // Asked again while it is up: still one window, one press brings the music back.
    ads.ShowFullscreenAd();
    ads.OnTestButtonDown();
    EXPECT_FALSE(ads.IsFullScreenAd());
    EXPECT_EQ(music, (std::vector<std::string>{"pause", "resume"}));

    // A stray press with nothing up does not touch the music.
    ads.OnTestButtonDown();
    EXPECT_EQ(music.size(), 2u);
}

TEST_F(BaseAdManagerTest, CallbackFormsAnswerAtOnceWithoutAWindow) {
    int shown = 0;
    ads.ShowFullscreenAd([&] { ++shown; });
    bool watched = false;
    ads.ShowRewardVideoAd([&](bool w) { watched = w; });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(watched);
    EXPECT_TRUE(ads.IsRewardVideoReady());
    EXPECT_FALSE(ads.IsFullScreenAd());
    EXPECT_TRUE(music.empty());
    // Empty callbacks have to be accepted as well; these calls have no result to check beyond
    // returning normally.
    ads.ShowFullscreenAd(nullptr);
    ads.ShowRewardVideoAd(nullptr);
}

TEST_F(BaseAdManagerTest, NoAdsStateIsOnlyLogged) {
    engine::LogCapture log;
    ads.SetNoAdsState(true);
    ads.SetNoAdsState(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "关闭插入广告?True"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "关闭插入广告?False"));
    EXPECT_FALSE(ads.IsFullScreenAd());
}

TEST(AdManagerWrapper, ServesTheSdkSidesManager) {
    IADManager& first = AdManagerWrapper::Instance();
    // The pointer form of dynamic_cast gives null on a type mismatch, so a wrong manager fails the
    // check instead of throwing.
    EXPECT_NE(dynamic_cast<ZORAdManager*>(&first), nullptr);
    EXPECT_EQ(&first, &AdManagerWrapper::Instance());
}

}  // namespace
