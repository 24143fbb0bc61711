/*
 * Keeps a list of draws instead of making pixels. BeginFrame empties the list, the clips and the
 * draw count; each draw then stores the texture's name, its shape and the clip in force at that
 * moment, so later pushes and pops don't alter it.
 */
#include "engine/media/RecordingRenderer.h"

#include <algorithm>

namespace engine {

void RecordingRenderer::BeginFrame(Color clear) {
    draws_.clear();
    clips_.clear();
    clear_ = clear;
    drawCalls_ = 0;
}

void RecordingRenderer::DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                                  Color tint) {
    draws_.push_back({texture ? texture->name : std::string(), source, dest, tint, 2, CurrentClip()});
    ++drawCalls_;
}

void RecordingRenderer::DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    if (vertices.empty()) return;
    // Starting from the first vertex, not zero, keeps the origin out of the bounding box.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Only the first vertex's colour is recorded.
    draws_.push_back({texture ? texture->name : std::string(),
                      {},
                      Quad::FromRect({x0, y0, x1 - x0, y1 - y0}),
                      vertices[0].color,
                      static_cast<int>(indices.size() / 3),
                      CurrentClip()});
    ++drawCalls_;
}

void RecordingRenderer::PushClip(const Rect& r) {
    if (clips_.empty()) {
        clips_.push_back(r);
        return;
    }
    const Rect& c = clips_.back();
    const float x0 = std::max(c.xMin(), r.xMin()), y0 = std::max(c.yMin(), r.yMin());
    const float x1 = std::min(c.xMax(), r.xMax()), y1 = std::min(c.yMax(), r.yMax());
    // Each entry is already cut by those below it, so the top alone is the full intersection.
    // Disjoint clips give size 0, never negative, since a negative width stands for no clip.
    clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
}

void RecordingRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

Rect RecordingRenderer::CurrentClip() const { return clips_.empty() ? Rect{0, 0, -1, -1} : clips_.back(); }

}  // namespace engine
