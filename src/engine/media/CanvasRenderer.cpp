/*
 * Draws a frame: the world's cameras first, then the root canvases from the bottom one up, each
 * graphic after its shadows and under the clip its masks leave. Meshes, particles and raw images
 * are split into textured quads where possible, while text is drawn from rasterized pictures.
 * Three caches carry the state: masks_ lives for one canvas pass, labels_ holds the picture of
 * each label drawn lately, and kept_ holds pictures that labels gave up, within a byte budget.
 * clip_ mirrors the clip now pushed on the renderer, which both SetClip and the visibility test
 * for labels rely on.
 */
#include "engine/media/CanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/ParticleRenderer.h"
#include "engine/media/Renderer.h"
#include "engine/media/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldRenderer.h"

namespace engine {
namespace {

Vector2 ToWorld(const Matrix4x4& m, Vector2 p) {
    const Vector3 w = m.MultiplyPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

}  // namespace

// Finds the masks on an object and links to its nearest masked ancestor, going up the parents once
// and remembering every step. The returned pointer and the links point into masks_, so they hold
// only until DrawCanvas clears it.
const CanvasRenderer::Masks* CanvasRenderer::MasksAt(const Transform* t) {
    if (!t) return nullptr;
    if (auto it = masks_.find(t); it != masks_.end()) return &it->second;
    Masks here;
    t->gameObject().ForEachComponent<RectMask2D>([&here](const RectMask2D& m) {
        if (!m.isActiveAndEnabled() || !m.rectTransform()) return;
        const auto corners = m.rectTransform()->GetWorldCorners();
        // The clip is an upright box, so a turned mask clips by the bounds of its four corners.
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector3& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        here.boxes.push_back({x0, y0, x1, y1});
    });
    const Masks* parent = MasksAt(t->parent());
    // An ancestor without masks is stepped over by taking its own link, so a walk along next meets
    // only entries that have boxes.
    here.next = parent && parent->boxes.empty() ? parent->next : parent;
    return &masks_.emplace(t, std::move(here)).first->second;
}

// Intersects the boxes of all masks from the graphic's own object up to the root; nothing means
// unclipped.
std::optional<Rect> CanvasRenderer::MaskClip(const Graphic& g) {
    std::optional<Rect> clip;
    const Masks* at = MasksAt(&g.transform());
    for (const Masks* m = at && at->boxes.empty() ? at->next : at; m; m = m->next) {
        for (auto [x0, y0, x1, y1] : m->boxes) {
            if (clip) {
                x0 = std::max(x0, clip->xMin()), y0 = std::max(y0, clip->yMin());
                x1 = std::min(x1, clip->xMax()), y1 = std::min(y1, clip->yMax());
            }
            // Masks that do not meet must give an empty rectangle, not nothing, which would lift
            // the clip. With x 0..100 so far and a box of 150..200, x0 is 150 and x1 is 100, so
            // the width becomes 0.
            clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return clip;
}

namespace {

// A quad (corners q, two triangles a b c, a c d) over an upright uv box, drawn as an image: the
// fast path of every backend. False when the corners do not make one.
bool DrawQuad(Renderer& renderer, const std::shared_ptr<const Texture>& texture, const std::vector<UIVertex>& v,
              const std::uint32_t (&q)[4], const Matrix4x4& m, Color color) {
    // The indices come from the mesh as they are, so they are checked before any vertex is read.
    if (!std::all_of(q, q + 4, [&](std::uint32_t k) { return k < v.size(); })) return false;
    float u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
    for (std::uint32_t k : q) {
        u0 = std::min(u0, v[k].uv.x), u1 = std::max(u1, v[k].uv.x);
        v0 = std::min(v0, v[k].uv.y), v1 = std::max(v1, v[k].uv.y);
    }
    // A uv box without area, as when all four vertices share one uv, cannot be an image source;
    // the caller may still draw it as triangles.
    if (!(u1 > u0 && v1 > v0)) return false;
    // The corners of the source box, in the order a quad takes them.
    const Vector2 want[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Quad dest;
    // Corners are matched by uv, not by their order in the mesh, so a mirrored quad still gets the
    // right part of the picture at each corner. A uv box that is turned or skewed leaves a corner
    // unmatched and is refused.
    for (int c = 0; c < 4; ++c) {
        const auto* k = std::find_if(q, q + 4, [&](std::uint32_t i) {
            return std::abs(v[i].uv.x - want[c].x) < 1e-6f && std::abs(v[i].uv.y - want[c].y) < 1e-6f;
        });
        if (k == q + 4) return false;
        dest.corners[c] = ToWorld(m, v[*k].position);
    }
    // Without a texture the source is measured as if it were 1 by 1.
    const float tw = texture ? static_cast<float>(texture->width) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height) : 1.0f;
    renderer.DrawImage(texture, {u0 * tw, v0 * th, (u1 - u0) * tw, (v1 - v0) * th}, dest, color);
    return true;
}

// Quads as images where the mesh is made of them; the rest as triangles.
void DrawMesh(Renderer& renderer, const std::shared_ptr<const Texture>& texture, const UIMesh& mesh, const Matrix4x4& m,
              Color color) {
    const auto& v = mesh.vertices;
    const auto& ix = mesh.indices;
    std::vector<Vertex> loose;
    std::vector<int> looseIndex;
    // Pieces turned one by one meet on edges that each copy rounds its own way, and the background
    // shows through between them: a turned mesh of several pieces goes as one set of triangles.
    const bool turned = std::abs(m.m[0][1]) > 1e-6f || std::abs(m.m[1][0]) > 1e-6f;
    // One quad takes six indices, so more than six means several pieces.
    const bool pieces = ix.size() > 6;
    size_t i = 0;
    while (i + 2 < ix.size()) {
        // Looks for two triangles that share their first vertex and a diagonal. Indices 0 1 2 0 2
        // 3 match, since the fourth equals the first and the fifth equals the third, and give the
        // corners 0 1 2 3. If DrawQuad refuses them, only the first triangle is taken below and
        // the search goes on three indices further.
        if (!(turned && pieces) && i + 5 < ix.size() && ix[i + 3] == ix[i] && ix[i + 4] == ix[i + 2]) {
            const std::uint32_t q[4] = {ix[i], ix[i + 1], ix[i + 2], ix[i + 5]};
            if (DrawQuad(renderer, texture, v, q, m, color)) {
                i += 6;
                continue;
            }
        }
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t at = ix[i + k];
            if (at >= v.size()) break;
            loose.push_back({ToWorld(m, v[at].position), v[at].uv, color});
            looseIndex.push_back(static_cast<int>(loose.size()) - 1);
        }
        i += 3;
    }
    // The loose triangles go out in one call after the mesh's quads, so they lie over them.
    if (!looseIndex.empty()) renderer.DrawTriangles(texture, loose, looseIndex);
}

// Each particle in its own colour (a shadow keeps only their fading).
void DrawParticles(Renderer& renderer, const ParticleRenderer& ps, const Matrix4x4& m, Color color, bool shadow) {
    const UIMesh mesh = ps.BuildMesh();
    const std::shared_ptr<const Texture> texture = ps.sprite ? ps.sprite->texture : nullptr;
    const auto& particles = ps.particles();
    // The mesh holds four vertices per particle in the order of particles(), so particle 2 owns
    // vertices 8 to 11; the bound stops at a mesh that is shorter than the list.
    for (size_t i = 0; i < particles.size() && 4 * i + 3 < mesh.vertices.size(); ++i) {
        const Color own = ps.ColorOf(particles[i]);
        // A shadow of alpha 0.5 under a particle of alpha 0.4 is drawn at 0.2 in the shadow's own
        // colour.
        const Color c = shadow ? color.WithAlpha(color.a * own.a) : color * own;
        if (c.a <= 0) continue;
        const auto b = static_cast<std::uint32_t>(4 * i);
        const std::uint32_t q[4] = {b, b + 1, b + 2, b + 3};
        DrawQuad(renderer, texture, mesh.vertices, q, m, c);
    }
}

// A texture through a uv rectangle that may run past its edges: one piece per repeat.
void DrawRawImage(Renderer& renderer, const RawImage& raw, const Matrix4x4& m, Color color) {
    const RectTransform* r = raw.rectTransform();
    const auto& texture = raw.texture();
    const Rect uv = raw.uvRect();
    if (!r || uv.width <= 0 || uv.height <= 0) return;
    const Rect rect = r->rect();
    const float tw = texture ? static_cast<float>(texture->width) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height) : 1.0f;
    const float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Bounds the number of DrawImage calls by counting the whole repeats touched: u from 0.5 to
    // 2.5 touches three columns.
    if ((std::ceil(u1) - std::floor(u0)) * (std::ceil(v1) - std::floor(v0)) > 256) return;  // a pattern of dust
    // Each whole step of uv is one copy of the texture, cut to the uv rectangle. For u from 0.5 to
    // 2.5 the pieces are 0.5..1, 1..2 and 2..2.5, taking a quarter, a half and a quarter of the
    // width.
    for (float iu = std::floor(u0); iu < u1; ++iu) {
        const float a0 = std::max(u0, iu), a1 = std::min(u1, iu + 1);
        if (a1 <= a0) continue;
        for (float iv = std::floor(v0); iv < v1; ++iv) {
            const float b0 = std::max(v0, iv), b1 = std::min(v1, iv + 1);
            if (b1 <= b0) continue;
            // The piece takes the same share of the rectangle as it has of the uv rectangle. For
            // its source, v 0..0.25 of a texture 100 pixels high reads the rows from 75 to 100.
            const Rect local{rect.x + (a0 - u0) / uv.width * rect.width, rect.y + (b0 - v0) / uv.height * rect.height,
                             (a1 - a0) / uv.width * rect.width, (b1 - b0) / uv.height * rect.height};
            // uv counts rows from the bottom; texture pixels from the top.
            const Rect source{(a0 - iu) * tw, (1 - (b1 - iv)) * th, (a1 - a0) * tw, (b1 - b0) * th};
            Quad dest;
            const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                        {local.xMax(), local.yMin()},
                                        {local.xMax(), local.yMax()},
                                        {local.xMin(), local.yMax()}};
            for (int c = 0; c < 4; ++c) dest.corners[c] = ToWorld(m, corners[c]);
            renderer.DrawImage(texture, source, dest, color);
        }
    }
}

// Everything a label's picture is made from.
std::string LabelKey(const Text& text, Vector2 size, const TextRasterizer* rasterizer) {
    const Font* font = text.font().get();
    // The separator keeps neighbouring fields from running together, and the text comes last
    // because it may hold any character. The draw colour is left out, since DrawText hands it to
    // DrawImage.
    return fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}",
                       static_cast<const void*>(rasterizer), font ? font->file.string() : std::string(),
                       text.fontSize(), static_cast<int>(text.fontStyle()), text.lineSpacing(),
                       static_cast<int>(text.alignment()), static_cast<int>(text.horizontalOverflow()),
                       static_cast<int>(text.verticalOverflow()), text.supportRichText(), size.x, size.y, text.text());
}

}  // namespace

