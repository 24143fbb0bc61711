// Scene switches at the end of a frame, survivors, and background loads with held activation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/flow/Wait.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts Update calls and coroutine resumptions separately, so a test can tell that both go on for
// an object that survives a switch.
struct Ticker : Component {
    int updates = 0, ticks = 0;
    void Update() override { ++updates; }
    Task Tick() {
        for (;;) {
            // The wait comes before the count, so starting the coroutine adds nothing; each later
            // frame adds one.
            co_await NextFrame();
            ++ticks;
        }
    }
};

// Registers two scenes whose builders run again on every load, and starts each test in Loader
// after frame 1 with an empty journal.
class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("Loader", [this](Scene&) {
            Record(Make("splash"));
            // Overwritten each time Loader is built. After a second load this pointer names the
            // new object, so a test that follows the first one needs its own handle.
            keeper = Make("keeper");
            Record(keeper);
        });
        SceneManager::RegisterScene("Game", [this](Scene& s) {
            GameObject* board = Make("board");
            Record(board);
            Make("tiles", &board->transform());
            builtInto = &s;
        });
        SceneManager::LoadScene("Loader");
        driver.RunFrames(1);
        // Drops the events of building Loader, so a test sees only what it causes itself.
        journal.Take();
    }
    static std::vector<std::string> RootNames(const Scene& s) {
        std::vector<std::string> out;
        for (GameObject* g : s.GetRootGameObjects()) out.push_back(g->name());
        return out;
    }

    GameObject* keeper = nullptr;
    Scene* builtInto = nullptr;
};

