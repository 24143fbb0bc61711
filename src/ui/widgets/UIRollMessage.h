#pragma once
// The home screen's ticker of made-up withdrawal notices: every 3 to 10 s a line slides in from
// the right, stays 4 s and slides out to the left.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/pool/Timer.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class UIRollMessage : public engine::Component {
public:
    engine::Handle<engine::GameObject> root;
    engine::CanvasGroup* canvasGroup = nullptr;
    NxaUtils::Timer timer;
    engine::Handle<engine::Text> scrollText;
    float width = 417;

    static std::string MakeNotice();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Task ShowSequence();
};
