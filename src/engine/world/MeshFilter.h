#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/world/Mesh.h"

namespace engine {

// Which mesh the object's MeshRenderer draws.
class MeshFilter : public Copyable<MeshFilter> {
public:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
