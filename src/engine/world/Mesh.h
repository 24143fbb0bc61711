#pragma once
// Triangles in an object's local space. Texture coordinates run from the texture's lower-left
// corner (0, 0) to its upper-right (1, 1). The normals decide which side of a triangle faces out.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Shared built-ins of size 1: a quad in the x-y plane facing -z, a cube, a sphere of
    // diameter 1, a cylinder of diameter 1 and height 2 (as the usual engines make them).
    static std::shared_ptr<const Mesh> Quad();
    static std::shared_ptr<const Mesh> Cube();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Cylinder();
};

}  // namespace engine
