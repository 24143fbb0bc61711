/*
 * Checks the conversion between colors and hex text, and helpers that sort, destroy and look up
 * the children of a transform. The color tests run over small tables and need no engine. The
 * transform tests build a parent with named children inside an engine sandbox, call a helper and
 * read back the child names or the child count. The sandbox also advances frames, which deferred
 * destruction depends on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/extensions/ColorExtend.h"
#include "foundation/extensions/TranformExtend.h"
#include "support/EngineSandbox.h"

namespace {

using NxaUtils::ColorExtend;
using NxaUtils::TranformExtend;

TEST(ColorExtendTest, ToHex) {
    struct Case {
        engine::Color color;
        const char* hex;
    };
    // Each channel is multiplied by 255 and written as two digits in the order red, green, blue,
    // alpha. So 0.5 gives 127.5, rounded to 128, which is hex 80; the green value lands on 0.5 and
    // becomes 00, and the blue one on 1.5 and becomes 02.
    for (const Case& c : {Case{{1, 0, 0, 1}, "FF0000FF"}, Case{{0, 0, 0, 0}, "00000000"},
                          // 127.5 and 0.5 round to the even neighbour.
                          Case{{0.5f, 0.5f / 255.0f, 1.5f / 255.0f, 1}, "800002FF"}}) {
        EXPECT_EQ(ColorExtend::ToHex(c.color), c.hex);
    }
}

TEST(ColorExtendTest, FromHexPadsWithFAndIgnoresTheRest) {
    struct Case {
        const char* hex;
        engine::Color color;
    };
    // Differs from each expected color, so a result that took a channel from the first argument
    // would fail.
    const engine::Color ignored{0.3f, 0.3f, 0.3f, 0.3f};
    // Text is filled up to eight digits with F: "00FF00" reads as "00FF00FF", which makes the
    // alpha 1, and empty text becomes opaque white. Digits after the eighth are dropped, so
    // "0000FF00AB" has alpha 0.
    for (const Case& c : {Case{"00FF00", {0, 1, 0, 1}}, Case{"ff000080", {1, 0, 0, 128 / 255.0f}},
                          Case{"", {1, 1, 1, 1}}, Case{"0000FF00AB", {0, 0, 1, 0}}}) {
        engine::Color got = ColorExtend::FromHex(ignored, c.hex);
        EXPECT_EQ(got, c.color) << c.hex;
    }
    // Padding covers missing digits only; a character that is no hex digit throws.
    EXPECT_THROW(ColorExtend::FromHex(ignored, "12G456"), std::invalid_argument);
}

class TranformExtendTest : public testing::Test {
protected:
    // Creation order becomes sibling order, which the sorting and first/last tests rely on.
    engine::GameObject* MakeParent(const std::vector<std::string>& names) {
        engine::GameObject* parent = engine::GameObject::Create("layer");
        for (const std::string& n : names) engine::GameObject::Create(n, &parent->transform());
        return parent;
    }
    static std::vector<std::string> Names(const engine::Transform& t) {
        std::vector<std::string> out;
        for (engine::Transform* child : t.GetChildren()) out.push_back(child->name());
        return out;
    }
    EngineSandbox engine;
};

TEST_F(TranformExtendTest, SortChildrenByName) {
    engine::Transform& t = MakeParent({"b", "a", "c"})->transform();
    TranformExtend::SortChildrenByName(t);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"a", "b", "c"}));
    TranformExtend::SortChildrenByName(t, true);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"c", "b", "a"}));

    // The order is not by character code, which would put "B" before "a". Letters compare without
    // case first and lower case wins a tie, giving "b", "B"; a prefix precedes the longer name,
    // giving "a", "a1".
    engine::Transform& mixed = MakeParent({"B", "c", "b", "a", "a1"})->transform();
    TranformExtend::SortChildrenByName(mixed);
    EXPECT_EQ(Names(mixed), (std::vector<std::string>{"a", "a1", "b", "B", "c"}));
}

TEST_F(TranformExtendTest, DestroyChildrenWaitsForTheEndOfTheFrame) {
    engine::Transform& deferred = MakeParent({"x", "y"})->transform();
    TranformExtend::DestroyChildren(deferred);
    // The children are still attached here and disappear only once a frame has run. Code that
    // needs an empty parent straight away has to use the immediate variant.
    EXPECT_EQ(deferred.childCount(), 2);
    engine.RunFrames(1);
    EXPECT_EQ(deferred.childCount(), 0);

    engine::Transform& now = MakeParent({"x", "y"})->transform();
    TranformExtend::DestroyChildrenImmediate(now);
    EXPECT_EQ(now.childCount(), 0);
}

TEST_F(TranformExtendTest, FirstAndLastChild) {
    engine::Transform& t = MakeParent({"first", "last"})->transform();
    EXPECT_EQ(TranformExtend::GetFirstChild(t).name(), "first");
    EXPECT_EQ(TranformExtend::GetLastChild(t)->name(), "last");
    engine::Transform& empty = MakeParent({})->transform();
    // The two lookups treat a parent without children differently: the last child comes back as a
    // null pointer, while the first is returned by reference and throws instead.
    EXPECT_EQ(TranformExtend::GetLastChild(empty), nullptr);
    EXPECT_THROW(TranformExtend::GetFirstChild(empty), std::out_of_range);
}

}  // namespace
