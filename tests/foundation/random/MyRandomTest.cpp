/*
 * Checks the seeded random helpers, which all draw from one shared sequence that SetSeed restarts.
 * Besides the values, the tests pin how many draws a call takes, because one draw more or less
 * shifts every later result for the same seed. Where the outcome is forced by the input it is
 * checked over many seeds, otherwise by bounds or by frequency.
 */
#include "foundation/random/MyRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/CoreLogCapture.h"

using NxaUtils::MyRandom;

namespace {

// The next value of the sequence, as a fingerprint of how far it has advanced.
int Probe() { return MyRandom::Range(0, 1 << 30); }

// Mixes the different kinds of call, so that equal lists mean that ints, floats, weights, picks
// and booleans all repeat. The order of the calls is part of the result, since each one starts
// where the last one stopped.
std::vector<int> Sequence(int seed) {
    MyRandom::SetSeed(seed);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(MyRandom::Range(0, 1000));
    values.push_back(static_cast<int>(MyRandom::Range(0.0f, 1000.0f)));
    values.push_back(MyRandom::WeightIndex(std::vector<int>{1, 2, 3}, 0));
    values.push_back(MyRandom::List(std::vector<int>{4, 5, 6}));
    values.push_back(MyRandom::Bool() ? 1 : 0);
    return values;
}

}  // namespace

TEST(MyRandom, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    EXPECT_EQ(Sequence(42), Sequence(42));
    EXPECT_EQ(Sequence(-7), Sequence(-7));
    EXPECT_NE(Sequence(42), Sequence(43));
}

// Which calls take a draw from the sequence is part of the behaviour levels rely on.
TEST(MyRandom, DrawCounting) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*call)();
        int draws;
    };
    const Case cases[] = {
        {"Range(3, 3)", [] { EXPECT_EQ(MyRandom::Range(3, 3), 3); }, 1},
        {"List of one element", [] { EXPECT_EQ(MyRandom::List(std::vector<int>{9}), 9); }, 0},
        {"List of no element", [] { EXPECT_EQ(MyRandom::List(std::vector<int>{}), 0); }, 0},
        {"List of three elements",
         [] {
             MyRandom::List(std::vector<int>{1, 2, 3});
         },
         1},
        {"ListWeight of one element",
         [] { EXPECT_EQ(MyRandom::ListWeight(std::vector<int>{9}, std::vector<int>{1}), 9); }, 0},
        {"WeightIndex of no weights", [] { EXPECT_EQ(MyRandom::WeightIndex(std::vector<int>{}, 0), -1); }, 1},
        {"WeightIndex of zero weights",
         [] {
             // The draw is taken even though a weight sum of 0 leaves nothing to choose.
             // ListWeight of a single element, by contrast, returns without drawing.
             EXPECT_EQ(MyRandom::WeightIndex(std::vector<int>{0, 0}, 0), -1);
         },
         1},
        {"Shuffle of one element",
         [] {
             // Shuffle takes one draw per element, even when there is nothing to exchange.
             std::vector<int> v{1};
             MyRandom::Shuffle(v);
             EXPECT_EQ(v, std::vector<int>{1});
         },
         1},
        {"Shuffle of no element",
         [] {
             std::vector<int> v;
             MyRandom::Shuffle(v);
         },
         0},
        {"Shuffle of four elements",
         [] {
             std::vector<int> v{1, 2, 3, 4};
             MyRandom::Shuffle(v);
         },
         4},
        {"Bool", [] { MyRandom::Bool(); }, 1},
        {"Circle2D", [] { MyRandom::Circle2D(1.0f); }, 2},
        {"SplitInt(10, 3)", [] { MyRandom::SplitInt(10, 3); }, 2},
        {"SplitFloat(3, 4)", [] { MyRandom::SplitFloat(3, 4); }, 4},
        {"SplitInt(10, 1)", [] { EXPECT_EQ(MyRandom::SplitInt(10, 1), std::vector<int>{10}); }, 0},
        {"SplitFloat(3, 0)", [] { EXPECT_EQ(MyRandom::SplitFloat(3, 0), std::vector<float>{3}); }, 0},
    };
    // Probing draws + 1 times leaves in expected the value that follows draws steps. After the
    // same seed and the call under test, a single probe has to give that value. For a call with 2
    // draws this is the third value of the sequence.
    for (const Case& c : cases) {
        // Names the failing row, which the two probe numbers alone would not reveal.
        SCOPED_TRACE(c.name);
        MyRandom::SetSeed(5);
        int expected = 0;
        for (int i = 0; i <= c.draws; ++i) expected = Probe();
        MyRandom::SetSeed(5);
        c.call();
        EXPECT_EQ(Probe(), expected);
    }
}

