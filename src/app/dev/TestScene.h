#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

namespace engine {
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace app {

// The scene shown until the game's own scenes exist: a board background, a few tiles of two
// skins, Chinese labels with rich text and emoji, a button that plays a sound and counts clicks,
// a bobbing tile (a tween) and the music. Enough to see every drawing path at once.
class TestScene : public engine::Component {
public:
    static constexpr const char* kName = "Test";

    static void Register();
    static void Build(engine::Scene& scene);

    // The clicks the button has taken.
    int clicks() const { return clicks_; }
    void OnButton();

protected:
    void Start() override;
    void Update() override;

private:
    engine::TweenManager tweens_;
    engine::Text* counter_ = nullptr;
    engine::Transform* bobbing_ = nullptr;
    engine::Transform* button_ = nullptr;
    int clicks_ = 0;
};

}  // namespace app
