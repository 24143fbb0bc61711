#include "ui/widgets/UIRollMessage.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/flow/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/random/PlatformRandom.h"
#include "ui/UIGameFlow.h"

using namespace engine;
using NxaUtils::PlatformRandom;

std::string UIRollMessage::MakeNotice() {
    // Cosmetic: drawn from the platform generator, never from the level's seeded source.
    const int id = PlatformRandom::Range(1000, 9999);
    const int amount = PlatformRandom::Range(0, 100) < 80 ? 100 : 200;
    return "ID" + std::to_string(id) + "****用户成功提现" + std::to_string(amount) + "元";
}

void UIRollMessage::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    timer.StartTimer(3);
}

void UIRollMessage::Update() {
    if (UIGameFlow::IsGamePaused()) return;
    timer.Tick(engine::Time::deltaTime());
    if (timer.OnFinished()) StartCoroutine(ShowSequence());
}

Task UIRollMessage::ShowSequence() {
    Text* text = scrollText.get();
    if (text == nullptr) co_return;
    // The notice is on its way in as the pill appears, and the pill goes with the notice: the
    // pill is never shown empty.
    text->SetText(MakeNotice());
    text->transform().SetLocalPosition({width, 0, 0});
    Tweens::Fade(*canvasGroup, 1.0f, 0.5f);
    Tweens::LocalMove(text->transform(), {0, 0, 0}, 2.0f).SetEase(Ease::Linear);
    co_await Wait(4.0f);

    if (!(text = scrollText.get())) co_return;
    Tweens::LocalMove(text->transform(), {-width, 0, 0}, 2.0f).SetEase(Ease::Linear);
    co_await Wait(1.5f);

    Tweens::Fade(*canvasGroup, 0.0f, 0.5f);
    co_await Wait(0.5f);
    timer.StartTimer(PlatformRandom::Range(3.0f, 10.0f));
}
