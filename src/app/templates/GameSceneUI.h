#pragma once
// The UI of the game scene: a 720 x 1280 canvas, the UI root with its window manager and every
// window template the game scene opens, and level play's window requests routed to it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIManager;

namespace templates {

class GameSceneUI {
public:
    // The canvas object; the manager is on its child "UIRoot".
    static engine::GameObject* Build(engine::Transform* parent = nullptr);
    // A canvas scaled from the 720 x 1280 reference, with a UI root that fills it.
    static UIManager& MakeRoot(const char* canvasName, engine::Transform* parent = nullptr);
};

}  // namespace templates
