// The HUD over a level: countdown, item buttons, flying stars and the combo counter.
#include "ScreenScene.h"
#include "app/templates/ThemeKit.h"
#include "economy/manager/RedpacketManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/pool/BhvEasyPool.h"
#include "play/BoardManager.h"
#include "play/GameSave.h"
#include "play/UIGameMain.h"
#include "ui/widgets/UIComboNumber.h"
#include "ui/widgets/UIImageNumber.h"

namespace screentest {
namespace {

using NxaEvents::GlobalEvent;
using NxaEvents::GlobalEvents;
using NxaNative::RedPacket::RedpacketManager;

// Drives a real HUD window with taps, dispatched global events and fixed-step frames, then reads
// its labels, bar and counters back. SetUp gives each test a default save and red-packet record
// and a newly opened, initialised window. From there a test steers the HUD from outside, through
// the timeLeft field, the save data or an event, and the item events the HUD sends come back
// through Used. A change of the clock shows only after a frame has run, and a change of the save
// after a refresh.
class HudTest : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // The hook reads the field at call time, so a test moves the countdown just by assigning
        // timeLeft. The base SetUp must run first, since it creates gameFlow.
        gameFlow->gameTimeLeft = [this] { return timeLeft; };
        // Both records are static and outlive the fixture. Without this reset, stock and purchase
        // counts from an earlier test would leak into this one.
        GameSave::Data() = {};
        RedpacketManager::redpacketData = {};
        // The listener points at this fixture, which dies with its test, so TearDown has to remove
        // it with the same event, object and method.
        GlobalEvent::Addlistener(GlobalEvents::OnUseItem, this, &HudTest::Used);
        hud = manager->OpenWindow<UIGameMain>();
        hud->Init();
    }
    void TearDown() override {
        GlobalEvent::Removelistener(GlobalEvents::OnUseItem, this, &HudTest::Used);
        ScreenScene::TearDown();
    }
    void Used(std::string item) { used.push_back(item); }
    // Reads the label on screen and not the save, so a HUD that failed to refresh is noticed. The
    // item must name a child of "items".
    std::string Stock(const char* item) {
        return hud->transform()
            .Find(std::string("items/") + item + "/count/label")
            ->gameObject()
            .GetComponent<Text>()
            ->text();
    }
    bool FreeShown(const char* item) {
        return hud->transform().Find(std::string("items/") + item + "/bg/free")->gameObject().activeSelf();
    }
    float timeLeft = 150;
    UIGameMain* hud = nullptr;
    std::vector<std::string> used;
};

TEST_F(HudTest, TheCountdownTakesItsWarningColourForTheLastTenSeconds) {
    struct Case {
        float left;
        const char* text;
        bool warning;
    };
    // The text drops the fraction: 61.9 s gives "1:01". The colour goes by the exact time, so
    // 10.01 and 10 both read "0:10" but only 10 has the warning.
    for (const Case& c : {Case{150, "2:30", false}, Case{61.9f, "1:01", false}, Case{10.01f, "0:10", false},
                          Case{10, "0:10", true}, Case{9.5f, "0:09", true}, Case{0, "0:00", true}}) {
        timeLeft = c.left;
        Frames();
        EXPECT_EQ(hud->timerText->text(), c.text) << c.left;
        EXPECT_EQ(hud->timerText->color(),
                  c.warning ? templates::ThemeKit::Colour("goldLight") : templates::ThemeKit::Colour("white"))
            << c.left;
    }
    EXPECT_EQ(hud->levelText->text(), "关卡1");
}

TEST_F(HudTest, AnItemWithNoStockCountsAPurchaseWishAndDoesNotApply) {
    GameSave::Data().itemShuffle = 0;
    GameSave::Data().itemSkin = 2;
    // Init has already run on the default save, so counts written afterwards need this call to
    // reach the labels.
    hud->RefreshItemState();
    EXPECT_EQ(Stock("shuffle"), "0");
    EXPECT_TRUE(FreeShown("shuffle"));
    EXPECT_FALSE(FreeShown("skin"));

    TapOn(*hud, "items/shuffle");
    EXPECT_EQ(RedpacketManager::redpacketData.todayBuyItem, 1);
    EXPECT_TRUE(used.empty()) << "nothing to apply";
    TapOn(*hud, "items/skin");
    EXPECT_EQ(used, std::vector<std::string>{"skin"});
    EXPECT_EQ(GameSave::Data().itemSkin, 1);
    EXPECT_EQ(Stock("skin"), "1");
    // This takes the last skin, 1 to 0, and brings up the free mark. The next tap finds no stock,
    // so the wishes go from 1 to 2 while the used list stays at two.
    TapOn(*hud, "items/skin");
    EXPECT_TRUE(FreeShown("skin"));
    TapOn(*hud, "items/skin");
    EXPECT_EQ(used.size(), 2u);
    EXPECT_EQ(RedpacketManager::redpacketData.todayBuyItem, 2);
}

