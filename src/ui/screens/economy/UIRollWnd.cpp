/*
 * Binds the lottery window to a RollWndLogic component on the same object. Awake hands the rules
 * callbacks for the window animations, the flying prizes and the ticker, and the click handlers
 * pass presses on to the rules. LateUpdate then copies the rules' texts, fills and button look
 * into the widgets every frame. The coin counter is only driven when its target differs from
 * shownCoins_.
 */
#include "ui/screens/economy/UIRollWnd.h"

#include "economy/lottery/RollWndLogic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPopAnimate.h"
#include "ui/widgets/UIFrameIndex.h"
#include "ui/widgets/UIImageFlyTo.h"
#include "ui/widgets/UIRollNumber.h"

namespace NxaNative::RedPacket {

// Adds the component on first use, so Awake, Init or a press can be the first caller and later
// calls find the same rules.
RollWndLogic& UIRollWnd::logic() {
    auto* rules = GetComponent<RollWndLogic>();
    return rules ? *rules : gameObject().AddComponent<RollWndLogic>();
}

void UIRollWnd::Awake() {
    RollWndLogic& rules = logic();
    engine::Handle<UIRollWnd> self(this);
    rules.playOpen = UIPopAnimate::OpeningOf(*this);
    rules.playClose = UIPopAnimate::ClosingThenOf(*this);
    // The rules keep this callback, so the handle is tested at each call in case the window is
    // gone by then.
    rules.flyHB = [self](int segment) {
        if (self) self->Fly(self->Fly_HB.get(), segment);
    };
    rules.flyPhone = [self](int segment) {
        if (self) self->Fly(self->Fly_Phone.get(), segment);
    };
    rules.scrollTicker = [self](std::function<void()> then) {
        engine::Text* label = self ? self->GetTxtBar.get() : nullptr;
        auto* rect = label ? label->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        // With no label there is nothing to scroll, but `then` still runs so the caller's sequence
        // goes on.
        if (rect == nullptr) {
            if (then) then();
            return;
        }
        engine::Handle<engine::RectTransform> r(rect);
        engine::Tweens::AnchorPosY(*rect, kTickerScrolledY, 1.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([r, then = std::move(then)] {
                // `then` runs while the label is still at the scrolled height, and the jump back
                // to rest follows. The handle is tested after it because `then` may have removed
                // the label.
                if (then) then();
                if (r) r->SetAnchoredPosition({0, kTickerRestY});
            });
    };
}

void UIRollWnd::Fly(UIImageFlyTo* emitter, int segment) {
    if (emitter == nullptr) return;
    // The emitter's own place is the fallback start: with eight segments, -1, 8 or an empty handle
    // all fly from there. Without a target the prize also ends where it starts.
    engine::Vector3 from = emitter->transform().position();
    if (segment >= 0 && segment < static_cast<int>(segments.size()))
        if (engine::Transform* s = segments[segment].get()) from = s->position();
    const engine::GameObject* target = emitter->targetObject.get();
    emitter->Emit(from, target ? target->transform().position() : from, 1, 0);
}

void UIRollWnd::Init(std::function<void()> closeCallback) {
    transform().SetAsLastSibling();
    logic().Init(std::move(closeCallback));
    // Sets the counter and shownCoins_ together, so the LateUpdate below sees no difference and
    // the opening balance appears without scrolling.
    if (UIRollNumber* coins = uiRollNumber.get()) {
        coins->ForceSetValue(static_cast<float>(logic().coinTarget));
        shownCoins_ = logic().coinTarget;
    }
    LateUpdate();
}

void UIRollWnd::OnClickLottery() {
    logic().OnClickLottery();
    // Shows the outcome of the press at once instead of at the next frame's update.
    LateUpdate();
}

void UIRollWnd::OnClickTx() { logic().OnClickTx(); }

void UIRollWnd::OnClickShouHuo() { logic().OnClickShouHuo(); }

void UIRollWnd::OnButtonDown(const std::string& type) { logic().OnButtonDown(type); }

void UIRollWnd::LateUpdate() {
    const RollWndLogic& rules = logic();
    if (auto* t = HB_Txt.get()) t->SetText(rules.HB_Txt);
    if (auto* t = Phone_Txt.get()) t->SetText(rules.Phone_Txt);
    if (auto* i = HB_img.get()) i->SetFillAmount(rules.HB_fill);
    if (auto* i = Phone_img.get()) i->SetFillAmount(rules.Phone_fill);
    if (auto* t = GetTxtBar.get()) t->SetText(rules.GetTxtBar);
    if (auto* t = CanClickIndex.get()) t->SetText(rules.CanClickIndex);
    if (auto* f = ClickRollImg.get()) f->SetIndex(rules.ClickRollImg);
    if (auto* t = clickRollText.get()) t->SetText(rules.ClickRollImg == 1 ? "看视频\n抽奖" : "免费\n抽奖");
    // Recording the target first makes one change start one scroll: going from 100 to 150 calls
    // ScrollTo(150) once, and later frames skip it.
    if (UIRollNumber* coins = uiRollNumber.get(); coins && shownCoins_ != rules.coinTarget) {
        shownCoins_ = rules.coinTarget;
        coins->ScrollTo(static_cast<float>(rules.coinTarget));
    }
}

}  // namespace NxaNative::RedPacket