TEST(MyRandom, RangeStaysInsideItsBounds) {
    MyRandom::SetSeed(11);
    std::vector<int> buckets(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int v = MyRandom::Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        // Maps -2 to 1 onto buckets 0 to 3. Each expects 4000 / 4 = 1000 hits with a standard
        // deviation of about 27, so 150 leaves ample room.
        ++buckets[static_cast<std::size_t>(v + 2)];
    }
    for (int count : buckets) EXPECT_NEAR(count, 1000, 150);
    for (int i = 0; i < 1000; ++i) {
        const float f = MyRandom::Range(2.5f, 3.0f);
        ASSERT_GE(f, 2.5f);
        // The float form may return its upper bound, the int form above may not.
        ASSERT_LE(f, 3.0f);
    }
    // The width of this range, 2^32 - 1, does not fit an int, so the span must be worked out in a
    // wider or unsigned type.
    const int wide = MyRandom::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// The bounds are checked before drawing, so a caller that catches the exception is still at the
// same place in the sequence.
TEST(MyRandom, RangeWithMaxBelowMinIsAnErrorAndTakesNoDraw) {
    MyRandom::SetSeed(3);
    const int expected = Probe();
    MyRandom::SetSeed(3);
    EXPECT_THROW(MyRandom::Range(5, 4), std::invalid_argument);
    EXPECT_EQ(Probe(), expected);
}

TEST(MyRandom, WeightIndexFollowsTheWeights) {
    struct Case {
        std::vector<int> weights;
        int limit;
        int expected;
    };
    // The second number limits how many weights count, and 0 means all of them. {0, 0, 7} with
    // limit 2 sees a sum of 0 and gives -1.
    const Case cases[] = {
        {{0, 5, 0}, 0, 1}, {{2, 3}, 1, 0},                          // only the first weight counts
        {{}, 0, -1},       {{0, 0, 0}, 0, -1}, {{0, 0, 7}, 2, -1},  // the only weight is beyond the limit
        {{-4, 6}, 0, 1},                                            // a negative weight counts as 0
    };
    for (const Case& c : cases) {
        // In each row at most one index can win, so the answer must not depend on the seed.
        for (int seed = 0; seed < 50; ++seed) {
            MyRandom::SetSeed(seed);
            ASSERT_EQ(MyRandom::WeightIndex(c.weights, c.limit), c.expected) << "seed " << seed;
        }
    }
    // Probability weights[i] / sum.
    MyRandom::SetSeed(1);
    int ones = 0;
    // Index 1 holds 3 of 4 parts of the weight, so about 3000 of 4000 draws should fall on it.
    for (int i = 0; i < 4000; ++i) ones += MyRandom::WeightIndex(std::vector<int>{1, 3}, 0) == 1 ? 1 : 0;
    EXPECT_NEAR(ones, 3000, 150);
}

// ListWeight has to return an element, so the -1 of WeightIndex becomes the last one. Only an
// empty list falls back to the default value of the element type.
TEST(MyRandom, ListWeightTakesTheLastElementWhenNothingCanBeDrawn) {
    MyRandom::SetSeed(2);
    EXPECT_EQ(MyRandom::ListWeight(std::vector<char>{'a', 'b', 'c'}, std::vector<int>{0, 0, 0}), 'c');
    EXPECT_EQ(MyRandom::ListWeight(std::vector<char>{'a', 'b', 'c'}, std::vector<int>{0, 4, 0}), 'b');
    EXPECT_EQ(MyRandom::ListWeight(std::vector<char>{}, std::vector<int>{1}), '\0');
}

// The order a, b does not come out for two elements, so Shuffle is no fair choice between two
// orders; Bool or List fits that purpose.
TEST(MyRandom, ShuffleOfTwoAlwaysSwaps) {
    for (int seed = 0; seed < 20; ++seed) {
        MyRandom::SetSeed(seed);
        std::vector<char> v{'a', 'b'};
        MyRandom::Shuffle(v);
        EXPECT_EQ(v, (std::vector<char>{'b', 'a'}));
    }
}

TEST(MyRandom, ShuffleKeepsTheElements) {
    MyRandom::SetSeed(8);
    std::vector<int> v(30);
    std::iota(v.begin(), v.end(), 0);
    MyRandom::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> original(30);
    std::iota(original.begin(), original.end(), 0);
    EXPECT_EQ(sorted, original);
    // Leaving 30 elements in place is possible in principle but extremely unlikely, and the fixed
    // seed makes the outcome repeatable.
    EXPECT_NE(v, original);
}

// An element is taken out once it is picked, so the count is capped at the length of the list:
// asking for 9 of 5 gives 5. Zero or a negative count gives an empty list.
TEST(MyRandom, ListMultGivesDistinctElements) {
    MyRandom::SetSeed(4);
    const std::vector<int> list{1, 2, 3, 4, 5};
    const std::vector<int> three = MyRandom::ListMult(list, 3);
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    EXPECT_EQ(MyRandom::ListMult(list, 9).size(), 5u);
    EXPECT_TRUE(MyRandom::ListMult(list, 0).empty());
    EXPECT_TRUE(MyRandom::ListMult(list, -2).empty());
    EXPECT_EQ(MyRandom::ListMult(std::vector<int>{7}, 4), std::vector<int>{7});
}

TEST(MyRandom, ListMultWeightSkipsZeroWeightsWhileOthersRemain) {
    for (int seed = 0; seed < 30; ++seed) {
        MyRandom::SetSeed(seed);
        const std::vector<char> picked =
            MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c', 'd'}, std::vector<int>{0, 2, 0, 5}, 2);
        ASSERT_EQ(picked.size(), 2u);
        // Only b and d carry weight, and the weight of a picked element goes with it. Two picks
        // therefore yield both of them, in either order.
        EXPECT_EQ(std::set<char>(picked.begin(), picked.end()), (std::set<char>{'b', 'd'}));
    }
    // All weights 0: the last remaining element each time.
    MyRandom::SetSeed(1);
    EXPECT_EQ(MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c'}, std::vector<int>{0, 0, 0}, 3),
              (std::vector<char>{'c', 'b', 'a'}));
    // Fewer weights than elements: once they run out, the last element.
    EXPECT_EQ(MyRandom::ListMultWeight(std::vector<char>{'a', 'b', 'c'}, std::vector<int>{5}, 3),
              (std::vector<char>{'a', 'c', 'b'}));
}

// Each drawn part is at most half of what is left, and the remainder becomes the first part. From
// 100, the last part is at most 50; if it is 50, the one before it is at most 25.
TEST(MyRandom, SplitsAddUpToTheSum) {
    for (int seed = 0; seed < 30; ++seed) {
        MyRandom::SetSeed(seed);
        const std::vector<int> parts = MyRandom::SplitInt(100, 5);
        ASSERT_EQ(parts.size(), 5u);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 100);
        // Parts after the first are in reverse drawing order, each at most half of what was left.
        int left = 100;
        // Runs backwards to follow the drawing order and stops at 1, because index 0 holds the
        // remainder. The index is unsigned, so a condition of >= 0 would never end the loop.
        for (std::size_t i = parts.size() - 1; i >= 1; --i) {
            EXPECT_GE(parts[i], 0);
            EXPECT_LE(parts[i], (left / 2));
            left -= parts[i];
        }
        EXPECT_EQ(parts[0], left);

        const std::vector<float> f = MyRandom::SplitFloat(3, 4);
        ASSERT_EQ(f.size(), 4u);
        // Rounding while the float parts are split and added keeps the sum from being exact.
        EXPECT_NEAR(std::accumulate(f.begin(), f.end(), 0.0f), 3.0f, 1e-4f);
    }
}