void CanvasRenderer::DrawFrame(Renderer& renderer, Color clear) {
    ++frame_;
    // Drawing changes no group: each object's group alpha is found once for the frame.
    struct AlphasKept {
        AlphasKept() { CanvasGroup::KeepAlphas(true); }
        ~AlphasKept() { CanvasGroup::KeepAlphas(false); }
    } alphasKept;
    renderer.BeginFrame(clear);
    // The world under the UI.
    WorldRenderer::Shared().DrawCameras(renderer);
    auto roots = Canvas::RootCanvasesTopFirst();
    // The topmost canvas has to be drawn last to cover the others.
    std::reverse(roots.begin(), roots.end());
    for (const Canvas* c : roots) DrawCanvas(renderer, *c);
    // Takes off the last graphic's clip, so that pushes and pops balance and the next frame starts
    // with clip_ empty.
    SetClip(renderer, std::nullopt);
    // Labels gone from the screen for a while give their pictures back.
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second.lastFrame <= 120) {
            ++it;
            continue;
        }
        // Keep moves the picture and its key out of the label, so it has to run before the erase.
        Keep(it->second);
        it = labels_.erase(it);
    }
}

void CanvasRenderer::DrawCanvas(Renderer& renderer, const Canvas& canvas) {
    masks_.clear();  // masks move and turn on and off between frames
    for (const Graphic* g : canvas.GraphicsInDrawOrder()) {
        try {
            SetClip(renderer, MaskClip(*g));
            DrawGraphic(renderer, *g);
        } catch (const std::exception& e) {
            // One broken picture must not blank the frame.
            Log::Error("Drawing \"{}\" failed: {}", g->name(), e.what());
        }
    }
}

