// The pause, settings and result windows as the player uses them.
#include "ScreenScene.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "play/UIGameMain.h"
#include "ui/screens/UIGamePause.h"
#include "ui/screens/UIGameResult.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UIPopPrivacyWindow.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"
#include "ui/widgets/UIGrayEffect.h"

namespace screentest {
namespace {

using NxaUtils::AudioManager;

// Drives the windows through taps and checks the results in the audio settings, the recorded game
// calls and the windows' own state.
class GameWindowsTest : public ScreenScene {
protected:
    // Reads the grey factor of a button under "content": 0 is full colour, 1 is fully grey. The
    // path and the effect must exist, as neither is checked for null.
    static float Grey(const Component& window, const char* button) {
        return window.transform()
            .Find(std::string("content/") + button)
            ->gameObject()
            .GetComponent<UIGrayEffect>()
            ->effectFactor();
    }
    // The fallback of -1 keeps a setting that was not written apart from a stored 0, which means
    // off.
    static int Stored(const char* key) { return SettingsStore::Shared().GetInt(key, -1); }
};

TEST_F(GameWindowsTest, PauseSwitchesWriteTheAudioSettingsAndItsButtonsDriveTheGame) {
    auto* pause = manager->GetWindow<UIGamePause>();
    ASSERT_NE(pause, nullptr);
    pause->Init();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Grey(*pause, "music"), 0.0f);

    TapOn(*pause, "content/music");
    EXPECT_FALSE(AudioManager::Instance().canPlayMusic);
    EXPECT_EQ(Stored(AudioManager::kMusicKey), 0);
    EXPECT_FLOAT_EQ(Grey(*pause, "music"), 1.0f) << "greyed while off";
    TapOn(*pause, "content/sound");
    EXPECT_FALSE(AudioManager::Instance().canPlaySound);
    EXPECT_EQ(Stored(AudioManager::kSoundKey), 0);
    EXPECT_FLOAT_EQ(Grey(*pause, "sound"), 1.0f);
    TapOn(*pause, "content/music");
    TapOn(*pause, "content/sound");
    EXPECT_EQ(Stored(AudioManager::kMusicKey), 1);
    EXPECT_EQ(Stored(AudioManager::kSoundKey), 1);
    // One sum checks both buttons, since factors that run from 0 to 1 add up to 0 only when both
    // are 0.
    EXPECT_FLOAT_EQ(Grey(*pause, "music") + Grey(*pause, "sound"), 0.0f);

    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // Each of these buttons closes the window, so every pass brings it up again and waits for it
    // to open before tapping.
    for (const Case& c : {Case{"close", {"ResumeGame"}}, Case{"replay", {"RestartGame"}}, Case{"home", {"GoHome"}}}) {
        SCOPED_TRACE(c.button);
        pause = manager->GetWindow<UIGamePause>();
        pause->Init();
        RunFor(0.5f);
        // Taken after the window is up, so the difference of 1 counts this tap alone.
        const int clicks = Clicks();
        TakeCalls();
        TapOn(*pause, std::string("content/") + c.button);
        EXPECT_EQ(TakeCalls(), c.calls);
        EXPECT_EQ(Clicks(), clicks + 1);
        RunFor(0.5f);
        EXPECT_FALSE(pause->gameObject().activeSelf()) << "closed and kept";
        // Checked after activeSelf, because GetWindow is also how the next pass brings the window
        // back. Getting the same pointer shows that the window was reused and not made again.
        EXPECT_EQ(manager->GetWindow<UIGamePause>(), pause);
    }
}

TEST_F(GameWindowsTest, SettingsShowTheVersionOpenTheDocumentsAndClose) {
    // Set before the window opens, so that the version is there when its label is filled.
    platform->SetAppVersion("1.4.2");
    auto* settings = manager->OpenWindow<UIGameSettings>();
    settings->Init();
    RunFor(0.5f);
    EXPECT_EQ(settings->versionText->text(), "版本号: 1.4.2");
    TapOn(*settings, "content/agreement");
    TapOn(*settings, "content/privacy");
    EXPECT_EQ(platform->OpenedUrls(), (std::vector<std::string>{UIPopPrivacyWindow::URL_User_Agreement,
                                                                UIPopPrivacyWindow::URL_Privacy_Policy}));
    EXPECT_TRUE(settings->gameObject().activeSelf()) << "the window stays while the documents show";
    TapOn(*settings, "content/sound");
    EXPECT_FALSE(AudioManager::Instance().canPlaySound);
    TapOn(*settings, "content/close");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    RunFor(0.5f);
    EXPECT_FALSE(settings->gameObject().activeSelf());
}

TEST_F(GameWindowsTest, TheResultShowsItsPanelAndNextCountsAnOpenedRedPacketFirst) {
    auto economy = std::make_unique<testsupport::ScriptedEconomy>();
    // The economy callback writes to the same list as the game calls, which lets the last check
    // prove the order: the opened packet is counted before NextLevel is asked for.
    economy->addTodayOpenRedpacket = [this] { calls.push_back("todayOpenRedpacket+1"); };
    UIEconomy::Install(std::move(economy));
    auto* result = manager->OpenWindow<UIGameResult>();
    result->Init(false);
    RunFor(0.5f);
    EXPECT_TRUE(result->transform().Find("content/failed")->gameObject().activeSelf());
    EXPECT_FALSE(result->transform().Find("content/winner")->gameObject().activeSelf());
    TapOn(*result, "content/failed/replay");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"RestartGame"});
    RunFor(0.5f);

    // Opened anew for every button, as a tap on one closes the result. Init then chooses the
    // panel: false shows the failed one, true the winner's.
    result = manager->OpenWindow<UIGameResult>();
    result->Init(false);
    RunFor(0.5f);
    TapOn(*result, "content/failed/home");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"GoHome"});
    RunFor(0.5f);

    result = manager->OpenWindow<UIGameResult>();
    result->Init(true);
    RunFor(0.5f);
    EXPECT_FALSE(result->transform().Find("content/failed")->gameObject().activeSelf());
    TapOn(*result, "content/winner/next");
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"todayOpenRedpacket+1", "NextLevel"}));
}

// A level started while a window is open: its HUD and the top bar go under that window, toasts
// stay over everything.
TEST_F(GameWindowsTest, AHudMadeUnderAnOpenWindowDrawsBelowIt) {
    auto* settings = manager->OpenWindow<UIGameSettings>();
    ASSERT_NE(settings, nullptr);
    auto* top = manager->OpenWindow<UITopState>();
    auto* hud = manager->OpenWindow<UIGameMain>();
    auto* toast = manager->OpenWindow<UITopMessage>();
    ASSERT_TRUE(top && hud && toast);
    // Read after all four windows are open: the bar and the HUD are put in below the settings
    // window and push its index up, so an earlier reading would be out of date.
    const int window = settings->transform().GetSiblingIndex();
    EXPECT_LT(top->transform().GetSiblingIndex(), window);
    EXPECT_LT(hud->transform().GetSiblingIndex(), window);
    EXPECT_LT(top->transform().GetSiblingIndex(), hud->transform().GetSiblingIndex()) << "in the order made";
    // The toast was opened last but must land above the window, unlike the bar and the HUD, which
    // were also opened after it.
    EXPECT_GT(toast->transform().GetSiblingIndex(), window);
}

}  // namespace
}  // namespace screentest
