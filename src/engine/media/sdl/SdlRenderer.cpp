#include "engine/media/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/sdl/LinearStretch.h"
#include "engine/media/sdl/ModulatedBlend.h"
#include "engine/media/sdl/TriangleRaster.h"
#include "engine/media/sdl/TurnedSampler.h"

namespace engine::sdl {
namespace {

// Values out of range are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5, which
// lround takes to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Rows [from, to) of RGBA bytes to ARGB8888 words (the software renderer's own format, so its
// blits need no conversion) at `out`; true when every pixel of them is opaque.
bool ToArgb(const Texture& t, int from, int to, Uint8* out, int pitch) {
    // ANDing the alphas together leaves 255 only if each of them is 255; a single 254 clears the
    // lowest bit for good.
    Uint8 alphaAnd = 255;
    for (int y = from; y < to; ++y) {
        // Output rows count from the start of the band, not of the picture, because a locked band
        // begins at its own first row.
        auto* row = reinterpret_cast<Uint32*>(out + static_cast<size_t>(y - from) * pitch);
        const Uint8* p = t.pixels.data() + static_cast<size_t>(y) * t.width * 4;
        for (int x = 0; x < t.width; ++x, p += 4) {
            row[x] = (Uint32{p[3]} << 24) | (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
            alphaAnd &= p[3];
        }
    }
    return alphaAnd == 255;
}

bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

// The pixel a source edge starts in. A sprite's rectangle turned upside down in floats comes
// back a hair under its whole number (1.9999998 for 2): that is the whole number, not one less.
int PixelOf(float v) { return static_cast<int>(std::floor(v + 1e-3f)); }

}  // namespace

// Tries a hardware renderer with vsync, then SDL's software one, and returns null when both fail.
// The surface passed on is null, so the blends that write into surface_ decline and a window is
// drawn by SDL even in software.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    // SDL reads this hint when a texture is created, so it comes before the first one; the scaled
    // copies and the scratch texture set no scale mode of their own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        Log::Warning("No hardware renderer ({}); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error("Cannot create a renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

// The software renderer draws into `s` without owning it, so the surface is handed on together
// with the renderer, and freed here if no renderer could be made. ARGB8888 is the word layout that
// ToArgb writes and the in-place blends work on.
std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Log::Error("Cannot create an offscreen surface of {} x {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error("Cannot create an offscreen renderer: {}", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

// `info` starts zeroed, so a failed query leaves no stray flags. software_ has to be settled
// before the first texture, since it decides the format and access of each upload.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) driver_ = info.name;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || driver_ == "software";
    UpdateOutputSize();
}

// Textures go before the renderer that made them, and the surface goes last because an offscreen
// renderer still draws into it.
SdlRenderer::~SdlRenderer() {
    for (auto& [key, s] : scaled_) SDL_DestroyTexture(s.texture);
    for (auto& [key, u] : uploads_) {
        SDL_DestroyTexture(u.texture);
    }
    if (blank_) SDL_DestroyTexture(blank_);
    if (scratch_) SDL_DestroyTexture(scratch_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Drawing and clipping map canvas points through viewport_, so this has to run again whenever the
// output changes size.
void SdlRenderer::UpdateOutputSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 && surface_) w = surface_->w, h = surface_->h;
    viewport_ = CanvasViewport::Fit(w, h);
}

// One white pixel stands in for a missing picture: multiplied by a tint, it gives the tint. In
// software it is streaming because BlendHere locks it to read it.
SDL_Texture* SdlRenderer::Blank() {
    if (!blank_) {
        blank_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                   software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xFFFFFFFF;
        SDL_UpdateTexture(blank_, nullptr, &white, 4);
        SDL_SetTextureBlendMode(blank_, SDL_BLENDMODE_BLEND);
    }
    return blank_;
}

// Finds or creates the SDL texture for a picture. In software it fills no rows: Convert does that,
// all at once through Find or band by band through PrepareSome. Null means there is nothing to
// draw.
SdlRenderer::Upload* SdlRenderer::Begin(const std::shared_ptr<const Texture>& texture) {
    auto it = uploads_.find(texture.get());
    if (it != uploads_.end()) {
        // The map is keyed by address alone, so the weak owner has to confirm that the entry still
        // belongs to this very picture.
        if (it->second.owner.lock() == texture) return &it->second;
        // A new texture at the address of a freed one.
        DropScaled(it->second.texture);
        // The scaled copies had to go first: their keys hold this SDL texture's address, which a
        // later texture may be given.
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
    const Texture& t = *texture;
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width) * t.height * 4) {
        return nullptr;  // a size without pixels (the header-only decoder): nothing to show
    }
    // Pictures come with their edges bled (asset generator, label rasterizer): a straight copy.
    // In software the texture is streaming so that its own pixels can be written in place (a
    // band of rows at a time, if asked) and read for scaled copies: one copy of the picture
    // instead of a texture and a surface.
    SDL_Texture* tex =
        software_
            ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.width, t.height)
            : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!tex) {
        Log::Error("Cannot upload the texture \"{}\" ({} x {}): {}", t.name, t.width, t.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Upload& u = uploads_[texture.get()];
    // `opaque` starts true and can only turn false as rows are looked at, so it is final once
    // rowsDone reaches the height.
    u = {texture, tex, true, 0};
    if (!software_) {
        SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.width * 4);
        // Alpha is every fourth byte from 3 on (3, 7, 11); the loop ends after the first one that
        // is not 255.
        for (size_t i = 3; i < t.pixels.size() && u.opaque; i += 4) u.opaque = t.pixels[i] == 255;
        u.rowsDone = t.height;
    }
    return &u;
}