// Keeps at most one clip on the renderer: MaskClip has already intersected the nested masks, so
// the old clip is popped before the new one is pushed. Neighbours under the same masks cause no
// calls at all.
void CanvasRenderer::SetClip(Renderer& renderer, const std::optional<Rect>& clip) {
    if (clip == clip_) return;
    if (clip_) renderer.PopClip();
    if (clip) renderer.PushClip(*clip);
    clip_ = clip;
}

void CanvasRenderer::DrawGraphic(Renderer& renderer, const Graphic& g) {
    const Color color = g.drawColor();
    // An invisible graphic casts no shadow either, even one that does not use the graphic's alpha.
    if (color.a <= 0) return;
    const Matrix4x4 m = g.transform().localToWorldMatrix();
    // Shadows first, under the graphic, moved in its local units.
    g.gameObject().ForEachComponent<Shadow>([&](const Shadow& shadow) {
        if (!shadow.enabled()) return;
        Color c = shadow.effectColor();
        if (shadow.useGraphicAlpha()) c.a *= color.a;
        const Vector2 d = shadow.effectDistance();
        // The shift is applied before m, so it turns and scales with the graphic: a distance of
        // (2, -2) under a scale of 3 moves the shadow by (6, -6).
        if (c.a > 0) DrawAs(renderer, g, m * Matrix4x4::TRS({d.x, d.y, 0}, Quaternion::identity(), {1, 1, 1}), c, true);
    });
    DrawAs(renderer, g, m, color, false);
}

