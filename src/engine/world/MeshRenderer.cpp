/*
 * Shares a material between renderers until one asks to change it: material() then makes a private
 * copy, and SetSharedMaterial goes back to sharing.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/world/WorldRegistry.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Copyable<MeshRenderer>(other),
      sortingOrder(other.sortingOrder),
      depthOffset(other.depthOffset),
      lit(other.lit),
      shared_(other.shared_) {
    // A copy of a renderer with its own material gets its own too.
    if (other.own_ && shared_) shared_ = std::make_shared<Material>(*shared_), own_ = true;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_ = false;
}

Material& MeshRenderer::material() {
    // Even a call that only reads ends the sharing, so later edits to the shared material no
    // longer reach this renderer.
    if (!own_) {
        shared_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
        own_ = true;
    }
    return *shared_;
}

void MeshRenderer::OnEnable() { WorldRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { WorldRegistry<MeshRenderer>::Remove(this); }

}  // namespace engine
