/*
 * Walks the object trees and lets each enabled drawable component draw itself, parents before
 * children, so children come out on top. The alpha passed down is the product of the alpha groups
 * on the way.
 */
#include "engine/media/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/media/Drawable.h"
#include "engine/media/Renderer.h"

namespace engine {
namespace {

void DrawObject(Renderer& renderer, const GameObject& object, float alpha) {
    if (!object.activeInHierarchy() || object.IsPendingDestroy()) return;
    // All groups are multiplied in before anything draws, so component order doesn't matter: an
    // inherited 0.5 and a group of 0.5 give 0.25 for the object's own drawables and its children.
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        if (auto* group = dynamic_cast<AlphaGroup*>(c); group && c->enabled()) alpha *= group->GroupAlpha();
    }
    // Returning here skips the children too, as their alpha would start from this one.
    if (alpha <= 0.0f) return;
    DrawContext context{renderer, alpha};
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.GetComponentAt(i);
        auto* drawable = dynamic_cast<Drawable*>(c);
        if (!drawable || !c->enabled()) continue;
        try {
            drawable->Draw(context);
        } catch (const std::exception& e) {
            // One broken picture must not blank the whole frame.
            Log::Error("Drawing \"{}\" failed: {}", object.name(), e.what());
        }
    }
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) DrawObject(renderer, t.GetChild(i)->gameObject(), alpha);
}

}  // namespace

void SceneRenderer::DrawScenes(Renderer& renderer, Color clear) {
    renderer.BeginFrame(clear);
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) DrawObject(renderer, *root, 1.0f);
    }
}

void SceneRenderer::DrawTree(Renderer& renderer, const Transform& root, float alpha) {
    DrawObject(renderer, root.gameObject(), alpha);
}

}  // namespace engine