// Picks the way to draw by component type; whatever is not text, particles or a raw image goes
// through its mesh, with a texture only for an Image that has a sprite. The shadow flag matters to
// particles alone, since for the rest the colour and matrix passed in already make the shadow.
void CanvasRenderer::DrawAs(Renderer& renderer, const Graphic& g, const Matrix4x4& m, Color color, bool shadow) {
    if (const auto* text = ComponentCast<Text>(&g)) {
        DrawText(renderer, *text, m, color);
        return;
    }
    if (const auto* particles = ComponentCast<ParticleRenderer>(&g)) {
        DrawParticles(renderer, *particles, m, color, shadow);
        return;
    }
    if (const auto* raw = ComponentCast<RawImage>(&g)) {
        DrawRawImage(renderer, *raw, m, color);
        return;
    }
    const UIMesh mesh = g.BuildMesh();
    if (mesh.indices.empty()) return;
    std::shared_ptr<const Texture> texture;
    if (const auto* image = ComponentCast<Image>(&g); image && image->sprite()) texture = image->sprite()->texture;
    DrawMesh(renderer, texture, mesh, m, color);
}

// Gives the label's picture from the cheapest source: the one it holds if version and size still
// match, then one in kept_ with the same key, and last a new rasterization. The result is null for
// empty text or without a rasterizer. The reference is to the label's own entry, so use it before
// the label changes or is dropped.
const std::shared_ptr<const Texture>& CanvasRenderer::LabelPicture(const Text& text) {
    const RectTransform* r = text.rectTransform();
    const Vector2 size = r ? r->size() : Vector2{};
    Label& label = labels_[text.id()];
    label.lastFrame = frame_;
    if (label.picture && label.version == text.version() && label.width == size.x && label.height == size.y) {
        return label.picture;
    }
    // Must come before the fields below are overwritten, because Keep files the old picture under
    // the old key and judges it by the old firstFrame.
    Keep(label);
    label.version = text.version();
    label.width = size.x, label.height = size.y;
    label.firstFrame = frame_;
    const TextRasterizer* rasterizer = TextRasterizer::Current();
    if (!rasterizer || text.text().empty()) return label.picture;
    label.key = LabelKey(text, size, rasterizer);
    if (auto it = kept_.find(label.key); it != kept_.end()) {
        // The picture moves from the store to the label, so its bytes leave the budget. A second
        // label with the same content finds nothing there and rasterizes its own.
        label.picture = std::move(it->second.picture);
        keptBytes_ -= label.picture->pixels.size();
        kept_.erase(it);
        return label.picture;
    }
    TextStyle style;
    style.font = text.font().get();
    style.fontSize = text.fontSize();
    // Only the column of the alignment matters to the rasterizer's style; DrawText places the
    // picture by both row and column.
    style.align = static_cast<TextStyle::Align>(static_cast<int>(text.alignment()) % 3);
    label.picture = rasterizer->Rasterize(text.Runs(), text.layout(), style);
    ++labelsRasterized_;
    return label.picture;
}

// Takes the label's picture away and stores it for reuse if it was in use long enough. Text that
// changes every few frames would otherwise push out pictures that are likely to come back.
void CanvasRenderer::Keep(Label& label) {
    std::shared_ptr<const Texture> picture = std::move(label.picture);  // leaves the label without one
    if (!picture || label.lastFrame - label.firstFrame < kSteadyFrames || picture->pixels.size() > kKeptBytes) return;
    auto [it, added] = kept_.try_emplace(std::move(label.key));
    // An equal key replaces the stored picture, so the old one's bytes are taken off before the
    // new one's are added.
    if (!added) keptBytes_ -= it->second.picture->pixels.size();
    keptBytes_ += picture->pixels.size();
    it->second = {std::move(picture), ++keptAge_};
    // Evicts the picture stored longest ago first. The one just added has the highest age and fits
    // the budget alone, as checked above, so the loop ends before reaching it.
    while (keptBytes_ > kKeptBytes) {
        auto oldest = std::min_element(kept_.begin(), kept_.end(),
                                       [](const auto& a, const auto& b) { return a.second.age < b.second.age; });
        keptBytes_ -= oldest->second.picture->pixels.size();
        kept_.erase(oldest);
    }
}

