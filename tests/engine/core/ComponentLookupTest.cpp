// GetComponent* lookups through active and inactive parts of a tree, and weak handles to objects
// and components that have been destroyed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Builds a small tree with an inactive branch and asks it for components by class, by base class
// and by interface, downwards, upwards and across the scene. Marker carries a tag so that results
// can be compared as lists of names, and Clicker adds an interface as a second base. The later
// tests keep weak handles across a destruction and check that they turn empty. Destroy needs a
// frame to run before its effect shows, while DestroyImmediate does not.
struct IClickable {
    virtual ~IClickable() = default;
    virtual void Click() = 0;
};

struct Marker : Component {
    std::string tag;
    explicit Marker(std::string t = {}) : tag(std::move(t)) {}
};

struct Clicker : Component, IClickable {
    int clicks = 0;
    void Click() override { ++clicks; }
};

class ComponentLookupTest : public EngineTest {
protected:
    // root(Marker "root")
    //   off (inactive)   Marker "off"
    //     deep           Marker "deep", Clicker
    //   on               Marker "on"
    //     disabled       Marker "disabled" (component disabled, object active)
    void SetUp() override {
        root = Make("root");
        root->AddComponent<Marker>("root");
        off = Make("off", &root->transform());
        off->AddComponent<Marker>("off");
        deep = Make("deep", &off->transform());
        deep->AddComponent<Marker>("deep");
        deep->AddComponent<Clicker>();
        on = Make("on", &root->transform());
        on->AddComponent<Marker>("on");
        GameObject* disabled = Make("disabled", &on->transform());
        disabled->AddComponent<Marker>("disabled").SetEnabled(false);
        // Only off has its own flag cleared. deep is inactive through its parent alone, so the
        // lookups below must go by the state in the hierarchy and not by the object's own flag.
        off->SetActive(false);
    }
    // Keeps the order in which the components were found, so the expected lists also check that
    // the walk goes depth first and parent before child.
    static std::vector<std::string> Tags(const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        for (Marker* m : found) out.push_back(m->tag);
        return out;
    }
    // Turns a failed lookup into text, so that a miss can stand in the same table column as a hit.
    static std::string Tag(const Marker* m) { return m ? m->tag : "(none)"; }

    GameObject *root = nullptr, *off = nullptr, *deep = nullptr, *on = nullptr;
};

TEST_F(ComponentLookupTest, InChildrenTable) {
    struct Case {
        const char* from;
        bool includeInactive;
        std::string first;
        std::vector<std::string> all;
    };
    const std::vector<Case> cases = {
        {"root", false, "root", {"root", "on", "disabled"}},
        {"root", true, "root", {"root", "off", "deep", "on", "disabled"}},
        {"off", false, "(none)", {}},  // an inactive object finds nothing in itself
        {"off", true, "off", {"off", "deep"}},
        {"deep", false, "(none)", {}},
        {"on", false, "on", {"on", "disabled"}},  // a disabled component on an active object counts
    };
    for (const auto& c : cases) {
        // Comparing with a std::string compares the characters; two plain char pointers would
        // compare addresses. A name not listed here falls through to deep, so a new starting
        // object needs its own branch.
        GameObject* from = c.from == std::string("root")  ? root
                           : c.from == std::string("off") ? off
                           : c.from == std::string("on")  ? on
                                                          : deep;
        EXPECT_EQ(Tag(from->GetComponentInChildren<Marker>(c.includeInactive)), c.first)
            << c.from << " inactive=" << c.includeInactive;
        EXPECT_THAT(Tags(from->GetComponentsInChildren<Marker>(c.includeInactive)), ElementsAreArray(c.all))
            << c.from << " inactive=" << c.includeInactive;
    }
    // The one Clicker sits under the inactive branch, so the same call misses it without the flag
    // and finds it with the flag.
    EXPECT_EQ(root->GetComponentInChildren<Clicker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Clicker>(true), nullptr);
}