// Fills the next band, starting at rowsDone. At least one row is done per call, so a budget
// smaller than one row still reaches the end.
void SdlRenderer::Convert(Upload& u, const Texture& t, int rows) {
    const int from = u.rowsDone, to = std::min(t.height, from + std::max(1, rows));
    if (from >= to) return;
    const SDL_Rect band{0, from, t.width, to - from};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(u.texture, &band, &locked, &pitch) == 0) {
        // ToArgb has to stand first: with u.opaque in front, a picture already known to be
        // translucent would skip the conversion of its remaining rows.
        u.opaque = ToArgb(t, from, to, static_cast<Uint8*>(locked), pitch) && u.opaque;
        SDL_UnlockTexture(u.texture);
    } else {
        SDL_UpdateTexture(u.texture, &band, t.pixels.data() + static_cast<size_t>(from) * t.width * 4, t.width * 4);
        for (size_t i = static_cast<size_t>(from) * t.width * 4 + 3; i < static_cast<size_t>(to) * t.width * 4; i += 4)
            u.opaque = u.opaque && t.pixels[i] == 255;
    }
    u.rowsDone = to;
}

// Gives a texture that is ready to draw: rows that PrepareSome has not reached are converted here
// in one go. No picture means the white pixel, while a null result tells the caller to skip the
// draw.
SDL_Texture* SdlRenderer::Find(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return Blank();
    Upload* u = Begin(texture);
    if (!u) return nullptr;
    if (u->rowsDone < texture->height) Convert(*u, *texture, texture->height);
    return u->texture;
}

// Spreads the cost of a picture over several calls and returns true when nothing is left to do,
// also for a null or unusable one. In software, a 1000 x 1000 picture at 200000 pixels a call is
// created by the first call, gets 200 rows from each later one and is ready on the sixth. With a
// hardware renderer Begin uploads it whole, so the first call returns true.
bool SdlRenderer::PrepareSome(const std::shared_ptr<const Texture>& texture, long pixels) {
    if (!texture) return true;
    const bool fresh = !uploads_.count(texture.get());
    Upload* u = Begin(texture);
    if (!u) return true;
    // Making a large texture costs about as much as a band: a piece of its own.
    if (fresh && u->rowsDone<texture->height&& static_cast<long>(texture->width) * texture->height> pixels)
        return false;
    if (u->rowsDone < texture->height)
        Convert(*u, *texture, static_cast<int>(std::min<long>(texture->height, pixels / texture->width)));
    return u->rowsDone >= texture->height;
}

