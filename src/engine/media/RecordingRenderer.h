#pragma once

#include <string>
#include <vector>

#include "engine/media/Renderer.h"

namespace engine {

// The renderer without pixels: each frame's draws in order, so tests can check what would be
// shown, where and in what order.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        std::string texture;  // the texture's name; empty for plain colour
        Rect source;
        Quad dest;  // for triangles: their bounding box
        Color tint;
        int triangles = 2;
        Rect clip;  // the clip in force; width < 0 when none
    };

    void BeginFrame(Color clear) override;
    void DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                   Color tint) override;
    void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void PushClip(const Rect& canvasRect) override;
    void PopClip() override;
    void EndFrame() override { ++framesEnded_; }
    Texture ReadPixels() override { return {}; }

    // This frame's draws (kept after EndFrame until the next BeginFrame).
    const std::vector<Draw>& draws() const { return draws_; }
    Color clearColor() const { return clear_; }
    int framesEnded() const { return framesEnded_; }

private:
    Rect CurrentClip() const;

    std::vector<Draw> draws_;
    std::vector<Rect> clips_;
    Color clear_;
    int framesEnded_ = 0;
};

}  // namespace engine
