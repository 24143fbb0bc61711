// The game on screens of every shape: portrait phones from 16:9 to 20:9, a tablet's 3:4 and a
// landscape desktop window, with and without a notch and a home bar. The canvas fills portrait
// outputs edge to edge; the anchored parts of the game's screens keep to the screen's edges and
// to its safe area, apart from one another; the board takes the space between HUD and item bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/RunReset.h"
#include "app/dev/DevWindows.h"
#include "app/scenes/GameScene.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/media/CanvasViewport.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/store/SettingsStore.h"
#include "linkboard/BoardString.h"
#include "play/BoardManager.h"
#include "play/ConfigManager.h"
#include "play/GameManager.h"
#include "play/GameSave.h"
#include "play/PathDrawer.h"
#include "play/UIGameMain.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "support/WorldBox.h"
#include "tools/assets/AssetFolder.h"
#include "ui/UIManager.h"
#include "ui/screens/UIGameHome.h"
#include "ui/screens/UITopState.h"
#include "ui/screens/economy/UIGetRedpacket.h"

namespace {

namespace fs = std::filesystem;
using engine::Transform;
using testsupport::Box;
using testsupport::WorldBox;

struct Output {
    int w, h;
    bool portrait() const { return w <= h; }
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
const Output kOutputs[] = {{720, 1280}, {540, 1200}, {1080, 2400}, {1280, 720}, {768, 1024}};

// The saved level index whose row is a full 10 x 16 board.
constexpr int kTallLevel = 103;

void SeedPlayer(engine::SettingsStore& store, int level) {
    store.SetInt("agree", 1);
    store.SetInt("RealNameAuth", 1);
    store.SetString("gameGameSave+SaveData", R"({"level":)" + std::to_string(level) + R"(,"firstPlayFlag":true})");
    store.SetString("recpacket_data", R"({"hasGetFirstBigRedpacket":true})");
}

class ScreenFitLayoutTest : public testing::TestWithParam<bool> {
protected:
    // The game scene on the canvas an output of this size gets, the insets (top, bottom) in
    // canvas pixels as --safe-area gives them.
    void Load(Output out, int insetTop, int insetBottom) {
        const auto v = engine::CanvasViewport::Fit(out.w, out.h);
        screen = {v.canvasWidth, v.canvasHeight};
        platform = testsupport::FreshHeadlessPlatform();
        platform->SetScreenSize(screen);
        safe = {0, insetBottom, screen.width, screen.height - insetTop - insetBottom};
        if (insetTop + insetBottom > 0) platform->SetSafeArea(safe);
        app::RunReset();
        SeedPlayer(store.Store(), kTallLevel);
        GameScene::Register(true);
        engine::SceneManager::LoadScene(GameScene::kName);
        driver.RunFrames(2);
        ASSERT_TRUE(BoardManager::Instance && GameManager::Instance && UIManager::Instance);
    }
    void TearDown() override {
        app::RunReset();
        engine::Platform::Install(nullptr);
    }

    // The insets the game falls back to on a tall phone that reports none count as unsafe too.
    Box SafeBox() const {
        Box b;
        b.what = "safe area";
        b.x0 = static_cast<float>(safe.x), b.y0 = static_cast<float>(safe.y);
        b.x1 = static_cast<float>(safe.x + safe.width), b.y1 = static_cast<float>(safe.y + safe.height);
        return b;
    }

    // Each part must lie on the screen, inside the safe area, and clear of every other part.
    void ExpectApart(const std::vector<Box>& parts) {
        const Box s = SafeBox();
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].Within(s.x0, s.y0, s.x1, s.y1)) << parts[i].Text() << " outside " << s.Text();
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].Overlaps(parts[j])) << parts[i].Text() << " overlaps " << parts[j].Text();
        }
    }

    static void AddShown(const Transform* t, const std::string& what, std::vector<Box>& out) {
        ASSERT_NE(t, nullptr) << what;
        if (t->gameObject().activeInHierarchy()) out.push_back(WorldBox(*t, what));
    }

    // The top bar's buttons, and in a level the timed red packet buttons it puts at the bottom.
    std::vector<Box> TopBarParts(bool inLevel) {
        std::vector<Box> parts;
        const auto* top = UIManager::Instance->GetWindow<UITopState>();
        EXPECT_NE(top, nullptr);
        if (!top) return parts;
        for (const char* p : {"bar/setting", "bar/money", "bar/redpacket", "bar/bottomGroup/lucky",
                              "bar/bottomGroup/quest", "countDownHb", "clickOnStraight"}) {
            if (!inLevel && std::string(p).find('/') == std::string::npos) continue;
            AddShown(top->transform().Find(p), std::string("top bar ") + p, parts);
        }
        return parts;
    }

    engine::FixedStepDriver driver;
    SharedStoreSandbox store;
    engine::HeadlessPlatform* platform = nullptr;
    engine::PixelSize screen;
    engine::PixelRect safe;
};