TEST_F(SceneTest, SwitchHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    // Handles turn false once their object is destroyed, which a raw pointer could not show. They
    // are taken before the switch for that reason.
    Handle<GameObject> splash(GameObject::Find("splash"));
    Handle<GameObject> kept(keeper);
    SceneManager::DontDestroyOnLoad(*keeper);
    Ticker& ticker = keeper->AddComponent<Ticker>();
    ticker.StartCoroutine(ticker.Tick());
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");

    Recorder& requester = Record(Make("requester"), "");
    // Keeps the requester's per-frame calls out of the journal; its OnDisable and OnDestroy are
    // still recorded.
    requester.recordUpdates = false;
    requester.onUpdate = [](Recorder&) {
        // SetUp ran frame 1 and the next call runs frames 2 and 3, so the request falls in the
        // single frame that is checked after the journal is emptied.
        if (Time::frameCount() == 4) SceneManager::LoadScene("Game");
    };
    driver.RunFrames(2);
    journal.Take();

    driver.RunFrames(1);  // frame 4: asks for the switch in Update
    // Everything of the old scene still gets its LateUpdate; then it goes, then the new one is built.
    EXPECT_THAT(journal.Take(), ElementsAre("splash.Update", "keeper.Update", "splash.LateUpdate", "keeper.LateUpdate",
                                            "splash.OnDisable", "splash.OnDestroy", "requester.OnDisable",
                                            "requester.OnDestroy", "board.Awake", "board.OnEnable"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    // The builder is handed the very scene that becomes active, not a copy.
    EXPECT_EQ(builtInto, &SceneManager::GetActiveScene());
    EXPECT_FALSE(splash);
    ASSERT_TRUE(kept);
    // "tiles" is a child and so no root, and the keeper now belongs to the DontDestroyOnLoad
    // scene.
    EXPECT_THAT(RootNames(SceneManager::GetActiveScene()), ElementsAre("board"));
    EXPECT_EQ(GameObject::Find("keeper"), keeper);  // survivors are found like any other object

    // The board was built after the updates of frame 4, so its Start comes first in frame 5. The
    // keeper's Start is not repeated.
    int updatesBefore = ticker.updates, ticksBefore = ticker.ticks;
    driver.RunFrames(1);
    EXPECT_THAT(journal.Take(),
                ElementsAre("board.Start", "keeper.Update", "board.Update", "keeper.LateUpdate", "board.LateUpdate"));
    EXPECT_EQ(ticker.updates, updatesBefore + 1);
    EXPECT_EQ(ticker.ticks, ticksBefore + 1);  // its coroutine goes on too

    SceneManager::LoadScene("Loader");  // back again: the scene builds its own objects beside the survivor
    driver.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_TRUE(kept);
    // The new splash and the new keeper; the survivor is counted in its own scene.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);
}

TEST_F(SceneTest, OnlyRootObjectsCanSurviveAndUnknownScenesAreRefused) {
    GameObject* child = Make("child", &keeper->transform());
    SceneManager::DontDestroyOnLoad(*child);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DontDestroyOnLoad: 'child' is not a root object; ignored"));
    EXPECT_EQ(child->scene(), &SceneManager::GetActiveScene());

    SceneManager::LoadScene("Nowhere");
    // A refused background load gives a null pointer, so callers that may pass an unknown name
    // must test it before use. This call and the one above log one error each, hence the count of
    // 2.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    driver.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

TEST_F(SceneTest, LaterRequestInTheSameFrameWins) {
    std::vector<std::string> loaded;
    // Connected after SetUp, so the first load of Loader is not in the list. The one entry comes
    // from loading Loader again while it is already active.
    SceneManager::sceneLoaded().Connect([&](Scene& s) { loaded.push_back(s.name()); });
    SceneManager::LoadScene("Game");
    SceneManager::LoadScene("Loader");
    driver.RunFrames(2);
    EXPECT_THAT(loaded, ElementsAre("Loader"));
    EXPECT_EQ(GameObject::Find("board"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadHoldsUntilActivationIsAllowed) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->OnCompleted([&] { ++completed; });
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_FALSE(op->isDone());

    // A single frame makes this load ready, as Game has no preload steps here. Progress then stops
    // at 0.9, and the last tenth comes only with activation.
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);  // ready, held
    driver.RunFrames(120);                  // the loader's two-second bar
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_EQ(completed, 0);

    // Permission alone switches nothing; the scene changes at the end of the next frame, and only
    // then do isDone and the callback follow.
    op->SetAllowSceneActivation(true);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");  // still the end of a frame
    driver.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    int late = 0;
    op->OnCompleted([&] { ++late; });  // after the fact: runs at once
    EXPECT_EQ(late, 1);
    // More frames must not call the completion callback again.
    driver.RunFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, LoaderCoroutineWaitsForTheLoadAsTheLoaderDoes) {
    struct Loader : Component {
        std::shared_ptr<AsyncOperation> op;
        std::vector<int> progressFrames;
        Task Run() {
            op = SceneManager::LoadSceneAsync("Game");
            op->SetAllowSceneActivation(false);
            // The condition is polled once per frame, so readiness reached at the end of frame 2
            // is noticed in frame 3.
            co_await WaitUntil([this] { return op->progress() >= 0.9f; });
            progressFrames.push_back(Time::frameCount());
            // Two seconds at 60 frames a second are 120 frames: 3 + 120 = 123.
            co_await Wait(2.0f);
            op->SetAllowSceneActivation(true);
            progressFrames.push_back(Time::frameCount());
        }
    };
    GameObject* l = Make("loader");
    // The test reads the component after the switch, so its object must outlive the Loader scene.
    SceneManager::DontDestroyOnLoad(*l);
    Loader& loader = l->AddComponent<Loader>();
    loader.StartCoroutine(loader.Run());  // frame 1 is over
    driver.RunFrames(200);
    // Ready at the end of frame 2, seen by the coroutine in frame 3; the switch ends frame 123.
    EXPECT_THAT(loader.progressFrames, ElementsAre(3, 123));
    EXPECT_TRUE(loader.op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
}

TEST_F(SceneTest, NewRequestReplacesAHeldBackgroundLoad) {
    auto op = SceneManager::LoadSceneAsync("Game");
    op->SetAllowSceneActivation(false);
    driver.RunFrames(1);
    SceneManager::LoadScene("Loader");
    driver.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Scene load of 'Game' replaced by 'Loader'"));
    // The caller's shared pointer keeps the operation valid, but allowing activation now must not
    // bring the replaced load back.
    op->SetAllowSceneActivation(true);
    driver.RunFrames(2);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("board"), nullptr);
}

}  // namespace
