// The loader scene on a first and a second run.
#include <gtest/gtest.h>

#include <chrono>

#include "app/RunReset.h"
#include "app/templates/LoaderScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "support/AssetsSandbox.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "ui/UIManager.h"
#include "ui/UIPopModelWindow.h"
#include "ui/screens/UILoader.h"
#include "ui/screens/UIPopPrivacyWindow.h"

namespace {

using namespace engine;
using NxaNative::Compliance::AntiAddictionUIKit;

// Boots the loader scene beside a "Game" scene that only counts how often it is built, and follows
// consent, progress bar and scene switch through fixed frames of 1/60 s. SetUp registers both
// scenes and requests the loader; Boot runs the frames that create it and must come before any use
// of the loader pointer. The stored "agree" value decides between a first and a later run, so it
// has to be set before Boot.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        platform = testsupport::FreshHeadlessPlatform();
        AudioBackend::Install(nullptr);
        AntiAddictionUIKit::Reset();
        SceneManager::RegisterScene(templates::LoaderScene::kName, [](Scene& s) { templates::LoaderScene::Build(s); });
        SceneManager::RegisterScene("Game", [this](Scene&) { ++gameScenes; });
        SceneManager::LoadScene(templates::LoaderScene::kName);
    }
    void TearDown() override {
        app::RunReset();
        AntiAddictionUIKit::Reset();
        Platform::Install(nullptr);
    }
    // Runs the first frame: the loader scene is built and the loader starts.
    UILoader& Boot() {
        // LoadScene in SetUp only requests the scene, so frames must pass before there is a
        // UILoader to find.
        driver.RunFrames(2);
        loader = FindObjectOfType<UILoader>();
        return *loader;
    }
    float Bar() const { return loader->uiBar->fillAmount(); }
    void Tap(const Component& window, const char* path) {
        finger::Tap(driver, finger::CentreOf(*window.transform().Find(path)));
    }
    // Frames until the scene "Game" replaces the loader; seconds taken, or -1.
    float SecondsUntilGame(float limit) {
        // The frame that brings the scene is counted, so a switch on frame 120 gives 2.0 s. On a
        // timeout the -1 fails the callers' lower bounds, where an upper bound alone would let it
        // pass.
        for (int f = 1; f <= static_cast<int>(limit * 60); ++f) {
            driver.RunFrames(1);
            if (gameScenes > 0) return static_cast<float>(f) / 60;
        }
        return -1;
    }

    AssetsSandbox assets;
    SharedStoreSandbox store;
    HeadlessPlatform* platform = nullptr;
    FixedStepDriver driver;
    UILoader* loader = nullptr;
    int gameScenes = 0;
};