void SdlRenderer::BeginFrame(Color clear) {
    drawCalls_ = 0;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_FRect canvas{viewport_.offsetX, viewport_.offsetY, viewport_.canvasWidth * viewport_.scale,
                           viewport_.canvasHeight * viewport_.scale};
    // Black bars only where the canvas leaves some: a software frame would pay twice for pixels
    // the canvas fill covers anyway.
    const bool bars = canvas.x > 0 || canvas.y > 0 || canvas.x + canvas.w < static_cast<float>(viewport_.outputWidth) ||
                      canvas.y + canvas.h < static_cast<float>(viewport_.outputHeight);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderFillRectF(renderer_, &canvas);
    // Nothing is drawn into the bars.
    ApplyClip();
}

// Corners run bottom left, bottom right, top right, top left, and output y grows downwards. The
// cases go from narrow and cheap to general: upright, parallelogram sampled in place, rotated
// rectangle, two triangles. The helpers named "Here" return false when they have drawn nothing, so
// the next path can be tried; true ends the draw.
void SdlRenderer::DrawImage(const std::shared_ptr<const Texture>& texture, const Rect& source, const Quad& dest,
                            Color tint) {
    // Tested before Find, so a picture that is fully faded out is not uploaded either.
    if (tint.a <= 0) return;
    SDL_Texture* tex = Find(texture);
    if (!tex) return;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = {viewport_.ToOutputX(dest.corners[i].x), viewport_.ToOutputY(dest.corners[i].y)};
    const SDL_Rect src =
        texture ? SDL_Rect{PixelOf(source.x), PixelOf(source.y), static_cast<int>(std::lround(source.width)),
                           static_cast<int>(std::lround(source.height))}
                : SDL_Rect{0, 0, 1, 1};
    // Tint and blend mode stay on the SDL texture after a draw, and all draws of a picture share
    // that texture, so they are set anew each time.
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    ++drawCalls_;
    const float ex = p[1].x - p[0].x, ey = p[1].y - p[0].y;  // bottom edge
    const float fx = p[3].x - p[0].x, fy = p[3].y - p[0].y;  // left edge, going up
    // Upright and unmirrored: a plain copy, the fast path of every backend.
    if (Near(ey, 0) && Near(fx, 0) && ex > 0 && fy < 0) {
        // Opaque pictures drawn opaque are copied, not blended: the background costs a copy.
        const bool opaque = texture && tint.a >= 1.0f && uploads_[texture.get()].opaque;
        SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Edges, not sizes, are rounded: pieces of one sliced picture that meet on an edge at a
        // fractional scale then share its pixel column, with neither a gap nor an overlap.
        const int x0 = static_cast<int>(std::lround(p[0].x)), x1 = static_cast<int>(std::lround(p[0].x + ex));
        const int y0 = static_cast<int>(std::lround(p[3].y)), y1 = static_cast<int>(std::lround(p[3].y - fy));
        // A piece from 10.4 to 20.6 covers columns 10 to 20 and is 11 wide, and its neighbour
        // starts at 21. Rounding its size of 10.2 to 10 would leave column 20 empty.
        const int w = x1 - x0, h = y1 - y0;
        // Both edges can round to the same pixel, as 10.1 and 10.4 do; there is then nothing to
        // draw.
        if (w <= 0 || h <= 0) return;
        const SDL_Rect at{x0, y0, w, h};
        // A plain colour drawn opaque (a screen's backdrop) is a fill: the stretched white pixel
        // times the colour is the colour.
        if (!texture && tint.a >= 1.0f) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, Byte(tint.r), Byte(tint.g), Byte(tint.b), 255);
            SDL_RenderFillRect(renderer_, &at);
            return;
        }
        // A source without width tells BlendHere to repeat the single pixel at its corner over the
        // whole target.
        if (!texture && BlendHere(tex, {0, 0, 0, 0}, at, tint)) return;
        if (software_ && texture && (w != src.w || h != src.h)) {
            // A patch of one colour cut from a sheet (a dimming panel) stretched is that colour.
            if (!opaque && OneColour(tex, src) && BlendHere(tex, {src.x, src.y, 0, 0}, at, tint)) return;
            // A size that was drawn just before is declined here and goes on to ScaledCopy, which
            // keeps a copy of it.
            if (!opaque && StretchBlendHere(uploads_[texture.get()], src, at, tint)) return;
            if (SDL_Texture* copy = ScaledCopy(uploads_[texture.get()], src, w, h)) {
                const SDL_Rect part{0, 0, w, h};  // the scratch texture is larger
                if (!opaque && BlendHere(copy, part, at, tint)) return;
                // The copy is a texture of its own, so the tint and blend mode set on `tex` do not
                // reach it.
                SDL_SetTextureColorMod(copy, Byte(tint.r), Byte(tint.g), Byte(tint.b));
                SDL_SetTextureAlphaMod(copy, Byte(tint.a));
                SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer_, copy, &part, &at);
                // The next first-seen size overwrites the scratch: this copy must be done by then.
                if (copy == scratch_) SDL_RenderFlush(renderer_);
                return;
            }
        }
        // At its own size the picture needs no stretch, so its pixels are blended directly from
        // the upload.
        if (texture && !opaque && w == src.w && h == src.h && BlendHere(tex, src, at, tint)) return;
        SDL_RenderCopy(renderer_, tex, &src, &at);
        return;
    }
    // An earlier upright draw may have left this texture on plain copying, which would paint its
    // transparent parts too.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Turned, mirrored or sheared, but still a parallelogram: sampled in place.
    const bool parallelogram =
        std::abs(p[1].x - (p[0].x + p[2].x - p[3].x)) < 0.5f && std::abs(p[1].y - (p[0].y + p[2].y - p[3].y)) < 0.5f;
    // The test asks that corner 1 lie where the other three put it (0 + 2 - 3), to half a pixel,
    // because the sampler is given only three corners.
    if (software_ && texture && parallelogram && TurnBlendHere(uploads_[texture.get()], src, p, tint)) return;
    // A rotated or mirrored rectangle: the edges at right angles, to a ten-thousandth.
    if (std::abs(ex * fx + ey * fy) <= 1e-4f * std::hypot(ex, ey) * std::hypot(fx, fy)) {
        const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
        const SDL_FPoint centre{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2};
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        // With y growing downwards a positive angle is clockwise, which is also how SDL turns the
        // picture, about its centre when no pivot is given.
        const double angle = std::atan2(ey, ex) * 180.0 / M_PI;
        // Upright, ex is positive and fy negative, so the product is negative; a mirror turns the
        // sign. Mirrored left to right, ex = -10 and fy = -10 give 100 and an angle of 180
        // degrees, and half a turn plus a vertical flip is that same mirror.
        const bool mirrored = ex * fy - ey * fx > 0;
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }
    // Sheared: two triangles.
    int tw = 1, th = 1;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Texture coordinates run from 0 to 1 starting at the top row, so the two bottom corners take
    // v1.
    const float u0 = src.x / float(tw), u1 = (src.x + src.w) / float(tw);
    const float v0 = src.y / float(th), v1 = (src.y + src.h) / float(th);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {
        {p[0], white, {u0, v1}}, {p[1], white, {u1, v1}}, {p[2], white, {u1, v0}}, {p[3], white, {u0, v0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
}

void SdlRenderer::DrawTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* tex = texture ? Find(texture) : nullptr;
    if (texture && !tex) return;
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Log::Error("Triangle index {} outside {} vertices; mesh skipped", i, vertices.size());
            return;
        }
    }
    ++drawCalls_;
    const std::size_t count = indices.size() / 3 * 3;
    // Offscreen, the triangles are filled here: SDL's software geometry was most of a World frame.
    if (surface_ && (!tex || software_)) {
        void* pixels = nullptr;
        int pitch = 0;
        TriangleRaster::Source source;
        if (tex) {
            int tw = 0, th = 0;
            if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 ||
                SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0)
                return;
            source = {static_cast<const std::uint32_t*>(pixels), pitch / 4, tw, th};
        }
        SDL_RenderFlush(renderer_);
        const SDL_Rect v = Visible({clip_[0], clip_[1], clip_[2], clip_[3]});
        const TriangleRaster::Target target{
            static_cast<std::uint32_t*>(surface_->pixels), surface_->pitch / 4, v.x, v.y, v.x + v.w, v.y + v.h};
        auto point = [&](int i) {
            const Vertex& s = vertices[static_cast<std::size_t>(i)];
            return TriangleRaster::Point{viewport_.ToOutputX(s.position.x),
                                         viewport_.ToOutputY(s.position.y),
                                         s.uv.x,
                                         s.uv.y,
                                         Byte(s.color.r),
                                         Byte(s.color.g),
                                         Byte(s.color.b),
                                         Byte(s.color.a)};
        };
        if (v.w > 0 && v.h > 0)
            for (std::size_t k = 0; k < count; k += 3) {
                const TriangleRaster::Point a = point(indices[k]), b = point(indices[k + 1]), c = point(indices[k + 2]);
                const int top = std::max(target.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
                const int bottom = std::min(target.y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
                const float width = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
                if (top >= bottom) continue;
                // Most are small: filled here, with no job to hand over (a std::function each).
                if (static_cast<long>(width) * (bottom - top) < RowSplitter::kMinPixels) {
                    raster_.Fill(target, source, a, b, c);
                    continue;
                }
                // A big one (the floor, a backdrop) in two halves at once, each with its own rows.
                splitter_.Run(top, bottom, static_cast<long>(width), [&](int from, int to) {
                    TriangleRaster::Target part = target;
                    part.y0 = from, part.y1 = to;
                    (from == top ? raster_ : rasterLower_).Fill(part, source, a, b, c);
                });
            }
        if (tex) SDL_UnlockTexture(tex);
        return;
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    // Kept between calls: a World frame draws thousands of triangles.
    geometry_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& s = vertices[i];
        geometry_[i] = {{viewport_.ToOutputX(s.position.x), viewport_.ToOutputY(s.position.y)},
                        {Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)},
                        {s.uv.x, s.uv.y}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, geometry_.data(), static_cast<int>(geometry_.size()), indices.data(),
                       static_cast<int>(count));
}

