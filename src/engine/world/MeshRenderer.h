#pragma once
// Draws the object's MeshFilter mesh with a material, lit by the scene's directional light.
// `sharedMaterial` may be shared by many renderers; `material()` gives this renderer its own copy
// on first use (changes then touch it alone), as the usual engines do.
#include <memory>

#include "engine/core/Component.h"
#include "engine/world/Material.h"

namespace engine {

class MeshRenderer : public Copyable<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one the first time.
    Material& material();
    // Whether material() has made this renderer's own copy.
    bool hasOwnMaterial() const { return own_; }

    // Higher orders draw over lower ones; equal orders back to front.
    int sortingOrder = 0;
    // Brought this much nearer the camera when sorting, so a picture lying on a face draws over it.
    float depthOffset = 0;
    bool lit = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> shared_;
    bool own_ = false;
};

}  // namespace engine
