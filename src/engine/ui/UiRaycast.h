#pragma once
// What UI lies under a screen point: the graphics that are raycast targets, the topmost first.
// Drawing order decides: later root canvases over earlier ones (Canvas::RootCanvasesTopFirst),
// children over their parent, later siblings over earlier ones. Inactive objects, disabled
// graphics, subtrees under a CanvasGroup that does not block raycasts and points outside a
// RectMask2D's rectangle are passed over.
//
// Each root canvas keeps its graphics topmost first; the list is made again only after a child
// was added, removed or reordered or a graphic made or freed, so a tap tests graphics, not the tree.
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class UiRaycast {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    // The topmost hit's object, or null.
    static GameObject* Topmost(Vector2 screen);
    // A graphic was made or freed: the kept lists are stale.
    static void MarkTargetsChanged() { ++targetsEpoch_; }

private:
    static inline std::uint64_t targetsEpoch_ = 0;
};

}  // namespace engine
