#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/media/CanvasViewport.h"
#include "engine/media/Renderer.h"
#include "engine/media/sdl/RowSplitter.h"
#include "engine/media/sdl/TriangleRaster.h"

struct SDL_FPoint;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

// The renderer over SDL: into a window (hardware, else software) or into an offscreen surface
// (software; no display needed). The canvas fills the output (CanvasViewport).
class SdlRenderer : public Renderer {
public:
    // Null, with the reason logged, when SDL cannot make either renderer.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                   Color tint) override;
    void DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void PushClip(const Rect& canvasRect) override;
    void PopClip() override;
    void EndFrame() override;
    Texture ReadPixels() override;
    void Prepare(const std::shared_ptr<const Texture>& texture) override { Find(texture); }
    bool PrepareSome(const std::shared_ptr<const Texture>& texture, long pixels) override;

    // Re-reads the output size (after the window was resized).
    void UpdateOutputSize();
    PixelSize CanvasSize() const override { return {viewport_.canvasWidth, viewport_.canvasHeight}; }
    const CanvasViewport& viewport() const { return viewport_; }
    // The SDL driver in use ("opengl", "software", ...).
    const std::string& driverName() const { return driver_; }
    // For overlays that draw with SDL themselves (the developer console).
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    int uploadedTextures() const { return static_cast<int>(uploads_.size()); }

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        int rowsDone = 0;  // converted so far; a draw finishes the rest
    };
    // A region of a texture shrunk or grown once to the size it is drawn at.
    using ScaledKey = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        int lastFrame = 0;
        long pixels = 0;
    };
    // Full-screen pictures are drawn stretched too (backdrops, dimming panels): about four
    // screens' worth of copies (16 MB) at most.
    static constexpr long kScaledPixelBudget = 4L * 720 * 1280;

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Find(const std::shared_ptr<const Texture>& texture);
    // The texture's upload, made if needed (in software with no rows converted yet).
    Upload* Begin(const std::shared_ptr<const Texture>& texture);
    void Convert(Upload& upload, const Texture& t, int rows);
    SDL_Texture* Blank();
    static ScaledKey KeyOf(const Upload& upload, const SDL_Rect& source, int width, int height);
    // A stretched copy of a region, its pixels at the copy's top left: a cached copy, or the
    // scratch texture (good until the next draw) for a size not drawn this frame or the last.
    SDL_Texture* ScaledCopy(const Upload& upload, const SDL_Rect& source, int width, int height);
    SDL_Texture* Scratch(int width, int height);
    // Whether a size was drawn earlier this frame or in the last one (it stays: keep a copy);
    // notes it as drawn now.
    bool DrawnJustBefore(const ScaledKey& key);
    bool StretchInto(const Upload& upload, const SDL_Rect& source, SDL_Texture* into, int width, int height);
    void DropScaled(SDL_Texture* of);
    std::map<ScaledKey, Scaled>::iterator EraseScaled(std::map<ScaledKey, Scaled>::iterator it);
    // Room for `pixels` more within the budget, dropping copies not drawn this frame, oldest first.
    bool MakeRoom(long pixels);
    void ApplyClip();
    // The blend of a 1:1 copy done here instead of in SDL (offscreen only), to SDL's bit: false
    // when it cannot be. A source of no size is its corner pixel stretched.
    bool BlendHere(SDL_Texture* from, const SDL_Rect& source, const SDL_Rect& at, Color tint);
    // A blended draw of a size not drawn before, stretched and blended here row by row, only
    // where it shows (offscreen only): false when it cannot be, or the size has been drawn before.
    bool StretchBlendHere(const Upload& upload, const SDL_Rect& source, const SDL_Rect& at, Color tint);
    // A turned or mirrored draw sampled and blended here, row by row where it shows (offscreen
    // only): SDL would make a turned copy of the whole picture first. False when it cannot be.
    bool TurnBlendHere(const Upload& upload, const SDL_Rect& source, const SDL_FPoint (&p)[4], Color tint);
    // The part of a draw inside the clip and the surface.
    SDL_Rect Visible(const SDL_Rect& at) const;
    // Whether a small region of a software texture is all one pixel value.
    bool OneColour(SDL_Texture* texture, const SDL_Rect& source);
    void Prune();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    CanvasViewport viewport_;
    std::string driver_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::vector<Rect> clips_;
    int clip_[4] = {0, 0, 0, 0};  // x, y, w, h in output pixels, as given to SDL
    SDL_Texture* blank_ = nullptr;
    int framesSincePrune_ = 0;
    // In software every stretched copy would be rescaled on every draw: tiles are drawn at a few
    // sizes, so each size is made once and reused while it is drawn.
    bool software_ = false;
    std::map<ScaledKey, Scaled> scaled_;
    long scaledPixels_ = 0;
    std::map<ScaledKey, int> lastDrawn_;  // the frame each size not (yet) kept was last drawn in
    SDL_Texture* scratch_ = nullptr;
    RowSplitter splitter_;  // the blends done here, two halves at once
    int scratchWidth_ = 0, scratchHeight_ = 0;
    TriangleRaster raster_, rasterLower_;  // triangles filled here, offscreen (a big one's two halves)
    std::vector<SDL_Vertex> geometry_;     // triangles handed to SDL, in a window
    int frame_ = 0;
};

}  // namespace engine::sdl
