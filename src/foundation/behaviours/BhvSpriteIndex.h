#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

namespace NxaUtils {

// Shows one of `sprites` on the object's sprite renderer, chosen by index (once awake).
class BhvSpriteIndex : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    bool afterAwake = false;

    int index() const { return _index; }
    // Clamped to the last sprite, then to 0.
    void SetIndex(int value);

protected:
    void Awake() override;

private:
    void Show();
    int _index = 0;
};

}  // namespace NxaUtils
