// The top bar in and out of a level, and the home screen's buttons and checks.
#include "ScreenScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "play/GameSave.h"
#include "play/UIEditMain.h"
#include "services/compliance/AntiAddictionUIKit.h"
#include "services/compliance/TapSDKManager.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UIGameSettings.h"
#include "ui/screens/UIPopTutorial.h"
#include "ui/screens/UITopMessage.h"
#include "ui/screens/UITopState.h"
#include "ui/widgets/UIFrameIndex.h"

namespace screentest {
namespace {

using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaNative::Compliance::AntiAddictionUIKit;
using NxaNative::Compliance::TapSDKManager;

// The bar runs against a scripted economy whose callbacks capture this fixture. They read and
// write the redpackets field and add to the shared call list, so a test sets the stored count by
// plain assignment and reads back what the bar asked for in order.
class TopStateTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        auto economy = std::make_unique<testsupport::ScriptedEconomy>();
        economy->redpacketCount = [this] { return redpackets; };
        economy->setRedpacketCount = [this](int n) { redpackets = n; };
        // The completion is kept and not run, so a test ends the video itself, as watched or
        // failed, by calling pendingVideo.
        economy->showMoneyVideo = [this](std::function<void(bool)> done) {
            calls.push_back("ShowMoneyVideo");
            pendingVideo = std::move(done);
        };
        economy->openQuestBoard = [this] { calls.push_back("OpenQuestBoard"); };
        UIEconomy::Install(std::move(economy));
        // The bar opens after the economy is installed, so that what it asks for while opening is
        // answered by this script.
        top = manager->OpenWindow<UITopState>();
    }
    // What the bar shows: setting button (frame), lower group, red packet button.
    std::string Look() {
        // The setting button is tested with activeInHierarchy, so a hidden parent counts as hidden
        // too, while the other two parts report their own flag. Its frame number follows the name:
        // "setting1 lower packet" is frame 1 with both other parts switched on.
        auto* setting = top->buttonSetting.get();
        std::string s = setting->gameObject().activeInHierarchy() ? "setting" + std::to_string(setting->index()) : "-";
        s += top->bottomGroup->activeSelf() ? " lower" : " -";
        s += top->redpackButton->gameObject().activeSelf() ? " packet" : " -";
        return s;
    }
    UITopState* top = nullptr;
    int redpackets = 0;
    std::function<void(bool)> pendingVideo;
};

TEST_F(TopStateTest, TheBarLooksDifferentInAndOutOfALevelAndInTheFirstLevel) {
    redpackets = 3;
    EXPECT_EQ(Look(), "setting0 - -") << "on creation";
    // Levels count from zero, so level 0 is the first one.
    GameSave::Data().level = 0;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    EXPECT_EQ(Look(), "- - -") << "the first level hides everything";
    GameSave::Data().level = 4;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    EXPECT_EQ(Look(), "setting1 lower packet");
    EXPECT_EQ(top->redpackButton->transform().Find("count/label")->gameObject().GetComponent<Text>()->text(), "3");
    GlobalEvent::Dispatcher(GlobalEvents::GameComplete);
    EXPECT_EQ(Look(), "setting0 - -");
    // The in-level look is put back first; otherwise the bar would already have its outside look
    // and the OnBackHome check would prove nothing.
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    GlobalEvent::Dispatcher(GlobalEvents::OnBackHome);
    EXPECT_EQ(Look(), "setting0 - -");
}

