// A phone held sideways in a level: the turn picture covers the game, the level's clock stands
// still and taps stop at the picture; turned upright, the level goes on where it was.
#include <gtest/gtest.h>

#include "app/RunReset.h"
#include "app/scenes/GameScene.h"
#include "app/templates/TurnPhoneTemplate.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/UiRaycast.h"
#include "play/BoardManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "ui/screens/UITurnPhone.h"

namespace {

TEST(TurnPhone, SidewaysStopsTheLevelClockAndTheTapsUntilTurnedBack) {
    SharedStoreSandbox store;
    engine::HeadlessPlatform* platform = testsupport::FreshHeadlessPlatform();
    platform->SetHandheld(true);
    app::RunReset();
    store.Store().SetInt("agree", 1);
    store.Store().SetInt("RealNameAuth", 1);
    store.Store().SetString("recpacket_data", R"({"hasGetFirstBigRedpacket":true})");
    engine::FixedStepDriver driver;
    GameScene::Register(true);
    engine::SceneManager::LoadScene(GameScene::kName);
    engine::GameObject* overlay = templates::TurnPhoneTemplate::Make(nullptr);
    engine::SceneManager::DontDestroyOnLoad(*overlay);
    driver.RunFrames(2);
    ASSERT_TRUE(GameManager::Instance);
    GameSave::Data().level = 3;
    GameManager::Instance->StartGame();
    // The level's banner crosses the board first, the clock waiting for it.
    driver.RunFor(4.5f);
    auto* turn = overlay->GetComponent<UITurnPhone>();
    ASSERT_NE(turn, nullptr);
    EXPECT_FALSE(turn->showing());
    EXPECT_EQ(turn->picture, nullptr) << "not built before it is needed";
    const float before = GameManager::Instance->gameTimeLeft;
    ASSERT_LT(before, 150.0f) << "the level's clock runs";

    platform->SetSideways(true);
    driver.RunFor(3.0f);
    EXPECT_TRUE(turn->showing());
    EXPECT_TRUE(turn->picture->activeInHierarchy());
    EXPECT_FLOAT_EQ(GameManager::Instance->gameTimeLeft, before) << "the level's clock stood still";
    // A tap on the board lands on the picture.
    const engine::GameObject* hit = engine::UiRaycast::Topmost({360, 640});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit, turn->picture);

    platform->SetSideways(false);
    driver.RunFor(2.0f);
    EXPECT_FALSE(turn->showing());
    EXPECT_FALSE(turn->picture->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_NEAR(GameManager::Instance->gameTimeLeft, before - 2.0f, 0.1f) << "and went on when turned back";
    engine::Destroy(overlay);
    driver.RunFrames(1);
    app::RunReset();
    engine::Platform::Install(nullptr);
}

}  // namespace