TEST_P(ScreenFitLayoutTest, ALevelsBarsHudItemRowAndBoardKeepToTheScreenAndApart) {
    const bool notch = GetParam();
    for (const Output out : kOutputs) {
        SCOPED_TRACE(out.Name() + (notch ? " with a notch" : ""));
        Load(out, notch ? 88 : 0, notch ? 68 : 0);
        GameSave::Data().level = kTallLevel;
        GameManager::Instance->StartGame();
        driver.RunFor(0.6f);
        auto* hud = UIManager::Instance->GetWindow<UIGameMain>();
        ASSERT_NE(hud, nullptr);
        std::vector<Box> parts = TopBarParts(true);
        ASSERT_GE(parts.size(), 4u);
        AddShown(hud->transform().Find("top"), "HUD panel", parts);
        const Box panel = parts.back();
        const Transform* items = hud->transform().Find("items");
        ASSERT_NE(items, nullptr);
        for (const Transform* item : items->GetChildren()) AddShown(item, "item " + item->gameObject().name(), parts);
        ExpectApart(parts);
        if (notch) {
            // The top bar below the notch, the item row above the home bar.
            const Box bar = WorldBox(*UIManager::Instance->GetWindow<UITopState>()->transform().Find("bar"), "bar");
            EXPECT_LE(bar.y1, screen.height - 88 + 0.5f) << bar.Text();
            EXPECT_GE(WorldBox(*items, "items").y0, 68 - 0.5f);
        }

        // The whole 10 x 16 board shows between the HUD and the item row.
        BoardManager& board = *BoardManager::Instance;
        ASSERT_EQ(board.board.row(), 10);
        ASSERT_EQ(board.board.col(), 16);
        const float half = board.board.cellSize() / 2;
        Box tiles;
        tiles.what = "tiles";
        const auto low = board.board.GetLocalPos(NxaUtils::Vector2Int{0, 0});
        const auto high = board.board.GetLocalPos(NxaUtils::Vector2Int{9, 15});
        const Transform& drawer = board.pathDrawer->transform();
        tiles.Add(drawer.TransformPoint(engine::Vector3(low.x - half, low.y - half, 0)));
        tiles.Add(drawer.TransformPoint(engine::Vector3(high.x + half, high.y + half, 0)));
        float itemsTop = 0;
        for (const Transform* item : items->GetChildren()) itemsTop = std::max(itemsTop, WorldBox(*item, "").y1);
        EXPECT_TRUE(tiles.Within(0, itemsTop, static_cast<float>(screen.width), panel.y0))
            << tiles.Text() << " between the item row's top " << itemsTop << " and the HUD's bottom " << panel.y0;
        // The cells grow with the room: a tall phone's board is bigger than the reference one.
        if (out.portrait() && out.h * 720 > out.w * 1280 * 1.1 && !notch) {
            EXPECT_GT(half * 2, 50.0f);
        }
        app::RunReset();
    }
}

