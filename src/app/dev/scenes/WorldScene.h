#pragma once
// The scene "World": a diorama of tile blocks on a table under an orbit camera (drag turns, the
// wheel zooms, a middle click resets), a tray of item icons that drag onto the blocks whose tags
// accept them (a block lights up while hit), a sample of every motion, layout and picture
// behaviour, and a quadtree of drifting bodies with its outlines, the bodies near the pointer
// highlighted.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/quadtree/QuadTree.h"

namespace engine {
class Scene;
class Text;
class MeshRenderer;
}  // namespace engine

namespace NxaUtils {
class BhvShake;
class BhvMoveTo;
class BhvCircleLayout;
class BhvSpriteIndex;
class BhvTextureIndex;
class PresetTween;
}  // namespace NxaUtils

class WorldBody;

class WorldScene : public engine::Component {
public:
    static constexpr const char* kName = "World";
    // The quadtree's region on the table (x, z).
    static constexpr float kTreeX = -4.5f, kTreeZ = -4.5f, kTreeSize = 4.0f;

    static void Register();
    static void Build(engine::Scene& scene);

    // Bodies the last pointer query returned.
    int highlighted() const { return highlighted_; }

protected:
    void Update() override;

private:
    void Samples();
    void TreeSample();

    NxaUtils::QuadTree tree_{{kTreeX, kTreeZ, kTreeSize, kTreeSize}, 4, 4};
    std::vector<WorldBody*> bodies_;
    std::vector<engine::MeshRenderer*> bodyLooks_;
    engine::Handle<engine::Text> fps_;
    NxaUtils::BhvShake* shake_ = nullptr;
    NxaUtils::BhvMoveTo* mover_ = nullptr;
    NxaUtils::BhvCircleLayout* ring_ = nullptr;
    NxaUtils::BhvSpriteIndex* flipbook_ = nullptr;
    NxaUtils::BhvTextureIndex* slides_ = nullptr;
    NxaUtils::PresetTween* punch_ = nullptr;
    engine::GameObject* blinker_ = nullptr;
    engine::Transform* muzzle_ = nullptr;
    float clock_ = 0;
    float nextShot_ = 0;
    int highlighted_ = 0;
    bool moverOut_ = false;

    friend class WorldSceneBuilder;
};
