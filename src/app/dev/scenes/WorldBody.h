#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/media/Rect.h"
#include "foundation/quadtree/QuadTree.h"

// A body of the World scene's quadtree sample: drifts over the table and bounces off the edges
// of its region; its position in the tree is its ground-plane position (x, z).
class WorldBody : public engine::Component, public NxaUtils::QuadTree::IQuadTreeBody {
public:
    engine::Vector3 velocity;
    engine::Rect region;  // x and z bounds

    engine::Vector2 Position() const override;

protected:
    void Update() override;
};
