/*
 * Exercises the prefab pools through their public calls: InitPool makes a named pool, GetFromPool
 * hands out a copy and grows the pool when it runs low, PutToPool takes the copy back. The tests
 * mostly judge the result by two numbers, the copies at rest and the copies in use, and by the
 * PoolObject that ties a copy to its pool. The registry is one shared instance, so the fixture has
 * the sandbox and the templates in place before a test body asks for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/TemplateLibrary.h"
#include "foundation/pool/PoolManager.h"
#include "support/EngineSandbox.h"
#include "support/LogCapture.h"

namespace {

using NxaUtils::Pool;
using NxaUtils::PoolInflationType;
using NxaUtils::PoolManager;
using NxaUtils::PoolObject;

// The scale of 2 is a mark to be recognised later: GrowthKinds reads it back from copies taken out
// of a pool, which shows that resting under the pool's root leaves the local scale alone.
engine::GameObject* MakeStar(engine::Transform* parent) {
    engine::GameObject* star = engine::GameObject::Create("Star", parent);
    star->transform().SetLocalScale({2, 2, 2});
    return star;
}

class PoolManagerTest : public testing::Test {
protected:
    // Coins come from the same maker as stars, so a coin and a star differ in the pool they belong
    // to and not in how they are built.
    void SetUp() override {
        engine::TemplateLibrary::Register("effect/star", engine::Template("Star", &MakeStar));
        engine::TemplateLibrary::Register("effect/coin", engine::Template("Coin", &MakeStar));
    }

    struct Counts {
        int resting;
        int inUse;
        bool operator==(const Counts&) const = default;
    };
    // A name without a pool gives -1, -1, so a missing pool cannot pass for an empty one. The
    // tests wrap Counts{...} in parentheses because the preprocessor would otherwise split the
    // macro argument at the comma inside the braces.
    static Counts CountsOf(const std::string& name) {
        const Pool* pool = PoolManager::Instance().FindPool(name);
        return pool ? Counts{pool->restingCount(), pool->objectsInUse()} : Counts{-1, -1};
    }

    // Shares its name with the namespace. Before :: the lookup considers only namespaces, types
    // and templates, so engine::SceneManager still means the namespace, while engine.RunFrames
    // means this sandbox.
    EngineSandbox engine;
};

TEST_F(PoolManagerTest, RegistryObjectIsFarAwayAndSurvivesSceneSwitches) {
    engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
    PoolManager& pools = PoolManager::Instance();
    EXPECT_EQ(pools.gameObject().name(), "[PoolManager]");
    EXPECT_FLOAT_EQ(pools.transform().localPosition().x, 9999999.0f);
    pools.InitPool("effect/star", 10, PoolInflationType::INCREMENT);
    engine::SceneManager::LoadScene("Game");
    engine.RunFrames(1);
    // The same address and a working Get after the switch show that neither the registry nor its
    // pool went away with the old scene.
    EXPECT_EQ(&PoolManager::Instance(), &pools);
    EXPECT_NE(pools.GetFromPool("effect/star", true, 0), nullptr);
}

// The 10 passed to InitPool does not fill an INCREMENT pool in advance: a single inactive copy is
// made, and the rest follow on demand.
TEST_F(PoolManagerTest, FreshPoolHoldsOneCopyUnderItsRoot) {
    PoolManager& pools = PoolManager::Instance();
    pools.InitPool("effect/star", 10, PoolInflationType::INCREMENT);
    EXPECT_EQ(CountsOf("effect/star"), (Counts{1, 0}));
    ASSERT_EQ(pools.transform().childCount(), 1);
    engine::Transform* root = pools.transform().GetChild(0);
    EXPECT_EQ(root->name(), "effect/starPool");
    ASSERT_EQ(root->childCount(), 1);
    engine::GameObject& resting = root->GetChild(0)->gameObject();
    EXPECT_EQ(resting.name(), "effect/star");
    EXPECT_FALSE(resting.activeSelf());
    ASSERT_NE(resting.GetComponent<PoolObject>(), nullptr);
    EXPECT_TRUE(resting.GetComponent<PoolObject>()->isPooled);
    EXPECT_EQ(resting.GetComponent<PoolObject>()->poolName, "effect/star");
}

// A pool grows when a Get finds just one copy at rest, so one is left after the Get. INCREMENT
// adds one each time. DOUBLE adds as many as exist in total, so the total goes 1, 2, 4, 4, 8: the
// third Get finds two at rest and adds nothing.
TEST_F(PoolManagerTest, GrowthKinds) {
    struct Case {
        PoolInflationType type;
        std::vector<Counts> afterEachGet;
    };
    const std::vector<Case> cases{
        {PoolInflationType::INCREMENT, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        // The fourth Get finds 1 resting and 3 in use and adds 4.
        {PoolInflationType::DOUBLE, {{1, 1}, {2, 2}, {1, 3}, {4, 4}}},
    };
    for (const Case& c : cases) {
        // Both cases use the same pool name, and InitPool keeps a pool that already exists, so the
        // second case has to start from a fresh engine. The template is registered again after the
        // reset.
        engine::Engine::Reset();
        engine::TemplateLibrary::Register("effect/star", engine::Template("Star", &MakeStar));
        PoolManager::Instance().InitPool("effect/star", 0, c.type);
        for (size_t i = 0; i < c.afterEachGet.size(); ++i) {
            engine::GameObject* got = PoolManager::Instance().GetFromPool("effect/star", true, 0);
            ASSERT_NE(got, nullptr);
            EXPECT_TRUE(got->activeSelf());
            EXPECT_FALSE(got->GetComponent<PoolObject>()->isPooled);
            EXPECT_FLOAT_EQ(got->transform().localScale().x, 2.0f);
            EXPECT_EQ(CountsOf("effect/star"), c.afterEachGet[i]) << static_cast<int>(c.type) << " get " << i + 1;
        }
    }
}

TEST_F(PoolManagerTest, ReturnedObjectRestsAgainAndASecondReturnOnlyLowersTheCount) {
    PoolManager& pools = PoolManager::Instance();
    pools.InitPool("effect/star", 0, PoolInflationType::INCREMENT);
    engine::GameObject* star = pools.GetFromPool("effect/star", false, 0);
    EXPECT_FALSE(star->activeSelf());
    engine::GameObject* elsewhere = engine::GameObject::Create("board");
    // Hangs the star under a foreign parent, so that the parent check further down proves that the
    // return moves it back under the pool's root.
    star->transform().SetParent(&elsewhere->transform());
    pools.PutToPool(&star->transform());
    // The Get made a second copy and left 1 at rest and 1 in use; the return brings this to 2 and
    // 0.
    EXPECT_EQ(CountsOf("effect/star"), (Counts{2, 0}));
    EXPECT_EQ(star->transform().parent()->name(), "effect/starPool");
    EXPECT_TRUE(star->GetComponent<PoolObject>()->isPooled);
    pools.PutToPool(star);
    EXPECT_EQ(CountsOf("effect/star"), (Counts{2, -1}));
    // Objects without a pool, or of an unknown pool, are ignored.
    pools.PutToPool(elsewhere);
    // PutToPool takes a Transform pointer or a GameObject pointer, so a bare nullptr would be
    // ambiguous without the cast.
    pools.PutToPool(static_cast<engine::GameObject*>(nullptr));
    EXPECT_EQ(CountsOf("effect/star"), (Counts{2, -1}));
}

TEST_F(PoolManagerTest, ObjectOfAnotherPoolIsRefused) {
    PoolManager& pools = PoolManager::Instance();
    pools.InitPool("effect/star", 0, PoolInflationType::INCREMENT);
    pools.InitPool("effect/coin", 0, PoolInflationType::INCREMENT);
    engine::GameObject* coin = pools.GetFromPool("effect/coin", true, 0);
    LogCapture log;
    // Hands the coin straight to the star pool. The refusal must change neither pool: the coin
    // stays active and is still counted as in use by its own pool.
    pools.FindPool("effect/star")->Put(*coin->GetComponent<PoolObject>());
    EXPECT_EQ(log.Count("error Trying to add object to incorrect pool effect/coin effect/star"), 1);
    EXPECT_EQ(CountsOf("effect/star"), (Counts{1, 0}));
    EXPECT_EQ(CountsOf("effect/coin"), (Counts{1, 1}));
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(PoolManagerTest, MissingTemplateMakesNoPool) {
    PoolManager& pools = PoolManager::Instance();
    LogCapture log;
    pools.InitPool("effect/missing", 4, PoolInflationType::DOUBLE);
    // The text is compared as it is logged, spelling included, so a change to the message needs
    // the same change here.
    EXPECT_EQ(log.Count("error [PourManager] Invalide prefab name for pooling :effect/missing"), 1);
    EXPECT_EQ(pools.FindPool("effect/missing"), nullptr);
    EXPECT_EQ(pools.GetFromPool("effect/missing", true, 3), nullptr);
    // autoCreate makes a pool when the template exists, and only then.
    EXPECT_EQ(pools.GetFromPool("effect/coin", true, 0), nullptr);
    EXPECT_NE(pools.GetFromPool("effect/coin", true, 1), nullptr);
    EXPECT_EQ(CountsOf("effect/coin"), (Counts{1, 1}));
}

// A pool can also be made from an existing object instead of a registered template; the object's
// name then becomes the key for GetFromPool.
TEST_F(PoolManagerTest, TemplateObjectPoolIsKeyedByItsNameAndMadeOnce) {
    engine::GameObject* cell = engine::GameObject::Create("RankCell");
    cell->AddComponent<PoolObject>().poolName = "stale";
    PoolManager& pools = PoolManager::Instance();
    pools.InitPool(cell, 8, PoolInflationType::DOUBLE);
    pools.GetFromPool("RankCell", true, 0);
    // The second InitPool must leave the pool as it is. A rebuilt pool would show 1 and 0, having
    // forgotten the copy already handed out.
    pools.InitPool(cell, 8, PoolInflationType::DOUBLE);
    EXPECT_EQ(CountsOf("RankCell"), (Counts{1, 1}));
    // The template's own PoolObject is reused by the copies, renamed to the pool.
    engine::GameObject* next = pools.GetFromPool("RankCell", true, 0);
    EXPECT_EQ(next->GetComponents<PoolObject>().size(), 1u);
    EXPECT_EQ(next->GetComponent<PoolObject>()->poolName, "RankCell");
}

}  // namespace
