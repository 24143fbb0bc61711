/*
 * Keeps one process-wide list of debug lines stamped with a frame number. Adding and reading both
 * drop another frame's lines first, so no caller has to reset the list each frame.
 */
#include "engine/world/Gizmos.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<Gizmos::Line> lines;
    int frame = -1;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

Color Gizmos::color = Color::white();

void Gizmos::DropOld() {
    State& s = S();
    if (s.frame != Time::frameCount()) s.lines.clear(), s.frame = Time::frameCount();
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    DropOld();
    S().lines.push_back({from, to, color});
}

void Gizmos::DrawWireCube(Vector3 c, Vector3 size) {
    const Vector3 h = size * 0.5f;
    auto corner = [&](int k) {
        return Vector3{c.x + (k & 1 ? h.x : -h.x), c.y + (k & 2 ? h.y : -h.y), c.z + (k & 4 ? h.z : -h.z)};
    };
    // Bits 1, 2 and 4 put a corner on the + side of x, y and z. Joining a corner only to those
    // with one more bit set gives each edge once: 0 joins 1, 2 and 4; 7 starts none.
    for (int k = 0; k < 8; ++k)
        for (int bit : {1, 2, 4})
            if (!(k & bit)) DrawLine(corner(k), corner(k | bit));
}

const std::vector<Gizmos::Line>& Gizmos::Lines() {
    DropOld();
    return S().lines;
}

// Frame numbers start again after Engine::Reset: lines of the old run must not pass for new ones.
void Gizmos::Clear() { S() = {}; }

}  // namespace engine
