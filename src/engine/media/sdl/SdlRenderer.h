#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/CanvasViewport.h"
#include "engine/media/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

// The renderer over SDL: into a window (hardware, else software) or into an offscreen surface
// (software; no display needed). The canvas is letterboxed into the output.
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

    // Re-reads the output size (after the window was resized).
    void UpdateOutputSize();
    const CanvasViewport& viewport() const { return viewport_; }
    // The SDL driver in use ("opengl", "software", ...).
    const std::string& driverName() const { return driver_; }
    int uploadedTextures() const { return static_cast<int>(uploads_.size()); }

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Find(const std::shared_ptr<const Texture>& texture);
    SDL_Texture* Blank();
    void ApplyClip();
    void Prune();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen only
    CanvasViewport viewport_;
    std::string driver_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::vector<Rect> clips_;
    SDL_Texture* blank_ = nullptr;
    int framesSincePrune_ = 0;
};

}  // namespace engine::sdl
