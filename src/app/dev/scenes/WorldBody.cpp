/*
 * Drifts a body by its velocity and reverses it at the region's edges.
 */
#include "app/dev/scenes/WorldBody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::Vector2 WorldBody::Position() const {
    const engine::Vector3 p = transform().position();
    return {p.x, p.z};
}

void WorldBody::Update() {
    engine::Vector3 p = transform().localPosition() + velocity * engine::Time::deltaTime();
    // Flips just when heading outwards; a body still outside next frame keeps its inward course.
    if ((p.x < region.xMin() && velocity.x < 0) || (p.x > region.xMax() && velocity.x > 0)) velocity.x = -velocity.x;
    if ((p.z < region.yMin() && velocity.z < 0) || (p.z > region.yMax() && velocity.z > 0)) velocity.z = -velocity.z;
    transform().SetLocalPosition(p);
}