// A nested clip can only narrow the one around it: 50 to 150 inside 0 to 100 becomes 50 to 100.
// Clips that do not meet give a size of zero, which is still pushed so that each PopClip matches
// its PushClip.
void SdlRenderer::PushClip(const Rect& r) {
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        const float x0 = std::max(c.xMin(), r.xMin()), y0 = std::max(c.yMin(), r.yMin());
        const float x1 = std::min(c.xMax(), r.xMax()), y1 = std::min(c.yMax(), r.yMax());
        clips_.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    } else {
        clips_.push_back(r);
    }
    ApplyClip();
}

// On an empty stack this only sets the canvas clip again.
void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    Rect r = clips_.empty() ? Rect{0, 0, float(viewport_.canvasWidth), float(viewport_.canvasHeight)} : clips_.back();
    const int x0 = static_cast<int>(std::floor(viewport_.ToOutputX(r.xMin())));
    const int x1 = static_cast<int>(std::ceil(viewport_.ToOutputX(r.xMax())));
    const int y0 = static_cast<int>(std::floor(viewport_.ToOutputY(r.yMax())));
    const int y1 = static_cast<int>(std::ceil(viewport_.ToOutputY(r.yMin())));
    const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &clip);
    clip_[0] = clip.x, clip_[1] = clip.y, clip_[2] = clip.w, clip_[3] = clip.h;
}

