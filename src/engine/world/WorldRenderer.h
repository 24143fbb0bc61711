#pragma once
// Draws the world for every enabled camera, lowest depth first, before the UI: meshes lit by one
// directional light, sprites and 3-D text, all as triangles sorted back to front (sorting order
// first), then this frame's gizmo lines on top. Faces turned away from the camera and triangles
// reaching behind its near plane are left out.
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/media/Renderer.h"

namespace engine {

class Camera;

class WorldRenderer {
public:
    static WorldRenderer& Shared();

    void DrawCameras(Renderer& renderer);
    void DrawCamera(Renderer& renderer, const Camera& camera);

    // A piece of readying a texture that a material will scroll or repeat: its repeat copy made
    // (a piece of its own), then uploaded about `pixels` at a time. True when done; for a scene's
    // load steps, so that its first frame does not do it all.
    bool PrepareRepeat(Renderer& renderer, const std::shared_ptr<const Texture>& texture, long pixels);

    // Triangles handed to the renderer by the last DrawCamera.
    int lastTriangles() const { return lastTriangles_; }

private:
    struct Tri {
        Vertex v[3];
        const std::shared_ptr<const Texture>* texture = nullptr;
        float depth = 0;
        int order = 0;
    };
    struct Tiled {
        std::weak_ptr<const Texture> source;
        std::shared_ptr<const Texture> tiled;
    };
    // A 2 x 2 repeat of the texture, for coordinates that run past its edge.
    const std::shared_ptr<const Texture>& TiledCopy(const std::shared_ptr<const Texture>& texture);
    void CollectMeshes(const Camera& camera);
    void CollectFlat(const Camera& camera);
    void Flush(Renderer& renderer);
    void DrawGizmos(Renderer& renderer, const Camera& camera);

    std::vector<Tri> tris_;
    std::vector<Vertex> batch_;
    std::vector<int> indices_;
    // Textures of this camera's triangles; a deque so the triangles' pointers stay valid.
    std::deque<std::shared_ptr<const Texture>> keep_;
    std::unordered_map<const Texture*, Tiled> tiled_;
    int lastTriangles_ = 0;
};

}  // namespace engine