// The events nest here. GameComplete reaches flow, which raises the level from 3 to 4 and
// dispatches GameStart inside that same dispatch; the bar takes its in-level look, and its own
// GameComplete arrives after that. This late call must not undo the look of the level that has
// just begun.
TEST_F(TopStateTest, ALevelStartedWhileTheLastOneCompletesKeepsTheInLevelLook) {
    // The game flow hears "game-complete" before the bar (it listened first) and starts the
    // next level at once.
    struct NextLevel {
        void OnComplete() {
            GameSave::Data().level += 1;
            GlobalEvent::Dispatcher(GlobalEvents::GameStart);
        }
    } flow;
    // Switching the bar off around the registration and on again afterwards puts flow ahead of it
    // in the listener order, which is the order the nesting depends on.
    top->gameObject().SetActive(false);
    GlobalEvent::Addlistener(GlobalEvents::GameComplete, &flow, &NextLevel::OnComplete);
    top->gameObject().SetActive(true);
    redpackets = 1;
    GameSave::Data().level = 3;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    // GameClear comes before GameComplete in both halves of the test, as at the end of a played
    // level.
    GlobalEvent::Dispatcher(GlobalEvents::GameClear);
    GlobalEvent::Dispatcher(GlobalEvents::GameComplete);
    EXPECT_EQ(GameSave::Data().level, 4);
    EXPECT_EQ(Look(), "setting1 lower packet");
    // flow is a local object registered by address, so it must be taken off before it goes out of
    // scope. Taking it off here also keeps the next GameComplete from starting another level.
    GlobalEvent::Removelistener(GlobalEvents::GameComplete, &flow, &NextLevel::OnComplete);

    // Without a new level the completed one leaves the bar in its outside look, as ever.
    GlobalEvent::Dispatcher(GlobalEvents::GameClear);
    GlobalEvent::Dispatcher(GlobalEvents::GameComplete);
    EXPECT_EQ(Look(), "setting0 - -");
}

// The same button does two things: outside a level it opens the settings without pausing the game,
// and within one it asks for a pause.
TEST_F(TopStateTest, PauseOutsideALevelOpensTheSettingsAndInsideItPauses) {
    TapOn(*top, "bar/setting");
    auto* settings = manager->GetWindow<UIGameSettings>();
    // The last sibling is drawn over the others, so index childCount - 1 means the settings lie on
    // top.
    EXPECT_EQ(settings->transform().GetSiblingIndex(), manager->transform().childCount() - 1);
    EXPECT_TRUE(TakeCalls().empty());
    settings->Close();
    RunFor(0.5f);

    GameSave::Data().level = 2;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    TapOn(*top, "bar/setting");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"PauseGame(true)"});
}

TEST_F(TopStateTest, TheRedPacketButtonPlaysAVideoOnlyWithStoredPacketsAndAlwaysResumes) {
    GameSave::Data().level = 2;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    // The handler is called directly instead of through a tap, so this checks its own test of the
    // count, whether or not the button can be seen.
    top->OnButtonDown("redpacket");
    EXPECT_TRUE(TakeCalls().empty()) << "no stored red packets: no pause, no video";

    redpackets = 2;
    // The count was changed behind the bar's back, so the bar is told to read it again before the
    // tap.
    top->Refresh();
    TapOn(*top, "bar/redpacket");
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"PauseGame(false)", "ShowMoneyVideo"}));
    // The game was paused when the video began, so a failed video must resume it as well;
    // otherwise the level would stay frozen.
    pendingVideo(false);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_EQ(redpackets, 2) << "a failed video keeps the count";
    TapOn(*top, "bar/redpacket");
    // The pause and video calls of the second tap are thrown away here, so the next check sees
    // just what the end of the video causes.
    TakeCalls();
    // A watched video takes one packet from the store: 2 becomes 1.
    pendingVideo(true);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
    EXPECT_EQ(redpackets, 1);

    // Economy windows that cannot be opened: the pause is lifted at once.
    TapOn(*top, "bar/bottomGroup/lucky");
    TapOn(*top, "bar/money");
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"PauseGame(false)", "ResumeGame", "PauseGame(false)", "ResumeGame"}));
}

TEST_F(TopStateTest, TheQuestButtonInALevelOpensTheQuestBoard) {
    GameSave::Data().level = 2;
    GlobalEvent::Dispatcher(GlobalEvents::GameStart);
    ASSERT_TRUE(top->questButton->gameObject().activeInHierarchy());
    TapOn(*top, "bar/bottomGroup/quest");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenQuestBoard"}) << "no clock running: no pause";
}