// Cuts a target rectangle to the clip and the surface, with size zero if nothing is left. It reads
// surface_, so callers check that first.
SDL_Rect SdlRenderer::Visible(const SDL_Rect& at) const {
    const int x0 = std::max({at.x, clip_[0], 0}), y0 = std::max({at.y, clip_[1], 0});
    const int x1 = std::min({at.x + at.w, clip_[0] + clip_[2], surface_->w});
    const int y1 = std::min({at.y + at.h, clip_[1] + clip_[3], surface_->h});
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SdlRenderer::StretchBlendHere(const Upload& upload, const SDL_Rect& source, const SDL_Rect& at, Color tint) {
    const ModulatedBlend blend{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    if (!surface_) return false;
    // Only a passing size: one that stays gets a kept copy (the same pixels).
    const ScaledKey key = KeyOf(upload, source, at.w, at.h);
    if (scaled_.count(key) || DrawnJustBefore(key)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(upload.texture, nullptr, &pixels, &pitch) != 0) return false;
    if (const SDL_Rect v = Visible(at); v.w > 0 && v.h > 0) {
        SDL_RenderFlush(renderer_);
        const auto* region = static_cast<const Uint32*>(pixels) + source.y * (pitch / 4) + source.x;
        auto* out = static_cast<Uint32*>(surface_->pixels) + v.x;
        splitter_.Run(v.y, v.y + v.h, v.w, [&](int from, int to) {
            LinearStretch stretch(region, pitch / 4, source.w, source.h, at.w, at.h);
            std::vector<Uint32> row(static_cast<size_t>(v.w));
            for (int y = from; y < to; ++y) {
                stretch.Row(y - at.y, v.x - at.x, v.x + v.w - at.x, row.data());
                blend.Blend(row.data(), 0, 1, out + y * (surface_->pitch / 4), 0, v.w, 1);
            }
        });
    }
    SDL_UnlockTexture(upload.texture);
    return true;
}

// Samples a parallelogram line by line into the surface. Unlike the other two blends it does not
// ask for a modulating tint.
bool SdlRenderer::TurnBlendHere(const Upload& upload, const SDL_Rect& source, const SDL_FPoint (&p)[4], Color tint) {
    if (!surface_) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(upload.texture, nullptr, &pixels, &pitch) != 0) return false;
    const auto* region = static_cast<const Uint32*>(pixels) + source.y * (pitch / 4) + source.x;
    // The source's top left, top right and bottom left are the quad's corners 3, 2 and 0.
    const TurnedSampler turned(region, pitch / 4, source.w, source.h, {p[3].x, p[3].y}, {p[2].x, p[2].y},
                               {p[0].x, p[0].y});
    // The box around the four corners, widened to whole pixels, limits which lines and columns are
    // sampled at all.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const SDL_FPoint& c : p)
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
    if (const SDL_Rect v = Visible(box); turned.valid() && v.w > 0 && v.h > 0) {
        SDL_RenderFlush(renderer_);
        const ModulatedBlend blend{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        auto* out = static_cast<Uint32*>(surface_->pixels);
        splitter_.Run(v.y, v.y + v.h, v.w, [&](int from, int to) {
            std::vector<Uint32> row(static_cast<size_t>(v.w));
            for (int y = from; y < to; ++y) {
                int first = 0, last = 0;
                turned.Row(y, v.x, v.x + v.w, row.data(), &first, &last);
                // The row buffer begins at column v.x but a surface line begins at column 0, so
                // `first` is shifted for the one and used as it is for the other.
                if (first < last)
                    blend.Blend(row.data() + (first - v.x), 0, 1, out + y * (surface_->pitch / 4) + first, 0,
                                last - first, 1);
            }
        });
    }
    SDL_UnlockTexture(upload.texture);
    return true;
}

bool SdlRenderer::BlendHere(SDL_Texture* from, const SDL_Rect& source, const SDL_Rect& at, Color tint) {
    const ModulatedBlend blend{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    if (!surface_) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(from, nullptr, &pixels, &pitch) != 0) return false;
    // The part of the draw inside the clip and the surface.
    const SDL_Rect v = Visible(at);
    const int x0 = v.x, y0 = v.y, x1 = v.x + v.w, y1 = v.y + v.h;
    if (x1 > x0 && y1 > y0) {
        SDL_RenderFlush(renderer_);
        const auto* base = static_cast<const Uint32*>(pixels);
        const bool plain = source.w == 0;  // the pixel at the source's corner, stretched
        const Uint32* first = plain ? base + source.y * (pitch / 4) + source.x
                                    : base + (source.y + y0 - at.y) * (pitch / 4) + source.x + (x0 - at.x);
        auto* out = static_cast<Uint32*>(surface_->pixels) + y0 * (surface_->pitch / 4) + x0;
        const int sourcePitch = plain ? 0 : pitch / 4, outPitch = surface_->pitch / 4;
        splitter_.Run(0, y1 - y0, x1 - x0, [&](int top, int bottom) {
            blend.Blend(first + top * sourcePitch, sourcePitch, plain ? 0 : 1, out + top * outPitch, outPitch, x1 - x0,
                        bottom - top);
        });
    }
    SDL_UnlockTexture(from);
    return true;
}

// Tells whether a patch holds a single colour, so that stretching it can be skipped. The limit of
// 4096 pixels bounds the scan, which is repeated on each such draw.
bool SdlRenderer::OneColour(SDL_Texture* texture, const SDL_Rect& source) {
    if (source.w <= 0 || source.h <= 0 || source.w * source.h > 64 * 64) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, &source, &pixels, &pitch) != 0) return false;
    const auto* row = static_cast<const Uint32*>(pixels);
    const Uint32 first = row[0];
    bool same = true;
    for (int y = 0; y < source.h && same; ++y, row += pitch / 4)
        same = std::all_of(row, row + source.w, [first](Uint32 p) { return p == first; });
    SDL_UnlockTexture(texture);
    return same;
}

