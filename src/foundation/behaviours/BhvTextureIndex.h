#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Texture.h"

namespace NxaUtils {

// Puts one of `textures` on the shared material of the object's mesh renderer, chosen by index.
class BhvTextureIndex : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Texture>> textures;

    int index() const { return _index; }
    // Clamped to 0 .. the last texture.
    void SetIndex(int value);
    void ChangeTexture();

private:
    int _index = 0;
};

}  // namespace NxaUtils
