#pragma once
// How a mesh looks: a colour times its main texture, whose coordinates are scaled and then
// offset (an offset of 0.25 shows the texture moved a quarter along, repeating).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Texture.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<const Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};
};

}  // namespace engine
