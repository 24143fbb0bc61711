// Every board size and every shipped level: the tiles and the ring of cells around them, where a
// path's lines and corner dots run, lie clear of what the game screens draw over the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/RunReset.h"
#include "app/scenes/GameScene.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/csv/CsvHelper.h"
#include "linkboard/BoardString.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/UIGameMain.h"
#include "support/SharedStoreSandbox.h"
#include "support/WorldBox.h"
#include "ui/UIManager.h"
#include "ui/screens/UITopState.h"

namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vector3;

using testsupport::Box;
using testsupport::WorldBox;

// Everything under `t` that draws: shown now, or also hidden parts that show up in play.
void AddDrawn(const Transform& t, const std::string& path, bool hiddenToo, std::vector<Box>& out) {
    if (!hiddenToo && !t.gameObject().activeInHierarchy()) return;
    if (t.gameObject().GetComponent<engine::Graphic>() && RectTransform::Of(&t)) out.push_back(WorldBox(t, path));
    for (Transform* child : t.GetChildren()) AddDrawn(*child, path + "/" + child->gameObject().name(), hiddenToo, out);
}

class BoardLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(std::string(PP_SOURCE_DIR) + "/assets/config/levels.csv", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The scene as the game loads it, its windows included, playing the shipped table.
        app::RunReset();
        NxaUtils::EasyCSV::CsvHelper::Create(HeadlessGame::kTableName, text.str(), true, true);
        GameScene::Register(true);
        engine::SceneManager::LoadScene(GameScene::kName);
        driver.RunFrames(2);
        ASSERT_TRUE(BoardManager::Instance && GameManager::Instance);
        ASSERT_FALSE(ConfigManager::LevelData.empty());
        // From the second level on the top bar shows everything it has.
        GameSave::Data().level = 2;
        GameManager::Instance->StartGame();
        driver.RunFor(0.6f);
        UIManager* ui = UIManager::Instance;
        ASSERT_NE(ui, nullptr);
        auto* hud = ui->GetWindow<UIGameMain>();
        auto* top = ui->GetWindow<UITopState>();
        ASSERT_TRUE(hud && top);
        // Over two seconds the rapid-tap hand bobs through its whole range.
        for (int frame = 0; frame < 130; ++frame) {
            AddDrawn(*hud->transform().Find("top"), "HUD panel", false, keepOut);
            AddDrawn(*hud->transform().Find("combo"), "combo", true, keepOut);
            AddDrawn(*hud->transform().Find("items"), "item bar", true, keepOut);
            for (const char* button : {"countDownHb", "clickOnStraight"}) {
                Transform* t = top->transform().Find(button);
                ASSERT_NE(t, nullptr) << button;
                for (Transform* part : t->GetChildren()) {
                    std::vector<Box> parts;
                    AddDrawn(*part, button, true, parts);
                    // The reward text floats up from the button for a second and goes.
                    for (Box& b : parts)
                        if (b.what.find("TxtMoney") == std::string::npos) keepOut.push_back(b);
                }
            }
            driver.RunFrames(1);
        }
    }

    // The board `text` built as a level builds it, then a path once round the ring of cells just
    // outside it with a dot at each of its corners; the boxes of the tiles' area and the pieces.
    std::vector<Box> BoardAndRing(const std::string& text, const std::string& command, int pairs) {
        BoardManager& board = *BoardManager::Instance;
        board.InitBoardData(text, command, pairs);
        const auto parsed = LinkSystem::BoardString::Parse(text);
        const int w = parsed.width(), h = parsed.height();
        PathDrawer& drawer = *board.pathDrawer;
        const float half = board.board.cellSize() / 2;
        std::vector<Box> out;
        Box tiles;
        tiles.what = "tiles";
        const auto low = board.board.GetLocalPos(NxaUtils::Vector2Int{0, 0});
        const auto high = board.board.GetLocalPos(NxaUtils::Vector2Int{w - 1, h - 1});
        tiles.Add(drawer.transform().TransformPoint(Vector3(low.x - half, low.y - half, 0)));
        tiles.Add(drawer.transform().TransformPoint(Vector3(high.x + half, high.y + half, 0)));
        out.push_back(tiles);

        std::vector<engine::Vector2> ring;
        for (const NxaUtils::Vector2Int cell :
             {NxaUtils::Vector2Int{-1, 0}, NxaUtils::Vector2Int{-1, -1}, NxaUtils::Vector2Int{w, -1},
              NxaUtils::Vector2Int{w, h}, NxaUtils::Vector2Int{-1, h}, NxaUtils::Vector2Int{-1, 0}}) {
            const auto p = board.board.GetLocalPos(cell);
            ring.emplace_back(p.x, p.y);
        }
        drawer.DrawTipsPath(ring);
        for (Transform* piece : drawer.transform().GetChildren()) {
            if (piece->gameObject().IsPendingDestroy()) continue;
            out.push_back(WorldBox(*piece, "ring " + piece->gameObject().name()));
            engine::Destroy(&piece->gameObject());
        }
        return out;
    }

    void ExpectClear(const std::string& text, const std::string& command, int pairs) {
        SCOPED_TRACE(text.substr(0, text.find(':')));
        const std::vector<Box> drawn = BoardAndRing(text, command, pairs);
        EXPECT_EQ(drawn.size(), 1u + 5u + 4u) << "the tiles, five lines and four dots";
        for (const Box& piece : drawn) {
            EXPECT_GE(piece.x0, -0.5f) << piece.Text();
            EXPECT_LE(piece.x1, 720.5f) << piece.Text();
            for (const Box& over : keepOut)
                if (piece.Overlaps(over)) ADD_FAILURE() << piece.Text() << " lies under " << over.Text();
        }
        driver.RunFrames(1);
    }

    void TearDown() override { app::RunReset(); }

    SharedStoreSandbox store;
    engine::FixedStepDriver driver;
    std::vector<Box> keepOut;
};

TEST_F(BoardLayoutTest, EveryBoardSizeAndItsRingLieClearOfTheHudComboItemBarAndTimedButtons) {
    ASSERT_GT(keepOut.size(), 20u);
    for (int w = 2; w <= LinkSystem::BoardString::MaxWidth; ++w) {
        for (int h = 2; h <= LinkSystem::BoardString::MaxHeight; ++h) {
            ExpectClear(std::to_string(w) + "x" + std::to_string(h) + ":" + std::string(w * h, '1'), "",
                        std::min(4, w * h / 2));
            if (HasFailure()) return;
        }
    }
}

TEST_F(BoardLayoutTest, EveryShippedLevelAndItsRingLieClearOfTheHudComboItemBarAndTimedButtons) {
    const std::vector<ConfigManager::CSVLevelData> rows = ConfigManager::LevelData;
    ASSERT_GT(rows.size(), 20u);
    for (const auto& row : rows) {
        ExpectClear(row.board, row.command, row.pairs);
        if (HasFailure()) return;
    }
}

}  // namespace