TEST_P(ScreenFitLayoutTest, HomeAndTheRedPacketWindowKeepToTheScreenAndApart) {
    const bool notch = GetParam();
    for (const Output out : kOutputs) {
        SCOPED_TRACE(out.Name() + (notch ? " with a notch" : ""));
        Load(out, notch ? 88 : 0, notch ? 68 : 0);
        ASSERT_TRUE(app::DevWindows::Open("home"));
        driver.RunFor(1.5f);
        auto* home = UIManager::Instance->GetWindow<UIGameHome>();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->gameObject().activeInHierarchy());
        std::vector<Box> parts = TopBarParts(false);
        for (const Transform* child : home->transform().GetChildren()) {
            const std::string name = child->gameObject().name();
            // The background, the title's full-screen holder and the glow behind the red packet
            // are not parts of their own.
            if (name == "background" || name == "title" || name == "glow") continue;
            AddShown(child, "home " + name, parts);
        }
        AddShown(home->transform().Find("title/ribbon"), "home ribbon", parts);
        ASSERT_GE(parts.size(), 10u);
        ExpectApart(parts);

        ASSERT_TRUE(app::DevWindows::Open("redpacket"));
        driver.RunFor(1.0f);
        auto* packet = UIManager::Instance->GetWindow<NxaNative::RedPacket::UIGetRedpacket>();
        ASSERT_NE(packet, nullptr);
        std::vector<Box> window;
        AddShown(packet->transform().Find("content/packet"), "red packet", window);
        // The cross shows after a while; where it will show counts.
        const Transform* cross = packet->transform().Find("content/close");
        ASSERT_NE(cross, nullptr);
        window.push_back(WorldBox(*cross, "red packet close"));
        ASSERT_EQ(window.size(), 2u);
        const Box s = SafeBox();
        for (const Box& b : window)
            EXPECT_TRUE(b.Within(s.x0, s.y0, s.x1, s.y1)) << b.Text() << " outside " << s.Text();
        app::RunReset();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitLayoutTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Notch" : "Plain"; });

// Rendered headless at each output size, as `pairpath --headless --window WxH` draws them. The
// pictures stay in <build>/screens for a look.
class ScreenFitPictureTest : public testing::Test {
protected:
    static pptest::Picture Shot(Output out, const std::string& what, const std::vector<std::string>& console,
                                const std::string& open) {
        const fs::path dir = pptest::BuildDir() / "screens";
        const fs::path data = dir / ("data-" + what + "-" + out.Name());
        fs::remove_all(data);
        fs::create_directories(data);
        {
            engine::SettingsStore store(data / engine::SettingsStore::kFileName);
            SeedPlayer(store, 3);
        }
        app::AppOptions o;
        o.headless = true;
        o.dataDir = data.string();
        o.assetsDir = pptest::GeneratedAssets().string();
        o.scene = "Game";
        o.windowGiven = true;
        o.windowWidth = out.w, o.windowHeight = out.h;
        o.console = console;
        o.open = open;
        o.frames = -1;
        const fs::path file = dir / (what + "-" + out.Name() + ".png");
        o.shots = {{file.string(), 3.5f}};
        std::ostringstream quiet;
        EXPECT_EQ(app::Application(o, quiet).Run(), 0);
        fs::remove_all(data);
        return pptest::LoadPng(file);
    }
    static bool Black(const pptest::Picture& p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * p.w + x) * 4;
        return p.rgba[i] < 6 && p.rgba[i + 1] < 6 && p.rgba[i + 2] < 6;
    }
    // Columns (or rows) from the edge in which every pixel is black: a bar's width.
    static int BarColumns(const pptest::Picture& p, bool fromLeft) {
        int n = 0;
        for (int c = 0; c < p.w; ++c) {
            const int x = fromLeft ? c : p.w - 1 - c;
            for (int y = 0; y < p.h; ++y)
                if (!Black(p, x, y)) return n;
            ++n;
        }
        return n;
    }
    static int BarRows(const pptest::Picture& p, bool fromTop) {
        int n = 0;
        for (int r = 0; r < p.h; ++r) {
            const int y = fromTop ? r : p.h - 1 - r;
            for (int x = 0; x < p.w; ++x)
                if (!Black(p, x, y)) return n;
            ++n;
        }
        return n;
    }
};

TEST_F(ScreenFitPictureTest, PortraitOutputsHaveNoBarsAndALandscapeWindowShowsAPortraitColumn) {
    struct Scene {
        const char* what;
        std::vector<std::string> console;
        const char* open;
    };
    const Scene scenes[] = {
        {"home", {}, ""}, {"level", {"level " + std::to_string(kTallLevel)}, ""}, {"redpacket", {}, "redpacket"}};
    for (const Output out : kOutputs) {
        for (const Scene& s : scenes) {
            SCOPED_TRACE(std::string(s.what) + " " + out.Name());
            const pptest::Picture p = Shot(out, s.what, s.console, s.open);
            ASSERT_EQ(p.w, out.w);
            ASSERT_EQ(p.h, out.h);
            EXPECT_EQ(BarRows(p, true), 0);
            EXPECT_EQ(BarRows(p, false), 0);
            if (out.portrait()) {
                EXPECT_EQ(BarColumns(p, true), 0);
                EXPECT_EQ(BarColumns(p, false), 0);
            } else {
                // The widest portrait shape, 3:4, centred: 540 of 1280 columns at 720 rows.
                const int column = out.h * 3 / 4;
                EXPECT_NEAR(BarColumns(p, true), (out.w - column) / 2, 1);
                EXPECT_NEAR(BarColumns(p, false), (out.w - column) / 2, 1);
            }
        }
    }
}

}  // namespace
