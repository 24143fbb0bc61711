#include "foundation/random/MyRandom.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "foundation/log/CoreLog.h"
#include "foundation/random/PlatformRandom.h"

namespace NxaUtils {
namespace {

// From the platform generator rather than the clock, so a run started from a recorded seed (a
// replay) repeats the draws after a level's set-up too.
std::uint64_t FreshSeed() {
    const std::uint64_t high = PlatformRandom::NextSeed();
    return high << 32 | PlatformRandom::NextSeed();
}

}  // namespace

std::mt19937_64 MyRandom::random{FreshSeed()};

void MyRandom::ThrowRangeBelow(int min, int max) {
    throw std::invalid_argument("MyRandom.Range: max " + std::to_string(max) + " is below min " + std::to_string(min));
}

void MyRandom::SetSeed(int speed) { random.seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(speed))); }

void MyRandom::ResetSeed() { random.seed(FreshSeed()); }

int MyRandom::WeightIndex(std::span<const int> weights, int limitCount) {
    std::size_t n = weights.size();
    if (limitCount > 0) n = std::min(n, static_cast<std::size_t>(limitCount));
    // Negative weights count as 0 so that a bad table cannot make the draw's bounds cross.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += std::max(weights[i], 0);
    // The cap leaves room for the + 1 in the exclusive bound below.
    sum = std::min<std::int64_t>(sum, std::numeric_limits<int>::max() - 1);
    // With weights 2, 0, 3, an r of 1 or 2 gives index 0 and 3 to 5 gives index 2. A zero sum
    // still takes its draw, gets r = 1 and ends at -1.
    const int r = Range(1, static_cast<int>(sum) + 1);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < n; ++i) {
        running += std::max(weights[i], 0);
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> MyRandom::SplitInt(int sum, int piece) {
    if (piece <= 1) return {sum};
    std::vector<int> parts;
    int a = sum;
    for (int i = 0; i < piece - 1; ++i) {
        // Each part takes at most about half of what is left: from 10, a draw of 0.5 gives
        // ceil(2.5) = 3 and leaves 7. The final remainder goes in front, so the parts add up to
        // sum exactly.
        const int half = a / 2;
        const int b = static_cast<int>(std::ceil(Range(0.0f, 1.0f) * static_cast<float>(half)));
        parts.insert(parts.begin(), b);
        a -= b;
    }
    parts.insert(parts.begin(), a);
    return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
    if (piece <= 1) return {sum};
    std::vector<float> parts;
    float total = 0;
    for (int i = 0; i < piece; ++i) {
        const float v = Range(0.0f, 1.0f);
        parts.insert(parts.begin(), v);
        total += v;
    }
    for (float& v : parts) {
        // All draws 0 is possible in principle; equal parts still add up to sum.
        v = total > 0 ? v * sum / total : sum / static_cast<float>(piece);
    }
    return parts;
}

Vector2 MyRandom::Circle2D(float rMin, float rMax) {
    const float r = Range(rMin, rMax);
    // The radius is drawn before the angle, and uniformly, so points crowd toward the inner edge.
    const float theta = Range(0.0f, 6.2831855f);
    return {r * std::cos(theta), r * std::sin(theta)};
}

Vector3 MyRandom::Circle3D(float rMin, float rMax, Vector3 direction) {
    const Vector2 v = Circle2D(rMin, rMax);
    // Only an exact unit up or down vector selects the x-z plane; a slightly tilted one gives x-y.
    if (direction == Vector3{0, 1, 0} || direction == Vector3{0, -1, 0}) return {v.x, 0, v.y};
    return {v.x, v.y, 0};
}

void MyRandom::Test() {
    // Reseeds the shared generator, so draws after this call continue from seed 1000.
    SetSeed(1000);
    std::string line;
    for (int i = 0; i < 10; ++i) line += std::to_string(Range(1, 100)) + ",";
    CoreLog::Info(line);
}

}  // namespace NxaUtils
