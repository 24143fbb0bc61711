#pragma once

#include "engine/media/Color.h"

namespace engine {

class Renderer;
class Transform;

// Draws the loaded scenes (the active one, then the objects that survive scene switches) through
// their drawable components, depth-first in sibling order. Inactive objects and subtrees faded to
// zero by an alpha group are skipped.
class SceneRenderer {
public:
    // BeginFrame, every scene, no EndFrame: the caller may read pixels before showing the frame.
    static void DrawScenes(Renderer& renderer, Color clear);
    static void DrawTree(Renderer& renderer, const Transform& root, float alpha = 1.0f);
};

}  // namespace engine
