#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// The directional light lit meshes take: it shines along its object's forward axis. The first
// enabled one counts; without one, a light from above and in front of the scene.
class Light : public Copyable<Light> {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    // The share of the colour a face turned away from the light still shows.
    float ambient = 0.4f;

    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
