/*
 * Tests a pool that copies a template object, lends the copies with Get and takes them back with
 * Put, PutAll or a finished particle effect. A component on the template writes each recycle call
 * to a journal shared with the fixture, so tests can check the order of callbacks and switching on
 * or off. Adding the pool within a BuildScope delays its first filling until the scope ends, which
 * leaves time to set the cache size. Delays and effects advance only through the engine sandbox's
 * RunFor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/pool/BhvEasyPool.h"
#include "foundation/pool/BhvParticlesCtrl.h"
#include "support/EngineSandbox.h"
#include "support/LogCapture.h"

namespace {

using NxaUtils::BhvEasyPool;

// Set by SetUp and cleared by TearDown. Sparkle uses it without a check, so copies may be taken or
// put back only while a test is running.
std::vector<std::string>* journal = nullptr;

class Sparkle : public engine::Copyable<Sparkle>, public BhvEasyPool::IPoolRecycle {
public:
    // The digit records whether the object was on at the moment of the call. "get 1" means it was
    // switched on before the callback, and "put 1" that it was not yet switched off.
    void OnRecycleGet() override { journal->push_back("get " + std::to_string(gameObject().activeSelf())); }
    void OnRecyclePut() override { journal->push_back("put " + std::to_string(gameObject().activeSelf())); }
};

class BhvEasyPoolTest : public testing::Test {
protected:
    void SetUp() override {
        journal = &calls;
        poolObject = engine::GameObject::Create("fx");
        templ = engine::GameObject::Create("sparkle", &poolObject->transform());
        // Unusual values, so that a copy can be recognised as taken from this template.
        templ->transform().SetLocalScale({3, 3, 3});
        templ->transform().SetLocalPosition({5, 0, 0});
        templ->AddComponent<Sparkle>();
    }
    void TearDown() override { journal = nullptr; }

    // A pool without the creation-time cache, set up by Init alone.
    BhvEasyPool& AddEmptyPool() {
        // The scope ends on return, when the size of 0 is already set, so creation adds no copies.
        engine::BuildScope scope;
        auto& pool = poolObject->AddComponent<BhvEasyPool>();
        pool.initCacheSize = 0;
        return pool;
    }

    EngineSandbox engine;
    std::vector<std::string> calls;
    engine::GameObject* poolObject = nullptr;
    engine::GameObject* templ = nullptr;
};

TEST_F(BhvEasyPoolTest, FirstChildIsTheTemplateAndTheCacheIsFilledAtCreation) {
    BhvEasyPool* pool = nullptr;
    {
        engine::BuildScope scope;
        pool = &poolObject->AddComponent<BhvEasyPool>();
        pool->initCacheSize = 3;
    }
    EXPECT_EQ(pool->cloneObject.get(), templ);
    EXPECT_FALSE(templ->activeSelf());
    EXPECT_EQ(pool->restingCount(), 3);
    // Three copies and the template itself.
    EXPECT_EQ(pool->cacheCount, 4);
    // Copies of the switched-off template are off already when they are put.
    EXPECT_EQ(calls, (std::vector<std::string>{"put 0", "put 0", "put 0"}));
}

TEST_F(BhvEasyPoolTest, AddedOutsideATemplateItFillsItsCacheAtOnce) {
    auto& pool = poolObject->AddComponent<BhvEasyPool>();
    // Without a scope the pool fills with its default size before a caller can change it. A later
    // Init adds to that: 5 + 2 = 7.
    EXPECT_EQ(pool.restingCount(), 5);
    pool.Init(templ, 2);
    EXPECT_EQ(pool.restingCount(), 7);
}

TEST_F(BhvEasyPoolTest, GetTakesRestingCopiesThenGrowsByOne) {
    auto& pool = AddEmptyPool();
    pool.Init(templ, 2);
    // Filling the cache has already written "put" entries, which would mix with the calls of Get.
    calls.clear();
    engine::GameObject* elsewhere = engine::GameObject::Create("hud");
    elsewhere->transform().SetPosition({0, 9, 0});
    std::vector<engine::GameObject*> got;
    for (int i = 0; i < 3; ++i) {
        got.push_back(pool.Get());
        got.back()->transform().SetParent(&elsewhere->transform());
    }
    EXPECT_EQ(pool.restingCount(), 0);
    EXPECT_EQ(poolObject->transform().childCount(), 1);  // the template; the copies moved away
    for (engine::GameObject* g : got) {
        EXPECT_TRUE(g->activeSelf());
        EXPECT_FLOAT_EQ(g->transform().position().x, 5.0f);
        EXPECT_FLOAT_EQ(g->transform().localScale().x, 3.0f);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"get 1", "get 1", "get 1"}));
    // Only two copies were resting, so the third Get had to make a new one and not hand out one
    // already lent.
    EXPECT_NE(got[2], got[0]);
    EXPECT_NE(got[2], got[1]);
}

TEST_F(BhvEasyPoolTest, PutDeactivatesReparentsAndNeverStacksTwice) {
    auto& pool = AddEmptyPool();
    pool.Init(templ, 0);
    engine::GameObject* elsewhere = engine::GameObject::Create("hud");
    engine::GameObject* a = pool.Get();
    a->transform().SetParent(&elsewhere->transform());
    calls.clear();
    pool.Put(a);
    // The second Put still calls back, now with the object off, but does not add it again.
    // Otherwise two later Gets could hand out the same object.
    pool.Put(a);
    EXPECT_EQ(pool.restingCount(), 1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &poolObject->transform());
    EXPECT_EQ(pool.cacheCount, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"put 1", "put 0"}));
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(BhvEasyPoolTest, DelayedPutAndPutAll) {
    auto& pool = AddEmptyPool();
    pool.Init(templ, 0);
    engine::GameObject* a = pool.Get();
    engine::GameObject* b = pool.Get();
    engine::GameObject* c = pool.Get();
    pool.Put(a, 0.5f);
    engine.RunFor(0.4f);
    EXPECT_TRUE(a->activeSelf());
    engine.RunFor(0.2f);
    EXPECT_FALSE(a->activeSelf());
    pool.PutAll();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    // The copy returned by the delay is not counted again by PutAll.
    EXPECT_EQ(pool.restingCount(), 3);
}

TEST_F(BhvEasyPoolTest, FinishedParticleEffectReturnsToItsPool) {
    engine::GameObject* effect = engine::GameObject::Create("burst", &poolObject->transform());
    auto& ps = effect->AddComponent<engine::ParticleSystem>();
    ps.duration = 0.5f;
    ps.startLifetime = 0.5f;
    // Turned on so that the controller has something to switch off; a looping effect would never
    // finish and never return.
    ps.loop = true;
    effect->AddComponent<NxaUtils::BhvParticlesCtrl>();
    EXPECT_FALSE(ps.loop);
    effect->SetActive(false);
    auto& pool = AddEmptyPool();
    pool.Init(effect, 0);
    engine::GameObject* played = pool.Get();
    // Emission of 0.5 s plus a particle life of 0.5 s ends at 1.0 s, so the effect is still out at
    // 0.9 s and back by 1.1 s.
    engine.RunFor(0.9f);
    EXPECT_TRUE(played->activeSelf());
    engine.RunFor(0.2f);
    EXPECT_FALSE(played->activeSelf());
    EXPECT_EQ(pool.restingCount(), 1);
    // Taken again it plays from the start.
    EXPECT_EQ(pool.Get(), played);
    EXPECT_TRUE(played->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(BhvEasyPoolTest, ParticleEffectOutsideAPoolOnlyLogs) {
    engine::GameObject* effect = engine::GameObject::Create("loose");
    effect->AddComponent<engine::ParticleSystem>().duration = 0.1f;
    effect->GetComponent<engine::ParticleSystem>()->startLifetime = 0.1f;
    effect->AddComponent<NxaUtils::BhvParticlesCtrl>();
    LogCapture log;
    // The effect is over after about 0.2 s, so the remaining time shows that the warning is not
    // repeated.
    engine.RunFor(0.5f);
    EXPECT_EQ(log.Count("warning 粒子位于对象池节点内，才能自动回收loose"), 1);
    EXPECT_TRUE(effect->activeSelf());
}

}  // namespace
