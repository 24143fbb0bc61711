/*
 * Checks how the economy restores its state at startup and how the tips window times its native
 * ad. The startup tests put JSON into the settings store, call OnApplicationStart and read the
 * static data it fills; the window tests call Init and OnClickClose and move time with the driver
 * between them.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "economy/data/LotteryData.h"
#include "economy/startup/EconomyStartup.h"
#include "economy/topbar/ClickHbTipsLogic.h"
#include "economy/wechat/WeChatDataManager.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/store/Json.h"

using namespace NxaNative::RedPacket;
using economy_test::EconomyTest;
using NxaNative::Ads::WeChatDataManager;

namespace {

// The lottery table and the wallet are static and outlive a test. Both are emptied before each
// one, so what a test finds there comes from its own startup call, and the wallet again
// afterwards, so no later suite inherits an account.
class EconomyStartupTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        LotteryData::LotteryStageCache_Init.clear();
        WeChatDataManager::weChatData = {};
    }
    void TearDown() override {
        WeChatDataManager::weChatData = {};
        EconomyTest::TearDown();
    }
};

TEST_F(EconomyStartupTest, LoadsTheRecordBuildsTheTablesAndLoadsTheWallet) {
    settings.Store().SetString(WeChatDataManager::kStoreKey,
                               R"({"IssiginweChat":true,"wechatname":"小明","usercoins":12,)"
                               R"("withDrawRecordList":[{"withDrawTime":"2024-03-01","withDrawMoney":0.3}]})");
    RedpacketData stored;
    stored.phoneFrag = 42;
    settings.Store().SetString(Manager::kStoreKey, engine::Json::ToJson(stored));

    EconomyStartup::OnApplicationStart();

    EXPECT_EQ(data().phoneFrag, 42);
    EXPECT_EQ(LotteryData::LotteryStageCache_Init.size(), 8u);
    const auto& wallet = WeChatDataManager::weChatData;
    EXPECT_TRUE(wallet.IssiginweChat);
    EXPECT_EQ(wallet.wechatname, "小明");
    EXPECT_EQ(wallet.usercoins, 12);
    ASSERT_EQ(wallet.withDrawRecordList.size(), 1u);
    EXPECT_EQ(wallet.withDrawRecordList[0].withDrawTime, "2024-03-01");
    EXPECT_EQ(wallet.withDrawRecordList[0].withDrawMoney, 0.3f);

    // Saving writes the fields that the input lacked, iconURL and usernumber, with their blank
    // values. The amount must come out as 0.3 and not with the extra digits a float shows when
    // widened to double.
    WeChatDataManager::SaveData();
    EXPECT_EQ(settings.Store().GetString(WeChatDataManager::kStoreKey),
              R"({"IssiginweChat":true,"iconURL":"","wechatname":"小明","usercoins":12,"usernumber":0,)"
              R"("withDrawRecordList":[{"withDrawTime":"2024-03-01","withDrawMoney":0.3}]})");
}

// Bad JSON must not stop startup: the wallet stays as SetUp left it and the failure goes to the
// error log.
TEST_F(EconomyStartupTest, UnreadableWalletLeavesTheBlankAccount) {
    settings.Store().SetString(WeChatDataManager::kStoreKey, "not json");
    EconomyStartup::OnApplicationStart();
    EXPECT_FALSE(WeChatDataManager::weChatData.IssiginweChat);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

class ClickHbTipsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        window = engine::GameObject::Create("UIClickHbTips");
        button = engine::GameObject::Create("close", &window->transform());
        tips = &window->AddComponent<ClickHbTipsLogic>();
        tips->playClose = [this] { ++closings; };
        // Switched off after building, so that the test can see Init activate it.
        window->SetActive(false);
    }

    engine::FixedStepDriver driver;
    engine::GameObject* window = nullptr;
    engine::GameObject* button = nullptr;
    ClickHbTipsLogic* tips = nullptr;
    int closings = 0;
};

// The looks at 0.15 and 0.25 seconds enclose the delay of 0.2. After the close the button shrinks
// and is back at full size by 0.4 seconds; playClose only counts here, so the button is still
// there to measure.
TEST_F(ClickHbTipsTest, NativeAdComesAFifthOfASecondAfterOpening) {
    tips->Init();
    EXPECT_TRUE(window->activeSelf());
    driver.RunFor(0.15f);
    EXPECT_EQ(service.nativeAdShows, 0);
    driver.RunFor(0.1f);
    EXPECT_EQ(service.nativeAdShows, 1);

    tips->OnClickClose(button);
    EXPECT_EQ(service.nativeAdCloses, 1);
    EXPECT_EQ(closings, 1);
    driver.RunFor(0.1f);
    EXPECT_LT(button->transform().localScale().x, 1.0f);  // punched inwards
    driver.RunFor(0.3f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

// Closing at 0.1 seconds cancels the pending ad, and running on to 0.6 proves it. The close is
// still passed to the service once, although nothing was shown.
TEST_F(ClickHbTipsTest, ClosingBeforeTheAdStopsIt) {
    tips->Init();
    driver.RunFor(0.1f);
    tips->OnClickClose(button);
    driver.RunFor(0.5f);
    EXPECT_EQ(service.nativeAdShows, 0);
    EXPECT_EQ(service.nativeAdCloses, 1);
}

}  // namespace
