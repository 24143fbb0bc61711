#pragma once
// Over every scene on a handheld held sideways: a picture asking for the phone to be turned
// upright. While it shows, the game's clock stands still (the level timer too) and no tap gets
// through; turned back, the game goes on where it was.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class UITurnPhone : public engine::Component {
public:
    // Shown and hidden as a whole; it catches every tap while shown. Made by `makePicture` the
    // first time it is needed: most players never turn the phone, and its pictures would
    // otherwise be decoded before the first frame.
    engine::GameObject* picture = nullptr;
    std::function<engine::GameObject*()> makePicture;

    bool showing() const { return showing_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool show);
    bool showing_ = false;
    float heldScale_ = 1.0f;
};