TEST(MyRandom, CirclesLieWithinTheirRing) {
    MyRandom::SetSeed(6);
    for (int i = 0; i < 200; ++i) {
        const NxaUtils::Vector2 v = MyRandom::Circle2D(2.0f, 3.0f);
        EXPECT_GE(v.Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(v.Magnitude(), 3.0f + 1e-4f);
    }
    // A third argument of exactly 1 or -1 in y gives a point in the ground plane, with y at 0.
    // With 0.5 the check is for z at 0, so the length of that vector matters and not only its
    // direction.
    EXPECT_EQ(MyRandom::Circle3D(1, 2, {0, 1, 0}).y, 0.0f);
    EXPECT_EQ(MyRandom::Circle3D(1, 2, {0, -1, 0}).y, 0.0f);
    EXPECT_EQ(MyRandom::Circle3D(1, 2, {0, 0.5f, 0}).z, 0.0f);
}

// Two equal lines in a row show that Test sets its own seed instead of carrying on with the
// sequence. Its first number has to match a fresh Range(1, 100) after the same seed.
TEST(MyRandom, TestWritesTenValuesFromSeed1000) {
    CoreLogCapture log;
    MyRandom::Test();
    MyRandom::Test();
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, log.lines[1].text);
    const std::string& line = log.lines[0].text;
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 10);
    EXPECT_EQ(line.back(), ',');
    MyRandom::SetSeed(1000);
    EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(MyRandom::Range(1, 100)));
}
