/*
 * Generates the built-in quad, cube, sphere and cylinder. Each maker fills vertices, normals and
 * uv in parallel, one entry of each per vertex, and then adds index triples into them. Positions
 * are repeated wherever a normal or a texture coordinate has to differ. The public getters build a
 * mesh on first use and hand out the same const object afterwards.
 */
#include "engine/world/Mesh.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// A flat four-corner face: corners in clockwise order seen from the side the normal points to.
void AddFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    const int base = static_cast<int>(m.vertices.size());
    const Vector3 corners[4] = {a, b, c, d};
    // The corners go lower-left, upper-left, upper-right, lower-right in the texture, so the
    // caller's choice of first corner sets how the image is turned.
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
        m.vertices.push_back(corners[k]);
        m.normals.push_back(normal);
        m.uv.push_back(uvs[k]);
    }
    // Two triangles share the diagonal a-c. The cube's second face has base 4 and adds 4, 5, 6, 4,
    // 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + k);
}

std::shared_ptr<const Mesh> MakeQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    AddFace(*m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
    return m;
}

std::shared_ptr<const Mesh> MakeCube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    const float h = 0.5f;
    // No corners are shared between faces: 24 vertices rather than 8 let every face keep its own
    // flat normal.
    AddFace(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});  // front
    AddFace(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});       // back
    AddFace(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});  // left
    AddFace(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});       // right
    AddFace(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});       // top
    AddFace(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});  // bottom
    return m;
}

std::shared_ptr<const Mesh> MakeSphere() {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    const int rings = 12, segments = 20;
    for (int r = 0; r <= rings; ++r) {
        // Latitude runs from the south pole at ring 0 through the equator at ring 6 to the north
        // pole at ring 12.
        const float lat = Mathf::PI * (static_cast<float>(r) / rings - 0.5f);
        // The loop includes s = segments, which repeats the first column's position with u = 1.
        // Without it the last strip would run the texture backwards from 0.95 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2 * Mathf::PI * static_cast<float>(s) / segments;
            const Vector3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            m->vertices.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A ring holds 21 vertices, so r = 1, s = 2 gives a = 23 and b = 44, the vertex
            // straight above it. At the poles a ring shrinks to a point, and one triangle of each
            // cell there has practically no area.
            const int a = r * (segments + 1) + s, b = a + segments + 1;
            for (int k : {a, b, b + 1, a, b + 1, a + 1}) m->triangles.push_back(k);
        }
    return m;
}

std::shared_ptr<const Mesh> MakeCylinder() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    const int segments = 20;
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * Mathf::PI * static_cast<float>(s) / segments;
        const Vector3 n{std::sin(a), 0, std::cos(a)};
        for (float y : {-1.0f, 1.0f}) {
            m->vertices.push_back({n.x * 0.5f, y, n.z * 0.5f});
            m->normals.push_back(n);
            m->uv.push_back({static_cast<float>(s) / segments, (y + 1) / 2});
        }
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices alternate bottom and top, so column s = 3 has 6 and 7 and its neighbour 8 and
        // 9.
        const int a = s * 2;
        for (int k : {a, a + 1, a + 3, a, a + 3, a + 2}) m->triangles.push_back(k);
    }
    // Caps: a centre and a ring each.
    for (float y : {-1.0f, 1.0f}) {
        // The caps need vertices of their own because their normals point along y, not outward.
        // The side takes 42, so the centres sit at 42 and 64, each followed by its ring of 21.
        const int centre = static_cast<int>(m->vertices.size());
        const Vector3 n{0, y, 0};
        m->vertices.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uv.push_back({0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Mathf::PI * static_cast<float>(s) / segments;
            m->vertices.push_back({std::sin(a) * 0.5f, y, std::cos(a) * 0.5f});
            m->normals.push_back(n);
            m->uv.push_back({0.5f + std::sin(a) / 2, 0.5f + std::cos(a) / 2});
        }
        for (int s = 0; s < segments; ++s) {
            const int p = centre + 1 + s;
            // The bottom cap reverses the order so that both caps turn the same way when seen from
            // outside.
            if (y > 0)
                for (int k : {centre, p, p + 1}) m->triangles.push_back(k);
            else
                for (int k : {centre, p + 1, p}) m->triangles.push_back(k);
        }
    }
    return m;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Quad() {
    // The static local is initialised once, even with several threads calling.
    static const auto mesh = MakeQuad();
    return mesh;
}
std::shared_ptr<const Mesh> Mesh::Cube() {
    static const auto mesh = MakeCube();
    return mesh;
}
std::shared_ptr<const Mesh> Mesh::Sphere() {
    static const auto mesh = MakeSphere();
    return mesh;
}
std::shared_ptr<const Mesh> Mesh::Cylinder() {
    static const auto mesh = MakeCylinder();
    return mesh;
}

}  // namespace engine
