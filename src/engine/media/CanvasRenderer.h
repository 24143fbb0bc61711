#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/media/Rect.h"
#include "engine/media/Texture.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class Text;
class Transform;

// Draws the UI: every enabled root canvas, lowest sorting order first, each graphic in tree order
// with its mesh, sprite and colour (group alphas included) over its shadows, cut to the rectangle
// masks above it.
// A label's picture is made only when its text, style or size changes; pictures that stayed on the
// screen a while are kept after their label goes (the newest few megabytes of them), so a window
// that opens again shows its labels without making them again. A label out of sight (off the
// canvas or outside its masks: a page beside the one shown) gets its picture when it first comes
// into sight, so a screen's first frame makes only the labels it shows.
class CanvasRenderer {
public:
    // BeginFrame and every canvas, without EndFrame: the caller may read pixels before showing it.
    void DrawFrame(Renderer& renderer, Color clear);
    void DrawCanvas(Renderer& renderer, const Canvas& canvas);
    void DrawGraphic(Renderer& renderer, const Graphic& graphic);

    // How many label pictures were made so far.
    int labelsRasterized() const { return labelsRasterized_; }
    // On: labels out of sight get their pictures too, as every label once did (to compare with).
    void SetMakeLabelsOutOfSight(bool on) { labelsOutOfSight_ = on; }

private:
    struct Label {
        std::uint64_t version = 0;
        float width = -1, height = -1;
        std::string key;  // what the picture shows, for the kept pictures
        std::shared_ptr<const Texture> picture;
        int firstFrame = 0, lastFrame = 0;
    };
    struct Kept {
        std::shared_ptr<const Texture> picture;
        std::uint64_t age = 0;
    };
    // Shown this many frames: a window's label, not one frame of a counter that runs.
    static constexpr int kSteadyFrames = 30;
    static constexpr std::size_t kKeptBytes = 6u << 20;
    void DrawAs(Renderer& renderer, const Graphic& graphic, const Matrix4x4& localToWorld, Color color, bool shadow);
    void DrawText(Renderer& renderer, const Text& text, const Matrix4x4& localToWorld, Color color);
    const std::shared_ptr<const Texture>& LabelPicture(const Text& text);
    // Whether the label's picture is made for its text, style and size as they are.
    bool HasPicture(const Text& text) const;
    // Whether a box (corners in local units) under `localToWorld` reaches the canvas inside the clip.
    bool InSight(const Renderer& renderer, const Matrix4x4& localToWorld, const Rect& local) const;
    // The world-space boxes of the masks on one transform, and the nearest ancestor that has some:
    // worked out once a canvas per transform instead of once per graphic per ancestor.
    struct Masks {
        std::vector<std::array<float, 4>> boxes;  // x0, y0, x1, y1, in the order the object has them
        const Masks* next = nullptr;
    };
    const Masks* MasksAt(const Transform* t);
    // The bounds of the masks above a graphic (its own object's first), intersected; none without.
    std::optional<Rect> MaskClip(const Graphic& g);
    void SetClip(Renderer& renderer, const std::optional<Rect>& clip);
    void Keep(Label& label);

    std::unordered_map<ObjectId, Label> labels_;
    std::unordered_map<std::string, Kept> kept_;
    std::unordered_map<const Transform*, Masks> masks_;
    std::size_t keptBytes_ = 0;
    std::uint64_t keptAge_ = 0;
    std::optional<Rect> clip_;
    int frame_ = 0;
    int labelsRasterized_ = 0;
    bool labelsOutOfSight_ = false;
};

}  // namespace engine
