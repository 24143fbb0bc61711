/*
 * Turns the scene into flat textured triangles in canvas units and hands them to the renderer in
 * painter's order, since their vertices carry no depth. For each active camera, DrawCamera empties
 * tris_ and keep_, lets CollectMeshes and CollectFlat refill them, and sorts; Flush then sends
 * runs of one texture and DrawGizmos adds the lines. Triangles point at textures held in keep_, so
 * the two lists must be cleared together. tiled_ outlasts cameras and frames: it caches the
 * doubled copies used for repeating textures, filled on demand by TiledCopy or ahead of time
 * through PrepareRepeat.
 */
#include "engine/world/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/world/Camera.h"
#include "engine/world/Gizmos.h"
#include "engine/world/Light.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/WorldRegistry.h"

namespace engine {
namespace {

// Screen pixels to the renderer's canvas units (the same on the reference screen).
struct ScreenToCanvas {
    float sx = 1, sy = 1;
    // An axis whose screen size is zero keeps its factor of 1, which avoids a division by zero. A
    // 360-pixel-wide screen on a 720-unit canvas gives sx = 2, so screen x 100 becomes 200.
    ScreenToCanvas() {
        const PixelSize s = Platform::Current().ScreenSize();
        const PixelSize canvas = Renderer::Current().CanvasSize();
        if (s.width > 0) sx = static_cast<float>(canvas.width) / static_cast<float>(s.width);
        if (s.height > 0) sy = static_cast<float>(canvas.height) / static_cast<float>(s.height);
    }
    Vector2 operator()(Vector3 screen) const { return {screen.x * sx, screen.y * sy}; }
};

// Perspective sorts by distance from the eye, which does not change when the camera merely turns;
// orthographic sorts by depth along the view axis. The view point (3, 0, 4) gives 5 in the first
// case and 4 in the second.
float DepthOf(const Camera& camera, Vector3 view) { return camera.orthographic ? view.z : view.magnitude(); }

// Light colour times intensity can exceed 1, so vertex colours are brought back into 0..1 after
// the lighting product.
Color Clamped(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

WorldRenderer& WorldRenderer::Shared() {
    static WorldRenderer r;
    return r;
}

void WorldRenderer::DrawCameras(Renderer& renderer) {
    std::vector<Camera*> cameras;
    for (Camera* c : WorldRegistry<Camera>::All())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth draw in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) DrawCamera(renderer, *c);
    // Repeat copies of textures nobody holds any more go.
    std::erase_if(tiled_, [](const auto& e) { return e.second.source.expired(); });
}

// Meant to be called repeatedly until it returns true. The call that has to build the copy returns
// false without uploading anything; later calls upload through PrepareSome. A null texture has
// nothing to prepare and counts as done.
bool WorldRenderer::PrepareRepeat(Renderer& renderer, const std::shared_ptr<const Texture>& texture, long pixels) {
    if (!texture) return true;
    const auto it = tiled_.find(texture.get());
    if (it == tiled_.end() || !it->second.tiled || it->second.source.lock() != texture) {
        TiledCopy(texture);
        return false;
    }
    return renderer.PrepareSome(it->second.tiled, pixels);
}

const std::shared_ptr<const Texture>& WorldRenderer::TiledCopy(const std::shared_ptr<const Texture>& texture) {
    // The key is a bare address, which a new texture may reuse after the old one is freed. The
    // weak source pointer tells them apart, and a mismatch rebuilds the entry.
    Tiled& t = tiled_[texture.get()];
    if (t.tiled && t.source.lock() == texture) return t.tiled;
    t.source = texture;
    const int w = texture->width, h = texture->height;
    if (texture->pixels.size() < static_cast<size_t>(w) * h * 4) {
        t.tiled = texture;  // nothing to repeat: clamp instead
        return t.tiled;
    }
    auto copy = std::make_shared<Texture>();
    copy->name = texture->name + "@repeat";
    copy->width = w * 2, copy->height = h * 2;
    // Twice the width times twice the height times 4 bytes is 16 bytes per source pixel: 64 x 32
    // becomes 128 x 64, or 32768 bytes.
    copy->pixels.resize(static_cast<size_t>(w) * h * 16);
    // Each target row takes source row y % h twice, side by side. With w = 2, row 0 is written at
    // byte offsets 0 and 8.
    for (int y = 0; y < h * 2; ++y)
        for (int half = 0; half < 2; ++half)
            std::copy_n(&texture->pixels[static_cast<size_t>(y % h) * w * 4], w * 4,
                        &copy->pixels[(static_cast<size_t>(y) * w * 2 + static_cast<size_t>(half) * w) * 4]);
    t.tiled = std::move(copy);
    return t.tiled;
}

void WorldRenderer::DrawCamera(Renderer& renderer, const Camera& camera) {
    tris_.clear();
    keep_.clear();
    CollectMeshes(camera);
    CollectFlat(camera);
    // Only drawing order decides what covers what, so lower orders come first and, within an
    // order, farther triangles. Being stable, the sort leaves ties as collected: meshes, then
    // sprites, then text.
    std::stable_sort(tris_.begin(), tris_.end(), [](const Tri& a, const Tri& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    const Rect r = camera.pixelRect();
    const ScreenToCanvas toCanvas;
    // A camera that fills the whole screen needs no clip. Otherwise the clip must stay pushed over
    // the background, triangles and gizmos, and be popped exactly once at the end.
    const bool clip = !(camera.rect == Rect{0, 0, 1, 1});
    if (clip) {
        const Vector2 lo = toCanvas({r.x, r.y, 0}), hi = toCanvas({r.xMax(), r.yMax(), 0});
        renderer.PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    if (camera.clearBackground) {
        const Vector2 lo = toCanvas({r.x, r.y, 0}), hi = toCanvas({r.xMax(), r.yMax(), 0});
        renderer.DrawImage(nullptr, {}, Quad::FromRect({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}), camera.backgroundColor);
    }
    Flush(renderer);
    DrawGizmos(renderer, camera);
    if (clip) renderer.PopClip();
}

void WorldRenderer::CollectMeshes(const Camera& camera) {
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 proj = camera.projectionMatrix();
    const Rect pixels = camera.pixelRect();
    const Vector3 camPos = camera.transform().position();
    const Vector3 camForward = camera.transform().rotation() * Vector3::forward();
    const Light* light = Light::main();
    // Shading needs the direction towards the light, hence the negated forward axis. The fallback
    // vector points up and towards -z.
    const Vector3 toLight =
        light ? -(light->transform().rotation() * Vector3::forward()) : Vector3{0.35f, 0.85f, -0.4f}.normalized();
    const Color lightColor = light ? light->color : Color::white();
    const float intensity = light ? light->intensity : 1.0f, ambient = light ? light->ambient : 0.4f;
    const ScreenToCanvas toCanvas;
    static const std::shared_ptr<Material> kDefault = std::make_shared<Material>();
    std::vector<Vector3> viewPos, worldPos, worldNormal;
    for (MeshRenderer* mr : WorldRegistry<MeshRenderer>::All()) {
        if (!mr->isActiveAndEnabled()) continue;
        const MeshFilter* mf = mr->GetComponent<MeshFilter>();
        if (!mf || !mf->mesh) continue;
        const Mesh& mesh = *mf->mesh;
        const Material& mat = mr->sharedMaterial() ? *mr->sharedMaterial() : *kDefault;
        const Matrix4x4 model = mr->transform().localToWorldMatrix();
        const Matrix4x4 inv = model.inverse();
        const size_t n = mesh.vertices.size();
        viewPos.resize(n), worldPos.resize(n), worldNormal.resize(n);
        for (size_t k = 0; k < n; ++k) {
            worldPos[k] = model.MultiplyPoint(mesh.vertices[k]);
            viewPos[k] = view.MultiplyPoint(worldPos[k]);
            // Vertices without a normal are taken to face -z, like the built-in quad. This affects
            // culling as well as shading, because the face direction below comes from these
            // normals.
            const Vector3 ln = k < mesh.normals.size() ? mesh.normals[k] : Vector3{0, 0, -1};
            // Normals go by the inverse transpose so a squashed box keeps its faces' directions.
            worldNormal[k] = Vector3{inv.m[0][0] * ln.x + inv.m[1][0] * ln.y + inv.m[2][0] * ln.z,
                                     inv.m[0][1] * ln.x + inv.m[1][1] * ln.y + inv.m[2][1] * ln.z,
                                     inv.m[0][2] * ln.x + inv.m[1][2] * ln.y + inv.m[2][2] * ln.z}
                                 .normalized();
        }
        const std::shared_ptr<const Texture>* plain = nullptr;
        // Set by the first triangle whose coordinates leave the texture, so a mesh that stays
        // inside never causes a doubled copy to be made.
        const std::shared_ptr<const Texture>* repeat = nullptr;
        if (mat.mainTexture) {
            keep_.push_back(mat.mainTexture);
            plain = &keep_.back();
        }
        static const std::shared_ptr<const Texture> kNone;
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            int idx[3];
            bool bad = false;
            for (int c = 0; c < 3; ++c) {
                idx[c] = mesh.triangles[t + c];
                if (idx[c] < 0 || static_cast<size_t>(idx[c]) >= n) bad = true;
            }
            // One bad index ends this mesh for the current camera: triangles already collected
            // stay, the remaining ones are not looked at, and the error is logged once per pass
            // rather than once per triangle.
            if (bad) {
                Log::Error("Mesh \"{}\" has a triangle index outside its {} vertices; skipped", mesh.name, n);
                break;
            }
            const Vector3 &v0 = viewPos[idx[0]], &v1 = viewPos[idx[1]], &v2 = viewPos[idx[2]];
            const float near = camera.nearClipPlane, far = camera.farClipPlane;
            // Triangles are not cut at the near plane; a single vertex in front of it drops the
            // whole triangle. This also keeps vertices at or behind the eye out of the perspective
            // divide. At the far plane a triangle goes only when all three vertices lie beyond it.
            if (v0.z < near || v1.z < near || v2.z < near) continue;
            if (v0.z > far && v1.z > far && v2.z > far) continue;
            // Facing comes from the summed vertex normals, not from the winding of the indices.
            // Perspective tests against the line from the triangle's centre to the camera;
            // orthographic uses one direction for all triangles, as its view rays are parallel.
            // Edge-on triangles are dropped too.
            const Vector3 face = (worldNormal[idx[0]] + worldNormal[idx[1]] + worldNormal[idx[2]]).normalized();
            const Vector3 centre = (worldPos[idx[0]] + worldPos[idx[1]] + worldPos[idx[2]]) / 3;
            const Vector3 toCamera = camera.orthographic ? -camForward : camPos - centre;
            if (Vector3::Dot(face, toCamera) <= 0) continue;
            Tri tri;
            tri.order = mr->sortingOrder;
            tri.depth = DepthOf(camera, (v0 + v1 + v2) / 3) - mr->depthOffset;
            float u[3], w[3];
            for (int c = 0; c < 3; ++c) {
                const Vector2 muv = static_cast<size_t>(idx[c]) < mesh.uv.size() ? mesh.uv[idx[c]] : Vector2{};
                u[c] = muv.x * mat.mainTextureScale.x + mat.mainTextureOffset.x;
                w[c] = muv.y * mat.mainTextureScale.y + mat.mainTextureOffset.y;
            }
            const float uMin = std::min({u[0], u[1], u[2]}), wMin = std::min({w[0], w[1], w[2]});
            const float uMax = std::max({u[0], u[1], u[2]}), wMax = std::max({w[0], w[1], w[2]});
            // The small tolerance keeps rounding noise at the texture's edge from switching to the
            // doubled copy; the clamp below trims that noise.
            const bool inside = uMin >= -1e-4f && wMin >= -1e-4f && uMax <= 1 + 1e-4f && wMax <= 1 + 1e-4f;
            tri.texture = plain ? plain : &kNone;
            float fu = 0, fw = 0, div = 1;
            if (plain && !inside) {
                if (!repeat) {
                    keep_.push_back(TiledCopy(mat.mainTexture));
                    repeat = &keep_.back();
                }
                tri.texture = repeat;
                // Whole repeats are taken off so the smallest coordinate lands in the first tile,
                // and div then rescales to the doubled copy. With u from 3.25 to 4.25, fu is 3,
                // leaving 0.25 to 1.25, which div = 2 turns into 0.125 to 0.625. A triangle
                // spanning at most one repeat fits the two tiles; anything past the second is held
                // at its edge.
                fu = std::floor(uMin), fw = std::floor(wMin);
                div = repeat->get() == mat.mainTexture.get() ? 1 : 2;  // no pixels to repeat: clamp
            }
            for (int c = 0; c < 3; ++c) {
                const int k = idx[c];
                float shade = 1;
                // Ambient is the floor and the light fills the rest: ambient 0.4 with a dot
                // product of 0.5 gives 0.4 + 0.6 * 0.5 = 0.7, and a normal turned away gives 0.4.
                // The light's alpha is fixed at 1 below, so transparency comes from the material
                // alone.
                if (mr->lit) shade = ambient + (1 - ambient) * std::max(0.0f, Vector3::Dot(worldNormal[k], toLight));
                const Color lit = mr->lit ? Color{lightColor.r * intensity * shade, lightColor.g * intensity * shade,
                                                  lightColor.b * intensity * shade, 1}
                                          : Color::white();
                const float tu = std::clamp(u[c] - fu, 0.0f, div), tw = std::clamp(w[c] - fw, 0.0f, div);
                // Mesh coordinates count up from the bottom while the renderer's v counts down
                // from the top, hence 1 - tw / div: tw = 0.25 with div = 2 gives 0.875.
                tri.v[c] = {toCanvas(Camera::ViewToScreen(viewPos[k], proj, pixels)),
                            {tu / div, 1 - tw / div},
                            Clamped(mat.color * lit)};
            }
            tris_.push_back(tri);
        }
    }
}

void WorldRenderer::CollectFlat(const Camera& camera) {
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 proj = camera.projectionMatrix();
    const Rect pixels = camera.pixelRect();
    const ScreenToCanvas toCanvas;
    // A rectangle in the object's x-y plane with its texture corners; both sides show.
    auto add = [&](const Transform& t, float x0, float y0, float x1, float y1, Vector2 uvLowLeft, Vector2 uvUpRight,
                   const std::shared_ptr<const Texture>* texture, Color color, int order) {
        const Matrix4x4 mv = view * t.localToWorldMatrix();
        const Vector3 corners[4] = {mv.MultiplyPoint({x0, y0, 0}), mv.MultiplyPoint({x1, y0, 0}),
                                    mv.MultiplyPoint({x1, y1, 0}), mv.MultiplyPoint({x0, y1, 0})};
        // One corner nearer than the near plane drops the whole rectangle, as with mesh triangles.
        for (const Vector3& c : corners)
            if (c.z < camera.nearClipPlane) return;
        const Vector2 uvs[4] = {uvLowLeft, {uvUpRight.x, uvLowLeft.y}, uvUpRight, {uvLowLeft.x, uvUpRight.y}};
        // Both triangles take the depth of the rectangle's centre, the midpoint of a diagonal, so
        // the stable sort keeps them next to each other.
        const float depth = DepthOf(camera, (corners[0] + corners[2]) / 2);
        for (const auto& k : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            Tri tri;
            tri.texture = texture;
            tri.order = order;
            tri.depth = depth;
            for (int c = 0; c < 3; ++c)
                tri.v[c] = {toCanvas(Camera::ViewToScreen(corners[k[c]], proj, pixels)), uvs[k[c]], Clamped(color)};
            tris_.push_back(tri);
        }
    };
    for (SpriteRenderer* sr : WorldRegistry<SpriteRenderer>::All()) {
        if (!sr->isActiveAndEnabled() || !sr->sprite || !sr->sprite->texture) continue;
        const Sprite& s = *sr->sprite;
        const float tw = static_cast<float>(std::max(1, s.texture->width));
        const float th = static_cast<float>(std::max(1, s.texture->height));
        const float w = s.rect.width / SpriteRenderer::kPixelsPerUnit,
                    h = s.rect.height / SpriteRenderer::kPixelsPerUnit;
        // The pivot is a fraction of the size from the lower-left corner and lands on the object's
        // origin. A 200-pixel-wide sprite is 2 units wide, so pivotX 0.5 gives x0 = -1.
        const float x0 = -s.pivotX * w, y0 = -s.pivotY * h;
        float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.width) / tw;
        // The sprite's rect counts y from the top of the texture, so its bottom edge has the
        // larger v. In a 256-pixel-high texture, y 64 and height 128 give vTop 0.25 and vBottom
        // 0.75.
        float vBottom = (s.rect.y + s.rect.height) / th, vTop = s.rect.y / th;
        // Flipping swaps texture edges only; the rectangle stays where the pivot put it.
        if (sr->flipX) std::swap(u0, u1);
        if (sr->flipY) std::swap(vBottom, vTop);
        // Must come before add, which stores a pointer to this very entry in the triangles.
        keep_.push_back(s.texture);
        add(sr->transform(), x0, y0, x0 + w, y0 + h, {u0, vBottom}, {u1, vTop}, &keep_.back(), sr->color,
            sr->sortingOrder);
    }
    for (TextMesh* tm : WorldRegistry<TextMesh>::All()) {
        if (!tm->isActiveAndEnabled()) continue;
        const auto& picture = tm->Picture();
        if (!picture) continue;
        const float scale = tm->characterSize / SpriteRenderer::kPixelsPerUnit;
        const float w = static_cast<float>(picture->width) * scale, h = static_cast<float>(picture->height) * scale;
        // The anchor's value is read as row * 3 + column, rows from the top and columns from the
        // left. Value 4 gives column 1 and row 1, so a 2 x 0.5 unit picture starts at (-1, -0.25);
        // value 0 hangs it right of and below the origin.
        const int column = static_cast<int>(tm->anchor) % 3, row = static_cast<int>(tm->anchor) / 3;
        const float x0 = -w * 0.5f * static_cast<float>(column), y0 = -h + h * 0.5f * static_cast<float>(row);
        keep_.push_back(picture);
        add(tm->transform(), x0, y0, x0 + w, y0 + h, {0, 1}, {1, 0}, &keep_.back(), tm->color, tm->sortingOrder);
    }
}

void WorldRenderer::Flush(Renderer& renderer) {
    // Gizmo lines, drawn afterwards, are not counted.
    lastTriangles_ = static_cast<int>(tris_.size());
    size_t k = 0;
    while (k < tris_.size()) {
        const std::shared_ptr<const Texture>& texture = *tris_[k].texture;
        batch_.clear();
        indices_.clear();
        // Only neighbours in the sorted list are joined, because gathering a texture's triangles
        // from farther along would break the back-to-front order. Untextured triangles compare
        // equal by their null pointer and share a batch too.
        for (; k < tris_.size() && tris_[k].texture->get() == texture.get(); ++k)
            for (const Vertex& v : tris_[k].v) {
                indices_.push_back(static_cast<int>(batch_.size()));
                batch_.push_back(v);
            }
        renderer.DrawTriangles(texture, batch_, indices_);
    }
}

void WorldRenderer::DrawGizmos(Renderer& renderer, const Camera& camera) {
    const auto& lines = Gizmos::Lines();
    if (lines.empty()) return;
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 proj = camera.projectionMatrix();
    const Rect pixels = camera.pixelRect();
    const ScreenToCanvas toCanvas;
    batch_.clear();
    indices_.clear();
    for (const Gizmos::Line& l : lines) {
        const Vector3 a = view.MultiplyPoint(l.from), b = view.MultiplyPoint(l.to);
        // A line with either end nearer than the near plane is left out whole, not shortened.
        if (a.z < camera.nearClipPlane || b.z < camera.nearClipPlane) continue;
        const Vector2 p = toCanvas(Camera::ViewToScreen(a, proj, pixels)),
                      q = toCanvas(Camera::ViewToScreen(b, proj, pixels));
        const Vector2 d = (q - p).normalized();
        // The unit direction turned a quarter circle: a line along (1, 0) gets side (0, 1), so its
        // quad reaches one unit to either side.
        const Vector2 side{-d.y * 1.0f, d.x * 1.0f};  // two canvas units wide
        const int base = static_cast<int>(batch_.size());
        for (const Vector2& c : {p - side, q - side, q + side, p + side}) batch_.push_back({c, {0, 0}, l.color});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    if (!batch_.empty()) renderer.DrawTriangles(nullptr, batch_, indices_);
}

}  // namespace engine
