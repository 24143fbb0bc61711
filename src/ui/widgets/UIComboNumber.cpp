/*
 * Counts matches and drives a countdown. AddCombo raises the count and restarts the timer, Update
 * drains it into the bar, and at zero HideCombo fades the counter out and then resets it. The
 * count is kept until that fade completes, so a match during the fade carries on from the old
 * number.
 */
#include "ui/widgets/UIComboNumber.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIGameFlow.h"
#include "ui/widgets/UICustomBar.h"

using namespace engine;

namespace {

void Show(Transform* slot, std::shared_ptr<const Sprite> sprite) {
    if (slot == nullptr) return;
    if (auto* image = slot->gameObject().GetComponent<Image>()) {
        image->SetEnabled(sprite != nullptr);  // a missing picture draws nothing rather than a blank box
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

CanvasGroup& UIComboNumber::Group() {
    // Looks on the object first and adds a group only if there is none, so the reference returned
    // is always usable.
    if (canvasGroup == nullptr) canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<CanvasGroup>();
    return *canvasGroup;
}

void UIComboNumber::Init() {
    // Dropping the cached pointer makes Group() look the component up again.
    canvasGroup = nullptr;
    Group().SetAlpha(0);
    combo = 0;
    if (GameObject* r = root.get()) r->SetActive(true);
    gameObject().SetActive(true);
}

void UIComboNumber::AddCombo() {
    ++combo;
    if (combo < 2) return;
    Group().SetAlpha(1);
    timer = timerMax = 3;
    isCombing = true;
    if (GameObject* r = root.get()) r->SetActive(true);
    // An unfinished punch would leave the counter off its size.
    Tweens::Kill(&gameObject());
    // The punch starts from the current scale, so it is put back to one first.
    transform().SetLocalScale(Vector3::one());
    // HideCombo's fade carries the same id, so the Kill above stops a running fade as well as an
    // old punch.
    Tweens::PunchScale(transform(), {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetId(&gameObject());
    RefreshNumber();
}

void UIComboNumber::RefreshNumber() {
    const int tens = combo / 10;
    const int units = combo - tens * 10;
    // Colour index 1 serves counts below 6, 2 serves 6 to 9, and 3 serves 10 and up.
    const int colour = combo >= 10 ? 3 : (combo < 6 ? 1 : 2);
    for (size_t i = 0; i < links.size(); ++i) {
        Transform* link = links[i].get();
        if (link == nullptr) continue;
        // Just the second link takes the colour of the count; the others stay on colour index 0.
        const int c = i == 1 ? colour : 0;
        if (Transform* t = link->GetChild(0)) {
            t->gameObject().SetActive(tens != 0);
            Show(t, GetColorSprite(tens, c));
        }
        Show(link->GetChild(1), GetColorSprite(units, c));
        Show(link->GetChild(2), GetComboTexSprite(c));
    }
}

std::shared_ptr<const Sprite> UIComboNumber::GetColorSprite(int number, int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(sortSpriteStartNum.size())) return nullptr;
    // A count of 12 has colour index 3, which maps to block 2, so its digits are sprites 21 and
    // 22.
    const int at = number + sortSpriteStartNum[static_cast<size_t>(colorIndex)] * 10;
    return at >= 0 && at < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(at)] : nullptr;
}

std::shared_ptr<const Sprite> UIComboNumber::GetComboTexSprite(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(sortSpriteStartNum.size())) return nullptr;
    // There is one word per block, so the block number is the index without the factor of ten.
    const int at = sortSpriteStartNum[static_cast<size_t>(colorIndex)];
    return at < static_cast<int>(spriteCombos.size()) ? spriteCombos[static_cast<size_t>(at)] : nullptr;
}

void UIComboNumber::Update() {
    if (UIGameFlow::IsGamePaused() || !isCombing) return;
    timer -= Time::deltaTime();
    float progress = timer / timerMax;
    // From ten on the bar is drawn a tenth shorter: half the time left shows 0.45 instead of 0.5.
    // The end test below uses the unscaled ratio.
    if (combo >= 10) progress *= 0.9f;
    if (UICustomBar* bar = customBar.get()) {
        bar->SetProgress(progress);
        bar->Refresh();
    }
    if (timer / timerMax <= 0) {
        isCombing = false;
        HideCombo();
    }
}

void UIComboNumber::HideCombo() {
    Tweens::Fade(Group(), 0.0f, 0.5f).SetId(&gameObject()).OnComplete([this] {
        combo = 0;
        RefreshNumber();
        if (GameObject* r = root.get()) r->SetActive(false);
    });
}