void SdlRenderer::EndFrame() {
    SDL_RenderPresent(renderer_);
    // Advanced only after presenting, so everything drawn in one frame carries the same number.
    ++frame_;
    // Scaled copies of a tween's passing sizes go quickly; the rest once a second.
    if (++framesSincePrune_ >= 60 || scaled_.size() > 1024) Prune();
}

// The texture comes first in the key, and DropScaled relies on that to find the copies of one
// upload. The source rectangle is part of it too, as pieces of one sheet may be drawn at equal
// sizes.
SdlRenderer::ScaledKey SdlRenderer::KeyOf(const Upload& upload, const SDL_Rect& source, int width, int height) {
    return {upload.texture, source.x, source.y, source.w, source.h, width, height};
}

// Returns the region stretched to the given size, either as a kept copy or in the scratch texture,
// which lasts only until its next use. On null the caller lets SDL do the stretching.
SDL_Texture* SdlRenderer::ScaledCopy(const Upload& upload, const SDL_Rect& source, int width, int height) {
    const ScaledKey key = KeyOf(upload, source, width, height);
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // A size not drawn this frame or the last is most often a tween's passing size, not drawn
    // again: making, filling and dropping a texture for it cost more than the stretch itself.
    if (!DrawnJustBefore(key)) {
        if (SDL_Texture* scratch = Scratch(width, height);
            scratch && StretchInto(upload, source, scratch, width, height))
            return scratch;
    }
    // Room is made before the copy exists, so the kept copies stay within the pixel budget.
    if (!MakeRoom(static_cast<long>(width) * height)) return nullptr;
    // Streaming, so that a blend done here can read it.
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (copy && !StretchInto(upload, source, copy, width, height)) {
        SDL_DestroyTexture(copy);
        copy = nullptr;
    }
    if (copy) {
        scaled_[key] = {copy, frame_, static_cast<long>(width) * height};
        scaledPixels_ += static_cast<long>(width) * height;
    }
    return copy;
}

