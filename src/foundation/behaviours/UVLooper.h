#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {
class MeshRenderer;
}

namespace NxaUtils {

// Scrolls the texture of a mesh renderer's own material by uvSpeed a second.
class UVLooper : public engine::Component {
public:
    engine::Vector2 uvSpeed;
    bool runInEditor = false;                      // no editor here: kept for the settings
    engine::MeshRenderer* rendererComp = nullptr;  // the object's own when not set

protected:
    void Update() override;
};

}  // namespace NxaUtils