// Makes the same test as the early return in LabelPicture, but without creating an entry or
// marking the label as used; the two have to stay in step.
bool CanvasRenderer::HasPicture(const Text& text) const {
    const auto it = labels_.find(text.id());
    if (it == labels_.end() || !it->second.picture) return false;
    const RectTransform* r = text.rectTransform();
    const Vector2 size = r ? r->size() : Vector2{};
    const Label& label = it->second;
    return label.version == text.version() && label.width == size.x && label.height == size.y;
}

// Tests the bounds of the transformed rectangle against the canvas cut by clip_, so the graphic's
// clip must already be set. Bounds can only be too large: a turned label just off a corner may
// still count as in sight, and is then merely drawn for nothing.
bool CanvasRenderer::InSight(const Renderer& renderer, const Matrix4x4& m, const Rect& local) const {
    const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                {local.xMax(), local.yMin()},
                                {local.xMax(), local.yMax()},
                                {local.xMin(), local.yMax()}};
    const PixelSize canvas = renderer.CanvasSize();
    float x0 = 0, y0 = 0, x1 = static_cast<float>(canvas.width), y1 = static_cast<float>(canvas.height);
    if (clip_) {
        x0 = std::max(x0, clip_->xMin()), y0 = std::max(y0, clip_->yMin());
        x1 = std::min(x1, clip_->xMax()), y1 = std::min(y1, clip_->yMax());
    }
    float bx0 = INFINITY, by0 = INFINITY, bx1 = -INFINITY, by1 = -INFINITY;
    for (const Vector2& c : corners) {
        const Vector2 w = ToWorld(m, c);
        bx0 = std::min(bx0, w.x), by0 = std::min(by0, w.y), bx1 = std::max(bx1, w.x), by1 = std::max(by1, w.y);
    }
    return bx0 < x1 && bx1 > x0 && by0 < y1 && by1 > y0;
}

void CanvasRenderer::DrawText(Renderer& renderer, const Text& text, const Matrix4x4& m, Color color) {
    const RectTransform* r = text.rectTransform();
    if (!r) return;
    const TextLayout& layout = text.layout();
    const Rect rect = r->rect();
    // The picture's top-left corner, aligned in the rectangle.
    const int column = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
    // Alignment counts along rows of three from the top left: 5 is column 2, row 1. In a rectangle
    // 200 wide, a layout 80 wide then starts at (200 - 80) * 0.5 * 2 = 120, flush right. A layout
    // wider than the rectangle gives a negative remainder, so centred text sticks out equally on
    // both sides.
    const float x = rect.xMin() + (rect.width - layout.width) * 0.5f * column;
    const float top = rect.yMax() - (rect.height - layout.height) * 0.5f * row;
    // Spares rasterizing labels nobody sees. One that already has its picture skips the test and
    // is drawn, which also keeps its lastFrame fresh.
    if (!labelsOutOfSight_ && !HasPicture(text)) {
        // Where the picture would go: the lines plus the slant's slack, and a font size more on
        // every side, so that a rasteriser's own rounding cannot hide a letter's edge.
        const float margin = static_cast<float>(text.fontSize());
        const float w = std::ceil(layout.width) + static_cast<float>(TextRasterizer::Slack(text.fontSize()));
        const float h = std::ceil(layout.height);
        if (!InSight(renderer, m, {x - margin, top - h - margin, w + 2 * margin, h + 2 * margin})) return;
    }
    const auto& picture = LabelPicture(text);
    if (!picture) return;
    // The quad takes the size of the picture itself, not of the layout, so that the glyphs are not
    // stretched when the two differ.
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    Quad dest;
    const Vector2 local[4] = {{x, top - h}, {x + w, top - h}, {x + w, top}, {x, top}};
    for (int c = 0; c < 4; ++c) dest.corners[c] = ToWorld(m, local[c]);
    renderer.DrawImage(picture, {0, 0, w, h}, dest, color);
}

}  // namespace engine