// Gives a texture at least this large, reusing the last one if it fits. Asked for 130 x 40 it
// makes 256 x 128; asked next for 100 x 200, 256 x 256, since neither side shrinks.
SDL_Texture* SdlRenderer::Scratch(int width, int height) {
    if (scratch_ && width <= scratchWidth_ && height <= scratchHeight_) return scratch_;
    // Grown in steps, so that a growing picture does not make a new one every frame.
    const int w = std::max(scratchWidth_, (width + 127) / 128 * 128),
              h = std::max(scratchHeight_, (height + 127) / 128 * 128);
    if (static_cast<long>(w) * h > kScaledPixelBudget) return nullptr;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    // After a failure the sizes go back to zero, so the next call starts afresh from the size it
    // needs.
    scratchWidth_ = scratch_ ? w : 0, scratchHeight_ = scratch_ ? h : 0;
    return scratch_;
}

// Wraps the locked pixels of both textures in surfaces, so SDL's linear stretch goes from one to
// the other without a copy in between. False means that `into` holds no usable picture.
bool SdlRenderer::StretchInto(const Upload& upload, const SDL_Rect& source, SDL_Texture* into, int width, int height) {
    int tw = 0, th = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(upload.texture, nullptr, nullptr, &tw, &th) != 0 ||
        SDL_LockTexture(upload.texture, nullptr, &pixels, &pitch) != 0)
        return false;
    // The software texture's own pixels, read in place, into the top left of `into`.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect part{0, 0, width, height};
    void* intoPixels = nullptr;
    int intoPitch = 0;
    SDL_Surface* out =
        from && SDL_LockTexture(into, &part, &intoPixels, &intoPitch) == 0
            ? SDL_CreateRGBSurfaceWithFormatFrom(intoPixels, width, height, 32, intoPitch, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
    SDL_Rect rect = source;
    const bool made = out && SDL_SoftStretchLinear(from, &rect, out, nullptr) == 0;
    // The surfaces only borrow the locked memory, so they are freed before the textures are
    // unlocked. A null intoPixels means `into` was not locked.
    if (out) SDL_FreeSurface(out);
    if (intoPixels) SDL_UnlockTexture(into);
    if (from) SDL_FreeSurface(from);
    SDL_UnlockTexture(upload.texture);
    return made;
}

