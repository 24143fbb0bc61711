#pragma once
// The combo counter as the game's HUD and the gallery both show it, so the two never drift apart.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"

namespace engine {
class GameObject;
}
class UIComboNumber;

namespace templates {

class ComboNumberKit {
public:
    // The ten figures 0-9 of one colour block.
    static std::vector<std::shared_ptr<const engine::Sprite>> Figures(const std::string& block);
    // A dark copy of the figures under the coloured ones and the time left as a shrinking bar,
    // built under `combo`.
    static UIComboNumber& Build(engine::GameObject* combo);
};

}  // namespace templates
