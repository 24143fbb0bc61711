// The local ad manager's test interstitial as the player sees it: over everything, music held,
// gone with a tap on its button.
#include "ScreenScene.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/BaseAdManager.h"
#include "services/ads/UITestInterstitial.h"
#include "ui/screens/UIGameHome.h"

namespace screentest {
namespace {

using NxaNative::Ads::BaseAdManager;
using NxaUtils::AudioManager;

class TestInterstitialTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        assets.Put("audio/bgm/bgm1.wav", asset_writer::Wav(1000, 1, 2000));
        ads = &BaseAdManager::Shared();
        UIGameHome::realNameChecked = true;
        home = manager->OpenWindow<UIGameHome>();
        RunFor(1.0f);
    }
    void TearDown() override {
        if (ads && ads->IsFullScreenAd()) ads->OnTestButtonDown();
        UIGameHome::realNameChecked = false;
        ScreenScene::TearDown();
    }
    void Tap(Vector2 at) { finger::Tap(driver, at); }
    struct Box {
        float x, y, width, height;
    };
    static Box ScreenRect(const Transform& t) {
        const auto c = t.gameObject().GetComponent<RectTransform>()->GetWorldCorners();
        return Box{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    BaseAdManager* ads = nullptr;
    UIGameHome* home = nullptr;
};

TEST_F(TestInterstitialTest, CoversTheScreenHoldsTheMusicAndGoesWithItsButton) {
    AudioManager::Instance().PlayBGM("bgm1");
    ads->ShowFullscreenAd();
    ASSERT_TRUE(ads->IsFullScreenAd());
    EXPECT_TRUE(AudioManager::Instance().curAudioBGM->mute());
    auto* window = manager->GetWindow<UITestInterstitial>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform().GetSiblingIndex(), manager->transform().childCount() - 1) << "on top";
    EXPECT_EQ(window->titleText->text(), "窗口");

    // The button spans 10 % .. 90 % of the 720 x 1280 screen both ways.
    Transform* button = window->transform().Find("start");
    const Box r = ScreenRect(*button);
    EXPECT_NEAR(r.x, 72, 0.5f);
    EXPECT_NEAR(r.y, 128, 0.5f);
    EXPECT_NEAR(r.width, 576, 0.5f);
    EXPECT_NEAR(r.height, 1024, 0.5f);
    const Text* label = button->Find("label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->text(), "开始");
    EXPECT_EQ(label->fontSize(), 32);

    Tap({20, 20});
    EXPECT_TRUE(ads->IsFullScreenAd()) << "only the button ends the ad";

    // The home screen's start button lies under the ad's: the ad takes the tap.
    const Box start = ScreenRect(*home->transform().Find("start"));
    Tap({start.x + start.width / 2, start.y + start.height / 2});
    EXPECT_FALSE(ads->IsFullScreenAd());
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_FALSE(AudioManager::Instance().curAudioBGM->mute());
    EXPECT_EQ(Clicks(), 0) << "the tap did not go through to the home screen";

    // Shown again, the same window comes back and works again.
    ads->ShowFullscreenAd();
    EXPECT_EQ(manager->GetWindow<UITestInterstitial>(), window);
    Tap({360, 640});
    EXPECT_FALSE(ads->IsFullScreenAd());

    // A window that goes with its scene while up ends the ad: the next one can begin.
    ads->ShowFullscreenAd();
    engine::DestroyImmediate(&window->gameObject());
    EXPECT_FALSE(ads->IsFullScreenAd());
    EXPECT_FALSE(AudioManager::Instance().curAudioBGM->mute());
    ads->ShowFullscreenAd();
    EXPECT_TRUE(ads->IsFullScreenAd());
    EXPECT_NE(manager->GetWindow<UITestInterstitial>(), nullptr);
}

TEST_F(TestInterstitialTest, WithoutAWindowTheAdDoesNotBegin) {
    AudioManager::Instance().PlayBGM("bgm1");
    manager->mPrefabList.clear();
    ads->ShowFullscreenAd();
    EXPECT_FALSE(ads->IsFullScreenAd());
    EXPECT_FALSE(AudioManager::Instance().curAudioBGM->mute()) << "music is not held with nothing to end the ad";
}

}  // namespace
}  // namespace screentest
