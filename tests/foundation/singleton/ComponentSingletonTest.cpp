/*
 * Three kinds of component singleton run inside a sandboxed engine to pin down when each is made,
 * what its game object is called and what ends its life. The tests ask for an instance, then
 * switch scene, destroy the object or signal quit, and look again at the root objects of the
 * loaded scenes. SwitchScene runs a frame after the load request, so the checks see the state
 * after the switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/singleton/ApplicationQuit.h"
#include "foundation/singleton/SceneVireo.h"
#include "foundation/singleton/SingletonVireo.h"
#include "foundation/singleton/VireoSingleton.h"
#include "support/EngineSandbox.h"

namespace {

class ScoreBoard : public NxaUtils::SingletonVireo<ScoreBoard> {
public:
    bool instanceSeenInAwake = false;

protected:
    // HasInstance is tested first because Instance() creates on demand: were this object not yet
    // registered, asking for it here could build a second one.
    void Awake() override { instanceSeenInAwake = HasInstance() && &Instance() == this; }
};

class RoomLight : public NxaUtils::SceneVireo<RoomLight> {};

class Loom : public ZOR::VireoSingleton<Loom> {};

// Looks at root objects only and needs an exact name, so a count of 1 also rules out a duplicate.
std::vector<engine::GameObject*> ObjectsNamed(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == name) found.push_back(root);
    return found;
}

class ComponentSingletonTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::RegisterScene("Game", [](engine::Scene&) {});
    }

    void SwitchScene() {
        engine::SceneManager::LoadScene("Game");
        engine.RunFrames(1);
    }

    EngineSandbox engine;
};

TEST_F(ComponentSingletonTest, VireoMadeOnceNamedInBracketsAndKeptAcrossSceneSwitch) {
    ScoreBoard& first = ScoreBoard::Instance();
    EXPECT_TRUE(first.instanceSeenInAwake);
    EXPECT_EQ(&ScoreBoard::Instance(), &first);
    SwitchScene();
    // Asserted, not expected, since front() on an empty vector is undefined.
    ASSERT_EQ(ObjectsNamed("[ScoreBoard]").size(), 1u);
    EXPECT_EQ(ObjectsNamed("[ScoreBoard]").front(), &first.gameObject());
    EXPECT_EQ(&ScoreBoard::Instance(), &first);
}

TEST_F(ComponentSingletonTest, FreshInstanceAfterTheObjectIsDestroyed) {
    engine::ObjectId old = ScoreBoard::Instance().id();
    engine::Destroy(&ScoreBoard::Instance().gameObject());
    // Marked for destruction already counts as absent.
    EXPECT_FALSE(ScoreBoard::HasInstance());
    engine.RunFrames(1);
    // Ids are compared, not addresses, as a new object may reuse the freed memory.
    EXPECT_NE(ScoreBoard::Instance().id(), old);
    EXPECT_EQ(ObjectsNamed("[ScoreBoard]").size(), 1u);
}

TEST_F(ComponentSingletonTest, SceneVireoGoesWithItsScene) {
    engine::ObjectId old = RoomLight::Instance().id();
    EXPECT_EQ(ObjectsNamed("[RoomLight]").size(), 1u);
    SwitchScene();
    EXPECT_FALSE(RoomLight::HasInstance());
    EXPECT_TRUE(ObjectsNamed("[RoomLight]").empty());
    EXPECT_NE(RoomLight::Instance().id(), old);
    EXPECT_EQ(RoomLight::Instance().gameObject().scene(), &engine::SceneManager::GetActiveScene());
}

TEST_F(ComponentSingletonTest, ZorSingletonNamedWithoutBracketsAndSurvives) {
    // Reading Instance makes nothing; GetSingleton is the call that creates.
    EXPECT_FALSE(Loom::Instance);
    Loom* loom = Loom::GetSingleton();
    EXPECT_EQ(Loom::Instance.get(), loom);
    SwitchScene();
    ASSERT_EQ(ObjectsNamed("Loom").size(), 1u);
    EXPECT_EQ(Loom::GetSingleton(), loom);
}

TEST_F(ComponentSingletonTest, QuitDestroysOnlyTheVireoSingleton) {
    ScoreBoard::Instance();
    RoomLight::Instance();
    // No frame is run afterwards, so the object must be gone by the time Notify returns.
    NxaUtils::ApplicationQuit::Notify();
    EXPECT_TRUE(ObjectsNamed("[ScoreBoard]").empty());
    EXPECT_EQ(ObjectsNamed("[RoomLight]").size(), 1u);
}

}  // namespace