// Login, compliance answers and the home screen's flags are held in static state, so they are
// reset on both sides of each test. A test starts logged out, at level 3, with the first-opening
// checks switched off.
class HomeTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        AntiAddictionUIKit::Reset();
        TapSDKManager::Destroy();
        TapSDKManager::Instance().Init("abcdefghijklmnopqr");
        UIGameHome::realNameChecked = true;  // the early-play checks have their own test
        GameSave::Data() = {};
        GameSave::Data().level = 3;
        // The message window has to be open before any test reads a toast, because Toast looks it
        // up through the window manager.
        manager->OpenWindow<UITopMessage>();
        home = manager->OpenWindow<UIGameHome>();
    }
    void TearDown() override {
        // This flag is static too, and would otherwise carry over into later tests.
        UIEditMain::TryPlayFlag = false;
        AntiAddictionUIKit::Reset();
        TapSDKManager::Destroy();
        ScreenScene::TearDown();
    }
    // Gives an empty string when no toast is up, so a test that expects a text also proves that
    // the toast is showing.
    std::string Toast() {
        auto* top = manager->GetWindow<UITopMessage>();
        Transform* panel = top->message.get();
        return panel->gameObject().activeSelf() ? panel->gameObject().GetComponentInChildren<Text>()->text() : "";
    }
    UIGameHome* home = nullptr;
};

// The title starts 450 above its resting place and reaches it within one second, so the check at
// half a second just asks that it has moved down. The badge half changes questReady and then sends
// an event, since the badge follows events and not the value itself.
TEST_F(HomeTest, TheTitleDropsInAndTheBadgesFollowTheEvents) {
    bool questReady = false;
    auto economy = std::make_unique<testsupport::ScriptedEconomy>();
    economy->checkQuestTips = [&] { return questReady; };
    UIEconomy::Install(std::move(economy));
    home->Init();
    EXPECT_EQ(home->title->localPosition(), Vector3(0, 450, 0));
    RunFor(0.5f);
    EXPECT_LT(home->title->localPosition().y, 450.0f);
    RunFor(0.5f);
    EXPECT_EQ(home->title->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(home->buttonQuestTips->activeSelf());
    questReady = true;
    GlobalEvent::Dispatcher(GlobalEvents::OnQuestRefresh);
    EXPECT_TRUE(home->buttonQuestTips->activeSelf()) << "without reopening the home screen";
    home->Close();
    // The value is now false while the badge still shows true. A home screen that went on
    // listening after Close would switch the badge off at the next event.
    questReady = false;
    GlobalEvent::Dispatcher(GlobalEvents::OnWindowClose);
    EXPECT_TRUE(home->buttonQuestTips->activeSelf()) << "a closed home does not listen";
}

// The tap just sends the question. The game starts when the kit's delayed answer arrives, and the
// extra 0.1 s carries the clock past that delay.
TEST_F(HomeTest, StartWaitsForTheAntiAddictionAnswer) {
    home->Init();
    RunFor(1.0f);
    TapOn(*home, "start");
    EXPECT_TRUE(TakeCalls().empty()) << "not logged in yet";
    EXPECT_TRUE(home->gameObject().activeSelf());
    RunFor(AntiAddictionUIKit::kAnswerDelaySeconds + 0.1f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StartGame"});
    EXPECT_EQ(Toast(), "认证成功");
    EXPECT_FALSE(home->gameObject().activeSelf());

    // Logged in now: the next start plays at once.
    home = manager->OpenWindow<UIGameHome>();
    home->Init();
    RunFor(1.0f);
    // No time runs between this tap and the check, so a second wait for the answer would fail the
    // test.
    TapOn(*home, "start");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StartGame"});
}

// One home screen serves all three codes. A refusal leaves the player logged out, so the next
// round's tap asks again and meets the newly set answer.
TEST_F(HomeTest, ARefusedPlayerStaysHomeWithTheKitsReason) {
    for (const int code : {1030, 1095, 9002}) {
        SCOPED_TRACE(code);
        NxaNative::Compliance::AntiAddictionMessage refusal;
        refusal.code = code;
        refusal.extras.description = AntiAddictionUIKit::DescriptionOf(code);
        // Toast gives an empty string when nothing is shown, so an empty description would let the
        // comparison below pass without any toast.
        ASSERT_FALSE(refusal.extras.description.empty());
        AntiAddictionUIKit::SetStartupAnswer(refusal);
        home->Init();
        RunFor(1.0f);
        TapOn(*home, "start");
        RunFor(0.5f);
        EXPECT_TRUE(TakeCalls().empty());
        EXPECT_EQ(Toast(), refusal.extras.description);
        EXPECT_TRUE(home->gameObject().activeSelf());
        EXPECT_FALSE(TapSDKManager::Instance().HasLogin());
        RunFor(3.0f);  // the toast goes
    }
}

TEST_F(HomeTest, TheEditorButtonLeavesForTheEditor) {
    home->Init();
    RunFor(1.0f);
    TapOn(*home, "edit");
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"StartEditor"});
    EXPECT_FALSE(home->gameObject().activeSelf());
}

