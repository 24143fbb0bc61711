// The engine UI's per-frame costs: a screen whose children are added, removed, reordered and
// resized across frames (layout), taps on the game scene with its HUD and a full 10x16 board
// (raycast), and the LateUpdate of many buttons (tint and interactable state).
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "app/RunReset.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FullBoardTable.h"
#include "app/HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "play/GameManager.h"
#include "support/FreshPlatform.h"
#include "support/ScaledCanvas.h"
#include "support/SharedStoreSandbox.h"

namespace {

using namespace engine;

struct UiOnly {
    FixedStepDriver driver;
    RectTransform* root = nullptr;
    UiOnly() {
        Log::SetStderrLevel(LogLevel::Error);
        Engine::Reset();
        testsupport::FreshHeadlessPlatform();
        root = testsupport::ScaledCanvas("Canvas").gameObject().GetComponent<RectTransform>();
        driver.RunFrames(1);
    }
    ~UiOnly() {
        Engine::Reset();
        Platform::Install(nullptr);
    }
};

// A card: a stretched rectangle with an image and two labels' worth of children.
RectTransform* Card(Transform* parent, int i) {
    GameObject* go = GameObject::Create<RectTransform>("card", parent);
    auto* r = go->GetComponent<RectTransform>();
    r->SetAnchors({0, 1}, {1, 1});
    r->SetPivot({0.5f, 1});
    r->SetSizeDelta({-20, 60});
    r->SetAnchoredPosition({0, -10.0f - 70.0f * static_cast<float>(i % 16)});
    go->AddComponent<Image>();
    for (int k = 0; k < 2; ++k) {
        GameObject* part = GameObject::Create<RectTransform>("part", &go->transform());
        auto* p = part->GetComponent<RectTransform>();
        p->SetAnchors({0.5f * static_cast<float>(k), 0}, {0.5f * static_cast<float>(k + 1), 1});
        p->SetSizeDelta({-8, -8});
        part->AddComponent<Image>();
    }
    return r;
}

// Per frame on a list of 160 cards: 8 added, 8 destroyed, 16 moved to the end, the panel's size
// and pivot changed (a window opening), then the frame runs.
void BM_LayoutFrame_ListChanging(benchmark::State& state) {
    UiOnly ui;
    GameObject* panelObject = GameObject::Create<RectTransform>("panel", ui.root);
    auto* panel = panelObject->GetComponent<RectTransform>();
    panel->SetAnchors({0, 0}, {1, 1});
    for (int i = 0; i < 160; ++i) Card(panel, i);
    ui.driver.RunFrames(1);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 8; ++i) Card(panel, frame * 8 + i);
        for (int i = 0; i < 8; ++i) Destroy(&panel->GetChild(i)->gameObject());
        for (int i = 0; i < 16; ++i) panel->GetChild((frame * 7 + i * 5) % panel->childCount())->SetAsLastSibling();
        const float grow = static_cast<float>(frame % 10);
        panel->SetSizeDelta({-grow, -grow});
        panel->SetPivot({0.5f, 0.5f + grow * 0.01f});
        panel->SetSizeDelta({-2 * grow, -2 * grow});
        ui.driver.RunFrames(1);
    }
    state.counters["children"] = panel->childCount();
}
BENCHMARK(BM_LayoutFrame_ListChanging)->Unit(benchmark::kMicrosecond);

struct GameScene {
    SharedStoreSandbox store;
    std::unique_ptr<HeadlessGame> game;
    FixedStepDriver driver;
    std::vector<Vector2> taps;
    GameScene() {
        Log::SetStderrLevel(LogLevel::Error);
        app::RunReset();
        game = std::make_unique<HeadlessGame>(kFullBoardTable);
        game->game().StartGame();
        driver.RunFor(1.0f);
        // A grid over the whole screen: the board, the HUD above and below it, empty margins.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x) taps.push_back({22.5f + 45.0f * x, 20.0f + 40.0f * y});
    }
};

GameObject* TapAll(const std::vector<Vector2>& taps, std::size_t& hits) {
    GameObject* last = nullptr;
    for (Vector2 at : taps)
        if ((last = UiRaycast::Topmost(at))) ++hits;
    return last;
}

// 512 taps spread over the game scene with nothing changing between them.
void BM_TapRaycast_GameHudAndBoard(benchmark::State& state) {
    GameScene scene;
    std::size_t hits = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TapAll(scene.taps, hits));
    state.counters["taps"] = benchmark::Counter(static_cast<double>(scene.taps.size()) * state.iterations(),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["hit share"] =
        static_cast<double>(hits) / (static_cast<double>(scene.taps.size()) * state.iterations());
}
BENCHMARK(BM_TapRaycast_GameHudAndBoard)->Unit(benchmark::kMicrosecond);

// One tap right after a tile moved to the end of its siblings (as a selected tile does).
void BM_TapRaycast_AfterReorder(benchmark::State& state) {
    GameScene scene;
    // The board: the ancestor of a hit with the most children.
    Transform* board = nullptr;
    for (Vector2 at : scene.taps)
        if (GameObject* hit = UiRaycast::Topmost(at))
            for (Transform* t = &hit->transform(); t; t = t->parent())
                if (!board || t->childCount() > board->childCount()) board = t;
    if (!board || board->childCount() < 100) {
        state.SkipWithError("no board under the taps");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        board->GetChild(0)->SetAsLastSibling();
        benchmark::DoNotOptimize(UiRaycast::Topmost(scene.taps[i++ % scene.taps.size()]));
    }
    state.counters["board children"] = board->childCount();
}
BENCHMARK(BM_TapRaycast_AfterReorder)->Unit(benchmark::kMicrosecond);

// LateUpdate of N buttons, a third of them under a non-interactable group, nothing changing.
void BM_ButtonsLateUpdate(benchmark::State& state) {
    UiOnly ui;
    auto& group = ui.root->gameObject().AddComponent<CanvasGroup>();
    GameObject* locked = GameObject::Create<RectTransform>("locked", ui.root);
    locked->AddComponent<CanvasGroup>().SetInteractable(false);
    for (int i = 0; i < state.range(0); ++i) {
        Transform* parent = i % 3 == 0 ? &locked->transform() : static_cast<Transform*>(ui.root);
        GameObject* go = GameObject::Create<RectTransform>("button", parent);
        go->AddComponent<Image>();
        go->AddComponent<Button>();
    }
    ui.driver.RunFrames(2);
    for (auto _ : state) Lifecycle::RunLateUpdate();
    benchmark::DoNotOptimize(group.interactable());
}
BENCHMARK(BM_ButtonsLateUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

PP_BENCHMARK_MAIN(Assets)
