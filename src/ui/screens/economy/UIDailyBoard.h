#pragma once
// The seven-day sign-in board over its rules: day cells with their ticks (children "Text" and
// "Sign" of each cell under `layout`), the sign button with its pulse and grey look, and the
// count of signed days.
#include <string>

#include "economy/windows/DailyBoardLogic.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIGrayEffect;
namespace NxaUtils {
class BhvSine;
}

namespace NxaNative::RedPacket {

using NxaUtils::BhvSine;

class UIDailyBoard : public engine::Component {
public:
    engine::Handle<engine::Transform> layout;
    engine::Handle<engine::Button> signButton;
    engine::Handle<engine::Text> signAmountText;
    // On the sign button, each optional.
    engine::Handle<BhvSine> signPulse;
    engine::Handle<UIGrayEffect> signEffect;

    void Init();
    void Refresh();
    void SignDay();
    // "sign", "close".
    void OnButtonDown(const std::string& type);

    const DailyBoardLogic& logic() const { return logic_; }

protected:
    void Awake() override;
    // A sign-in video answers later; the board shows the record as it is every frame.
    void LateUpdate() override { Show(); }

private:
    void Show();

    DailyBoardLogic logic_;
    bool pulsing_ = true;
};

}  // namespace NxaNative::RedPacket
