/*
 * Casts rays at box and sphere colliders and checks what is hit, how far away and with which
 * surface normal. Make places an object by position, turn and scale and adds the collider to it.
 * Both forms of Raycast are used: one fills a hit and returns whether there was one, the other
 * takes a reach and returns an optional.
 */
#include "engine/world/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SphereCollider.h"

namespace engine {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { Engine::Reset(); }
    ~PhysicsTest() override { Engine::Reset(); }

    template <class C>
    C& Make(const char* name, Vector3 at, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles(euler);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<C>();
    }
};

TEST_F(PhysicsTest, RaysAgainstBoxesAndSpheres) {
    Make<BoxCollider>("box", {0, 0, 10}, {0, 45, 0}, {2, 2, 2});  // a diamond seen from -z
    Make<SphereCollider>("ball", {5, 0, 0}).radius = 1;
    struct Case {
        const char* what;
        Ray ray;
        const char* hit;  // nullptr: a miss
        float distance;
        Vector3 point, normal;
    };
    // The box has half size 1, so turned by 45 degrees its near edge is at z = 10 - 1.414. At x =
    // 0.3 the face lies 0.3 further back, which gives 10.3 - 1.414 = 8.886.
    const float r2 = 1.41421356f;
    // The ball has radius 1: head on from z = -4 it is met at z = -1, a distance of 3, while a ray
    // at height 1.01 just clears it.
    const Case cases[] = {
        {"box's turned face",
         {{0.3f, 0, 0}, {0, 0, 1}},
         "box",
         10.3f - r2,
         {0.3f, 0, 10.3f - r2},
         {0.7071f, 0, -0.7071f}},
        {"box from above", {{0, 5, 10}, {0, -1, 0}}, "box", 4, {0, 1, 10}, {0, 1, 0}},
        {"beside the box", {{3, 0, 0}, {0, 0, 1}}, nullptr, 0, {}, {}},
        {"ball head on", {{5, 0, -4}, {0, 0, 1}}, "ball", 3, {5, 0, -1}, {0, 0, -1}},
        {"ball from the side", {{0, 0, 0}, {1, 0, 0}}, "ball", 4, {4, 0, 0}, {-1, 0, 0}},
        {"past the ball", {{5, 1.01f, -4}, {0, 0, 1}}, nullptr, 0, {}, {}},
        {"away from both", {{0, 0, 0}, {0, 0, -1}}, nullptr, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.ray, hit);
        // Ends the test on a mismatch, so the collider is read only after a real hit. The misses
        // leave at the next line and their empty point and normal are never compared.
        ASSERT_EQ(found, c.hit != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.point.z, 1e-3f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f);
    }
}

TEST_F(PhysicsTest, TheNearestEnabledColliderWithinReachIsHit) {
    Make<BoxCollider>("far", {0, 0, 8});
    auto& near = Make<SphereCollider>("near", {0, 0, 4});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(ray, 100).has_value());
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider->name(), "near");
    EXPECT_FALSE(Physics::Raycast(ray, 3).has_value());  // the sphere's surface is at 3.5
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider->name(), "far");
    // Switched back on first, so that the next check depends on the inactive object alone.
    near.SetEnabled(true);
    near.gameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray, 100)->collider->name(), "far");
    // far's front face is at 8 - 0.5 = 7.5, just out of reach, and near is still inactive.
    EXPECT_FALSE(Physics::Raycast(ray, 7).has_value());
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderPassesThroughIt) {
    // The ray starts at the centre of both the room (-5..5) and the ball (radius 3). Neither may
    // count on the way out, which leaves the target's face at z = 19.5.
    Make<BoxCollider>("room", {0, 0, 0}, {}, {10, 10, 10});
    Make<SphereCollider>("ball", {0, 0, 0}).radius = 3;
    Make<BoxCollider>("target", {0, 0, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->name(), "target");
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

}  // namespace
}  // namespace engine