// Erasing goes through here so that scaledPixels_ keeps matching the map. Returns the next entry,
// which lets loops erase as they go.
std::map<SdlRenderer::ScaledKey, SdlRenderer::Scaled>::iterator SdlRenderer::EraseScaled(
    std::map<ScaledKey, Scaled>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    scaledPixels_ -= it->second.pixels;
    return scaled_.erase(it);
}

// Drops the copies drawn longest ago until the new one fits. A size beyond the whole budget is
// refused at once, as it would empty the map and still not fit.
bool SdlRenderer::MakeRoom(long pixels) {
    if (pixels > kScaledPixelBudget) return false;
    while (scaledPixels_ + pixels > kScaledPixelBudget) {
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
            if (it->second.lastFrame < frame_ &&
                (oldest == scaled_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        }
        if (oldest == scaled_.end()) return false;  // all drawn this frame: this one goes unshared
        EraseScaled(oldest);
    }
    return true;
}

// Has to run before an upload's SDL texture is destroyed, while its address still names only that
// texture.
void SdlRenderer::DropScaled(SDL_Texture* of) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (std::get<0>(it->first) == of) {
            it = EraseScaled(it);
        } else {
            ++it;
        }
    }
}

// True if this size was already asked for in this frame or the last, and notes the current frame
// either way. Seen in frame 10, a size counts in frame 11 but not in frame 12.
bool SdlRenderer::DrawnJustBefore(const ScaledKey& key) {
    const auto [it, fresh] = lastDrawn_.try_emplace(key, frame_);
    const bool again = !fresh && frame_ - it->second <= 1;
    it->second = frame_;
    return again;
}

void SdlRenderer::Prune() {
    framesSincePrune_ = 0;
    // An opening window's sizes come back as it closes, a few frames later: passing sizes still.
    std::erase_if(lastDrawn_, [this](const auto& seen) { return frame_ - seen.second > 1; });
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // EndFrame has already advanced frame_, so a copy drawn in the frame just shown differs by
        // 1 and stays; it goes once the difference reaches 3.
        if (frame_ - it->second.lastFrame > 2) {
            it = EraseScaled(it);
        } else {
            ++it;
        }
    }
    // Uploads do not keep their pictures alive; one whose picture is gone is released here
    // together with its scaled copies.
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            DropScaled(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads back the whole output, bars included, as RGBA. On failure the result keeps its size but
// has no pixels, which SavePng refuses to write.
Texture SdlRenderer::ReadPixels() {
    Texture out;
    out.name = "frame";
    out.width = viewport_.outputWidth;
    out.height = viewport_.outputHeight;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0) {
        Log::Error("Cannot read the frame's pixels: {}", SDL_GetError());
        out.pixels.clear();
    }
    // The frame is opaque; what blending left in the output's alpha channel means nothing.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    // Puts back the clip lifted above, so drawing can go on in the same frame.
    ApplyClip();
    return out;
}

}  // namespace engine::sdl
