#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/CanvasViewport.h"
#include "engine/media/Rect.h"
#include "engine/media/Texture.h"
#include "engine/platform/PixelRect.h"

namespace engine {

// Four corners in canvas units (origin lower-left, y up): lower-left, lower-right, upper-right,
// upper-left. They take the source rectangle's corners in the same order.
struct Quad {
    Vector2 corners[4];

    static Quad FromRect(const Rect& r) {
        return {{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}}};
    }
};

// A corner of a triangle: canvas position, texture coordinate (0..1 from the texture's top-left)
// and a colour that multiplies the texture.
struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// Draws a frame of the canvas (720 x 1280, or stretched to the output's shape: CanvasViewport). Everything the game
// shows goes through one: the SDL backend draws into a window or an offscreen surface; the recording one keeps a list
// of what was asked for, for tests without pixels. Textures are uploaded on first use and kept while the game holds
// them.
class Renderer {
public:
    static constexpr int kCanvasWidth = CanvasViewport::kCanvasWidth;
    static constexpr int kCanvasHeight = CanvasViewport::kCanvasHeight;

    virtual ~Renderer() = default;

    virtual void BeginFrame(Color clear) = 0;
    // `source` is in texture pixels from the top-left corner; a null texture fills with `tint`.
    virtual void DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                           Color tint) = 0;
    // Indexed triangles; a null texture draws the vertex colours alone.
    virtual void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Drawing is limited to the intersection of the pushed rectangles (canvas units).
    virtual void PushClip(const Rect& canvasRect) = 0;
    virtual void PopClip() = 0;
    // Shows the frame (a window swaps; offscreen keeps the pixels for ReadPixels).
    virtual void EndFrame() = 0;
    // The output as RGBA8 rows from the top, at output size; empty when the backend has no pixels.
    // Call between the last draw and EndFrame, or after EndFrame when offscreen.
    virtual Texture ReadPixels() = 0;
    // Uploads a texture now instead of at its first draw: for a scene's pictures while it loads,
    // so that no frame of play pays for them. Backends without uploads do nothing.
    virtual void Prepare(const std::shared_ptr<const Texture>& texture) {}
    // Part of a Prepare, about `pixels` of it: true once the texture is uploaded. Backends that
    // cannot split an upload do all of it at once.
    virtual bool PrepareSome(const std::shared_ptr<const Texture>& texture, long /*pixels*/) {
        Prepare(texture);
        return true;
    }

    // The canvas drawn into, in canvas units: the screen the game lays itself out in.
    virtual PixelSize CanvasSize() const { return {kCanvasWidth, kCanvasHeight}; }

    // Draw calls since BeginFrame.
    int drawCalls() const { return drawCalls_; }

    static Renderer& Current();
    // nullptr goes back to a fresh recording renderer. Gives the previous one back.
    static std::unique_ptr<Renderer> Install(std::unique_ptr<Renderer> renderer);

protected:
    int drawCalls_ = 0;
};

}  // namespace engine
