/*
 * Connects the money window's widgets to its rules component. Awake hands the rules callbacks for
 * the animations, the window order, the flying coins and the total, so they drive the view without
 * knowing its widgets. Init runs the rules and copies their texts, and the withdrawal panel
 * follows their flag every frame.
 */
#include "ui/screens/economy/UIGetMoney.h"

#include "economy/windows/GetMoneyLogic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UIImageFlyTo.h"
#include "ui/widgets/UIRollNumber.h"

namespace NxaNative::RedPacket {

GetMoneyLogic& UIGetMoney::logic() {
    auto* rules = GetComponent<GetMoneyLogic>();
    return rules ? *rules : gameObject().AddComponent<GetMoneyLogic>();
}

void UIGetMoney::Awake() {
    GetMoneyLogic& rules = logic();
    // The callbacks reach the window through this handle, so a call after it is destroyed does
    // nothing.
    engine::Handle<UIGetMoney> self(this);
    rules.playOpen = UIPopAnimate::OpeningOf(*this);
    rules.playClose = UIPopAnimate::ClosingOf(*this);
    rules.bringToFront = [self] {
        if (self) self->transform().SetAsLastSibling();
    };
    rules.flyCoins = [self](int count) {
        if (self)
            if (UIImageFlyTo* fly = self->_uIImageFlyTo.get()) fly->Emit(count, 0);
    };
    rules.showTxMoney = [self](float value, bool roll) {
        UIRollNumber* number = self ? self->TxMoney.get() : nullptr;
        if (number == nullptr) return;
        if (roll) {
            number->ScrollTo(value);
        } else {
            number->ForceSetValue(value);
        }
    };
}

void UIGetMoney::Init(float current, float total, std::function<void()> onWindowClose, bool showCardAd) {
    GetMoneyLogic& rules = logic();
    rules.Init(current, total, std::move(onWindowClose), showCardAd);
    // The texts are read after rules.Init, which is given the amounts.
    if (auto* t = GetMoney_Txt.get()) t->SetText(rules.GetMoney_Txt);
    if (auto* t = NowMoney_Txt.get()) t->SetText(rules.NowMoney_Txt);
    if (auto* t = TxMoney_Txt.get()) t->SetText(rules.TxMoney_Txt);
    // Called directly so the panel is right at once instead of at the next frame's update.
    LateUpdate();
}

void UIGetMoney::OnClickBtn() {
    logic().OnClickBtn();
    LateUpdate();
}

void UIGetMoney::LateUpdate() {
    if (engine::GameObject* view = TxView.get()) view->SetActive(logic().txViewShown);
}

}  // namespace NxaNative::RedPacket