TEST_F(LoaderTest, AFirstRunAsksForConsentBeforeAnythingStarts) {
    Boot();
    ASSERT_NE(loader, nullptr);
    auto* privacy = UIManager::Instance->GetWindow<UIPopPrivacyWindow>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_TRUE(loader->isPausing);
    // Three seconds is longer than the whole 2-second bar, so a bar that ran on behind the window
    // would be full by now.
    driver.RunFor(3.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "the bar waits for the answer";
    EXPECT_EQ(loader->operation, nullptr) << "no scene load yet";
    EXPECT_EQ(gameScenes, 0);

    // Reading the policy opens its address but must not count as consent.
    Tap(*privacy, "content/privacy");
    EXPECT_EQ(platform->OpenedUrls(), std::vector<std::string>{UIPopPrivacyWindow::URL_Privacy_Policy});
    EXPECT_FALSE(UIPopPrivacyWindow::HasAgree());
    Tap(*privacy, "content/agree");
    EXPECT_EQ(SettingsStore::Shared().GetInt("agree", 0), 1);
    EXPECT_TRUE(loader->isPausing) << "the answer arrives when the window has closed";
    const float seconds = SecondsUntilGame(4);
    // The lower bound shows that the bar starts from zero after the answer: had the 3 s of waiting
    // counted, the switch would come almost at once.
    EXPECT_GT(seconds, 2.0f);
    EXPECT_LT(seconds, 2.6f) << "about 0.25 s of closing, then the 2-second bar";
    EXPECT_EQ(gameScenes, 1);
}

TEST_F(LoaderTest, ASecondRunGoesStraightToTheGameAfterTwoSeconds) {
    SettingsStore::Shared().SetInt("agree", 1);
    Boot();
    EXPECT_FALSE(loader->isPausing);
    ASSERT_NE(loader->operation, nullptr) << "loading in the background at once";
    // This flag is what keeps a scene that has finished loading from replacing the loader early.
    EXPECT_FALSE(loader->operation->allowSceneActivation());
    // The manager may keep hidden windows as children, so the check is that none is active, not
    // that none exists.
    for (Transform* child : UIManager::Instance->transform().GetChildren())
        EXPECT_FALSE(child->gameObject().activeSelf()) << "no consent window";
    driver.RunFor(1.0f);
    // One second of two is 0.5. The bar gains 1/120 a frame, so the tolerance of 0.02 leaves room
    // for the two frames run by Boot.
    EXPECT_NEAR(Bar(), 0.5f, 0.02f);
    EXPECT_EQ(gameScenes, 0) << "the scene is ready but held for the bar";
    const float seconds = SecondsUntilGame(2);
    EXPECT_GT(seconds, 0.9f);
    EXPECT_LT(seconds, 1.1f);
}

TEST_F(LoaderTest, TheBarShowsNoMoreThanHasLoadedAndTheSwitchWaitsForTheLoad) {
    // 150 steps of 2 ms: one a frame, so 2.5 s of frames against the 2-second bar.
    constexpr int kSteps = 150;
    int ran = 0;
    // Registered before Boot, because the background load starts while the loader boots and would
    // otherwise have no steps to run.
    SceneManager::RegisterPreload("Game", [&ran](SceneLoadSteps& steps) {
        for (int i = 0; i < kSteps; ++i)
            steps.Add([&ran] {
                // The wait burns real time, which the fixed-step clock does not see. It makes each
                // step costly enough that the loader does not run many of them in one frame.
                const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
                while (std::chrono::steady_clock::now() < until) {
                }
                ++ran;
            });
    });
    SettingsStore::Shared().SetInt("agree", 1);
    Boot();
    driver.RunFor(1.0f);
    EXPECT_GT(ran, 0);
    EXPECT_LT(ran, kSteps);
    // After about 60 frames some 60 of 150 steps have run, so the bar should stand near 0.4. The
    // extra 0.01 is a little more than one step, 1/150.
    EXPECT_LE(Bar(), static_cast<float>(ran) / kSteps + 0.01f) << "the bar is not ahead of the load";
    EXPECT_LT(Bar(), 0.45f) << "the two-second bar alone would be at one half";
    const float seconds = SecondsUntilGame(3);
    EXPECT_EQ(ran, kSteps);
    // About 90 steps are left, or 1.5 s at one a frame, while the bar alone would need only one
    // more second.
    EXPECT_GT(seconds, 1.3f) << "held for the load, not only for the bar";
    EXPECT_EQ(gameScenes, 1);
}

TEST_F(LoaderTest, RefusingConsentQuitsWithoutStoringAnything) {
    Boot();
    auto* privacy = UIManager::Instance->GetWindow<UIPopPrivacyWindow>();
    Tap(*privacy, "content/cancel");
    // An agreeing answer reaches the loader only once the window has closed, so a refusal is given
    // time for that too.
    driver.RunFor(0.5f);
    EXPECT_TRUE(platform->QuitRequested());
    // Asks for the key itself, since GetInt with a default of 0 could not tell a stored refusal
    // from no entry.
    EXPECT_FALSE(SettingsStore::Shared().HasKey("agree"));
    EXPECT_EQ(loader->operation, nullptr);
}

TEST_F(LoaderTest, ThePermissionNoticeStoresItsAnswerAndGoToHomeReleasesTheScene) {
    SettingsStore::Shared().SetInt("agree", 1);
    Boot();
    loader->ShowPermissionsWindow();
    auto* box = UIManager::Instance->GetWindow<UIPopModelWindow>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->contentText->text(), "为了提升您的游戏收益以及体验\n我们需要获得相应权限");
    driver.RunFor(0.5f);
    Tap(*box, "content/ok");
    EXPECT_EQ(SettingsStore::Shared().GetInt(UILoader::kPermissionsKey, 0), 1);
    // Little more than half a second of the 2-second bar has passed, so a switch within the next
    // two frames can only come from this call.
    loader->GoToHome();
    driver.RunFrames(2);
    EXPECT_EQ(gameScenes, 1) << "released before the bar is full";
}

}  // namespace