TEST_F(ComponentLookupTest, InParentSkipsInactiveAncestorsUnlessAsked) {
    Clicker* clicker = deep->GetComponent<Clicker>();
    // The search starts at the component's own object. deep and off are both inactive and are
    // passed over, so the first match is on root.
    EXPECT_EQ(Tag(clicker->GetComponentInParent<Marker>()), "root");
    EXPECT_EQ(Tag(clicker->GetComponentInParent<Marker>(true)), "deep");
    EXPECT_EQ(Tag(on->GetComponentInParent<Marker>()), "on");  // itself first
    EXPECT_EQ(on->GetComponentInParent<Clicker>(true), nullptr);
}

TEST_F(ComponentLookupTest, ByInterfaceAndInOrderAdded) {
    IClickable* c = deep->GetComponent<IClickable>();
    ASSERT_NE(c, nullptr);
    // IClickable is the second base of Clicker, so its address differs from that of the Component
    // part. The call and the count below show that the pointer was adjusted and not merely
    // reinterpreted.
    c->Click();
    EXPECT_EQ(deep->GetComponent<Clicker>()->clicks, 1);
    EXPECT_EQ(deep->GetComponent<Transform>(), &deep->transform());
    root->AddComponent<Marker>("second");
    EXPECT_THAT(Tags(root->GetComponents<Marker>()), ElementsAre("root", "second"));
    EXPECT_EQ(Tag(root->GetComponent<Marker>()), "root");
    EXPECT_EQ(on->GetComponent<IClickable>(), nullptr);
}

// Classes whose interface part lies at a different place in each, a third without it.
struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};
// Shifts the base that follows it by a size that depends on N: Padding<2> takes 16 bytes and
// Padding<24> takes 192, so an offset learned for one class is wrong for another.
template <int N>
struct Padding {
    char bytes[N * 8] = {};
};
template <int N>
struct PaddedCounted : Component, Padding<N + 1>, Counted {};
template <int N>
struct Padded : Component, Padding<N + 1> {};

// The comma fold adds the kinds from left to right, so kind N lands at component index N + 1. Of N
// = 0 to 23, the eight multiples of 3 become Padded and the other sixteen PaddedCounted. Both
// branches are compiled for each N, and the casts to void give them a common type.
template <int... N>
void AddKinds(GameObject* go, std::integer_sequence<int, N...>) {
    (..., (N % 3 == 0 ? static_cast<void>(go->AddComponent<Padded<N>>())
                      : static_cast<void>(go->AddComponent<PaddedCounted<N>>())));
}

// Many classes asked about in turn, each again: every answer is dynamic_cast's.
TEST_F(ComponentLookupTest, RememberedCastsAnswerAsDynamicCast) {
    GameObject* go = Make("kinds");
    AddKinds(go, std::make_integer_sequence<int, 24>());
    // The first round meets each class for the first time; the later rounds ask again, when an
    // answer kept from before may be used.
    for (int round = 0; round < 3; ++round) {
        // Index 0 is the object's transform, so the 24 added kinds are at 1 to 24.
        for (size_t i = 1; i <= 24; ++i) {
            SCOPED_TRACE(i);
            Component* c = go->GetComponentAt(i);
            EXPECT_EQ(ComponentCast<Counted>(c), dynamic_cast<Counted*>(c));
            EXPECT_EQ(ComponentCast<Marker>(c), nullptr);
            EXPECT_EQ(ComponentCast<Component>(c), c);
        }
        int counted = 0;
        // Writes through the converted reference. With a wrong offset the increments would land
        // outside the real count, and the check after the rounds, which reads through
        // dynamic_cast, would not find 3.
        go->ForEachComponent<Counted>([&counted](Counted& k) { ++k.count, ++counted; });
        EXPECT_EQ(counted, 16) << "two of every three kinds";
    }
    for (size_t i = 1; i <= 24; ++i) {
        if (auto* k = dynamic_cast<Counted*>(go->GetComponentAt(i))) {
            EXPECT_EQ(k->count, 3) << i;
        }
    }
}

