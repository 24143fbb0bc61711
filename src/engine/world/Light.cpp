/*
 * Registers lights as they are enabled and picks the first active one by a fresh scan on each
 * call.
 */
#include "engine/world/Light.h"

#include "engine/world/WorldRegistry.h"

namespace engine {

Light* Light::main() {
    for (Light* l : WorldRegistry<Light>::All())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void Light::OnEnable() { WorldRegistry<Light>::Add(this); }
void Light::OnDisable() { WorldRegistry<Light>::Remove(this); }

}  // namespace engine