TEST_F(HudTest, StarsFlyToTheGoldIconAndMoveTheBarWhenTheyArrive) {
    GameObject* boardObject = GameObject::Create("Board");
    boardObject->AddComponent<BoardManager>();  // no tiles left: the level's progress is 1
    assets.Put("audio/se/coin.wav", asset_writer::Wav(1000, 1, 200));
    Image& bar = *hud->levelProgressBar;
    GlobalEvent::Dispatcher<Vector3, float>(GlobalEvents::GetFlyPoint, Vector3{360, 600, 0}, 0.2f);
    Frames();
    ASSERT_GE(hud->starPool->transform().childCount(), 2) << "the template and the star in flight";
    // The star's delay is 0.2 s, so the coin is due at about 0.7 s. This stops just past 0.6 s and
    // the next run just past 0.8 s, one on each side.
    RunFor(0.6f);
    EXPECT_EQ(audio->PlayCount("coin"), 0);
    RunFor(0.2f);
    EXPECT_EQ(audio->PlayCount("coin"), 1) << "the coin sounds 0.5 s after the star's delay";
    RunFor(0.3f);  // 0.3 s pop, 0.4 s wait, 0.5 s flight
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f) << "the bar waits for the star";
    RunFor(0.2f);
    EXPECT_GT(bar.fillAmount(), 0.0f);
    RunFor(3.0f);
    EXPECT_NEAR(bar.fillAmount(), 1.0f, 0.01f);
    // An inactive child is one resting in the pool, so an active one is a star still out.
    for (Transform* t : hud->starPool->transform().GetChildren())
        if (t->gameObject().activeSelf()) ADD_FAILURE() << "a star was not given back";
}

TEST_F(HudTest, MatchesDriveTheComboCounterAndAClearedBoardHidesIt) {
    UIComboNumber& combo = *hud->comboNumber;
    GlobalEvent::Dispatcher(GlobalEvents::TryBoardMatchTwo);
    EXPECT_FALSE(combo.isCombing) << "one match is no combo";
    // No frame runs between the two matches, so no time passes in which the combo could lapse.
    GlobalEvent::Dispatcher(GlobalEvents::TryBoardMatchTwo);
    EXPECT_EQ(combo.combo, 2);
    EXPECT_TRUE(combo.isCombing);
    GlobalEvent::Dispatcher(GlobalEvents::GameClear);
    EXPECT_FALSE(combo.gameObject().activeSelf());
    Transform& winner = *hud->winnerBoard;
    EXPECT_TRUE(winner.gameObject().activeSelf());
    // The board starts 514 units away from its resting height and has to be back there within 0.8
    // s.
    EXPECT_FLOAT_EQ(winner.localPosition().y, hud->winnerBoardStartPos.y + 514);
    RunFor(0.8f);
    EXPECT_EQ(winner.localPosition(), hud->winnerBoardStartPos);

    // The next level starts afresh.
    hud->Init();
    // The window is reused between levels, so Init must undo what GameClear did: hide the winner
    // board, show the combo counter again and set it to 0.
    EXPECT_FALSE(winner.gameObject().activeSelf());
    EXPECT_TRUE(combo.gameObject().activeSelf());
    EXPECT_EQ(combo.combo, 0);
    EXPECT_EQ(hud->levelNumberTips->Find("line/number")->gameObject().GetComponent<UIImageNumber>()->Value(), 1);
    EXPECT_FLOAT_EQ(hud->levelNumberTips->localPosition().x, -900.0f);
    RunFor(3.1f);
    EXPECT_FALSE(hud->levelNumberTips->gameObject().activeSelf()) << "the banner slid through and went";
}

}  // namespace
}  // namespace screentest