TEST_F(ComponentLookupTest, FindObjectsOfTypeAcrossTheScene) {
    EXPECT_EQ(FindObjectOfType<Clicker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Clicker>(true), deep->GetComponent<Clicker>());
    EXPECT_THAT(Tags(FindObjectsOfType<Marker>()), ElementsAre("root", "on", "disabled"));
}

TEST_F(ComponentLookupTest, DestroyedObjectIsAbsentEverywhere) {
    Handle<GameObject> hOn(on);
    Handle<Marker> hMarker(on->GetComponent<Marker>());
    // The child has to be reached through on while on still exists; after the frame below there is
    // no way to it.
    Handle<GameObject> hChild(&on->transform().GetChild(0)->gameObject());
    Handle<Transform> hTransform(on->transform());
    Destroy(on);
    // Destroy only marks the object; it is freed at the end of this frame.
    driver.RunFrames(1);

    EXPECT_FALSE(hOn);
    EXPECT_FALSE(hMarker);
    EXPECT_FALSE(hChild);  // the subtree goes with it
    EXPECT_FALSE(hTransform);
    EXPECT_EQ(hOn.get(), nullptr);
    EXPECT_EQ(GameObject::Find("on"), nullptr);
    EXPECT_EQ(GameObject::Find("disabled"), nullptr);
    EXPECT_EQ(root->transform().Find("on"), nullptr);
    EXPECT_THAT(Tags(root->GetComponentsInChildren<Marker>(true)), ElementsAre("root", "off", "deep"));
    EXPECT_EQ(root->transform().childCount(), 1);
}

TEST_F(ComponentLookupTest, HandleDoesNotComeBackWhenItsSlotIsReused) {
    GameObject* a = Make("a");
    Handle<GameObject> ha(a);
    DestroyImmediate(a);
    // New objects take the freed identity slots; the old handle must not read them.
    std::vector<Handle<GameObject>> later;
    for (int i = 0; i < 8; ++i) later.emplace_back(Make("b" + std::to_string(i)));
    EXPECT_FALSE(ha);
    for (auto& h : later) EXPECT_TRUE(h);
    // Even if the new object sits in the slot that a had, the two handles must not compare equal.
    EXPECT_NE(ha, later[0]);
    Handle<GameObject> copy = ha;
    EXPECT_EQ(copy.get(), nullptr);
}

TEST_F(ComponentLookupTest, ComponentHandleConvertsToBaseAndDiesWithItsComponent) {
    // deep already has a Clicker from SetUp. This is the second, which is why one is still there
    // at the end.
    Clicker& c = deep->AddComponent<Clicker>();
    Handle<Clicker> h(c);
    // The base handle is made while the component lives, and it must follow the same identity:
    // destroying the component empties both.
    Handle<Component> base = h;
    EXPECT_EQ(base.get(), &c);
    DestroyImmediate(&c);
    EXPECT_FALSE(h);
    EXPECT_FALSE(base);
    EXPECT_TRUE(Handle<GameObject>(deep));
    EXPECT_THAT(deep->GetComponents<Clicker>(), ::testing::SizeIs(1));
}

TEST_F(ComponentLookupTest, ComponentsAddedToInactiveObjectsWakeOnActivation) {
    GameObject* fresh = Make("fresh");
    fresh->SetActive(false);
    // The recorder is added after the object was switched off, so Awake and OnEnable are held back
    // and the journal stays empty until SetActive(true).
    enginetest::Recorder& r = Record(fresh);
    EXPECT_FALSE(r.isActiveAndEnabled());
    EXPECT_EQ(fresh->GetComponentInChildren<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(fresh->GetComponentInChildren<enginetest::Recorder>(true), &r);
    EXPECT_THAT(journal.Take(), IsEmpty());
    fresh->SetActive(true);
    EXPECT_TRUE(r.isActiveAndEnabled());
    EXPECT_THAT(journal.Take(), ElementsAre("fresh.Awake", "fresh.OnEnable"));
}

}  // namespace