TEST_F(HomeTest, EarlyPlayChecksOnTheFirstOpening) {
    // atOnce holds the calls made by the time Init returns, and later those of the following 1.1
    // s. Between them they show what starts immediately and what follows after a delay.
    struct Case {
        const char* name;
        int level;
        bool firstPacket, firstPlay, canSign;
        std::vector<std::string> atOnce, later;
        bool homeShownAfter;
    };
    const Case cases[] = {
        // No first big red packet yet and little cash: straight into a game.
        {"first packet", 0, false, false, false, {"StartGame"}, {"PauseGame(false)", "ResumeGame"}, false},
        // First level never played: a game behind the tutorial, which resumes it.
        {"first play", 0, true, false, false, {"StartGame"}, {"PauseGame(false)"}, false},
        // Played before: nothing starts.
        {"returning", 3, true, true, true, {}, {}, true},
    };
    store.Store().SetInt("RealNameAuth", 1);  // passed earlier; the window has its own test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSave::Data().level = c.level;
        GameSave::Data().firstPlayFlag = c.firstPlay;
        // Each case has to look like the first opening of a run, so the flag left by the case
        // before is cleared.
        UIEconomy::SetFirstPopDailyFlag(false);
        int dailyOpened = 0;
        auto economy = std::make_unique<testsupport::ScriptedEconomy>();
        economy->hasGetFirstBigRedpacket = [&] { return c.firstPacket; };
        economy->canDailySign = [&] { return c.canSign; };
        economy->openDailyBoard = [&] { ++dailyOpened; };
        UIEconomy::Install(std::move(economy));
        // SetUp switched the early-play checks off with this flag; clearing it before the window
        // opens lets them run.
        UIGameHome::realNameChecked = false;
        home = manager->OpenWindow<UIGameHome>();
        home->Init();
        EXPECT_EQ(TakeCalls(), c.atOnce);
        RunFor(1.1f);
        EXPECT_EQ(TakeCalls(), c.later);
        // An active but transparent home screen does not count as shown, hence the test of alpha
        // as well.
        const bool shown = home->gameObject().activeSelf() && home->GetComponent<CanvasGroup>()->alpha() == 1.0f;
        EXPECT_EQ(shown, c.homeShownAfter);
        // In this case the later calls hold a pause without its resume. The tutorial's ok button
        // supplies the resume, records that the first game was played and leaves the home screen
        // closed.
        if (std::string(c.name) == "first play") {
            auto* tutorial = manager->GetWindow<UIPopTutorial>();
            ASSERT_NE(tutorial, nullptr);
            RunFor(0.5f);
            TapOn(*tutorial, "content/ok");
            EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ResumeGame"});
            EXPECT_TRUE(GameSave::Data().firstPlayFlag);
            EXPECT_FALSE(home->gameObject().activeSelf());
            RunFor(0.5f);
        }
        if (std::string(c.name) == "returning") {
            EXPECT_TRUE(UIEconomy::firstPopDailyFlag());
            EXPECT_EQ(dailyOpened, 1) << "the daily board after 1 s";
            // The daily flag is already set, so this second Init must not open the board again;
            // 1.5 s is longer than the 1 s the board takes to appear.
            home->Init();  // once per run
            RunFor(1.5f);
            EXPECT_EQ(dailyOpened, 1);
        }
    }
}

}  // namespace
}  // namespace screentest
