#pragma once
// The combo counter: two coloured digits and the word "combo" over a bar that shrinks for 3 s.
// Hidden on the first match, shown from the second; every match refills the bar.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/media/Sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine
class UICustomBar;

class UIComboNumber : public engine::Component {
public:
    // Ten digits per colour block: block k holds 0..9 at 10k..10k+9.
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<std::shared_ptr<const engine::Sprite>> spriteCombos;
    engine::Handle<UICustomBar> customBar;
    // Each with three children: tens digit, units digit, combo word.
    std::vector<engine::Handle<engine::Transform>> links;
    engine::Handle<engine::GameObject> root;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::array<int, 5> sortSpriteStartNum{4, 0, 1, 2, 3};  // colour index -> colour block
    float timer = 0;
    float timerMax = 3;
    int combo = 0;
    bool isCombing = false;

    void Init();
    void AddCombo();
    void HideCombo();
    void RefreshNumber();
    std::shared_ptr<const engine::Sprite> GetColorSprite(int number, int colorIndex) const;
    std::shared_ptr<const engine::Sprite> GetComboTexSprite(int colorIndex) const;

protected:
    void Update() override;

private:
    engine::CanvasGroup& Group();
};
