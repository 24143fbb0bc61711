#pragma once
// The money window over its rules: the amount just credited (rich text), the new total, and after
// the one collection the panel that shows how far a withdrawal is.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class UIImageFlyTo;
class UIRollNumber;

namespace NxaNative::RedPacket {

class GetMoneyLogic;

class UIGetMoney : public engine::Component {
public:
    engine::Handle<engine::Text> GetMoney_Txt;
    engine::Handle<engine::Text> NowMoney_Txt;
    engine::Handle<engine::Text> TxMoney_Txt;
    engine::Handle<UIImageFlyTo> _uIImageFlyTo;
    engine::Handle<engine::GameObject> TxView;
    engine::Handle<UIRollNumber> TxMoney;

    void Init(float current, float total, std::function<void()> onWindowClose, bool showCardAd);
    void OnClickBtn();

    GetMoneyLogic& logic();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace NxaNative::RedPacket
