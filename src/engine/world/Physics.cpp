/*
 * Finds the nearest active collider along a ray, tightening the distance limit after each closer
 * hit.
 */
#include "engine/world/Physics.h"

#include "engine/world/Collider.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    for (const Collider* c : WorldRegistry<Collider>::All()) {
        if (!c->isActiveAndEnabled()) continue;
        RaycastHit h;
        // On a tie the collider enabled earlier stays, because only a strictly smaller distance
        // replaces the best hit.
        if (c->Raycast(ray, best ? best->distance : maxDistance, h) && (!best || h.distance < best->distance)) best = h;
    }
    return best;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto found = Raycast(ray, maxDistance);
    if (found) hit = *found;
    return found.has_value();
}

}  // namespace engine
