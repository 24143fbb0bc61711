/*
 * Resolves a name or index to a sequence, then steps through its sprites as time passes. Selection
 * sets current_ and draws at once; Update does nothing until that has happened.
 */
#include "ui/widgets/UIFrameAnimate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIFrameAnimate::SetAnimation(int index) {
    if (aniDataList.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(aniDataList.size()) - 1);
    // curFrameIndex is left as it is, so the new sequence joins at that count modulo its own
    // length.
    current_ = index;
    _aniName = aniDataList[static_cast<size_t>(index)].name;
    ShowFrame();
}

// Choosing the animation already at that index still starts it when none plays yet.
void UIFrameAnimate::SetAniIndex(int index) {
    if (index == _aniIndex && current_ >= 0) return;
    _aniIndex = index;
    SetAnimation(index);
}

void UIFrameAnimate::SetAnimation(const std::string& name) {
    if (name == _aniName) return;
    _aniName = name;
    for (size_t i = 0; i < aniDataList.size(); ++i) {
        if (aniDataList[i].name != name) continue;
        // _aniIndex starts at 0, so the test on current_ is what lets the first sequence start.
        if (static_cast<int>(i) != _aniIndex || current_ < 0) {
            _aniIndex = static_cast<int>(i);
            SetAnimation(_aniIndex);
        }
        return;
    }
}

void UIFrameAnimate::ShowFrame() {
    const AniData* ani = curAniData();
    // An empty sequence is rejected here, which also keeps the modulo below from dividing by zero.
    // With 3 sprites, frame 7 shows sprite 1.
    if (ani == nullptr || ani->sprites.empty()) return;
    if (auto* image = GetComponent<Image>())
        image->SetSprite(ani->sprites[static_cast<size_t>(curFrameIndex) % ani->sprites.size()]);
}

void UIFrameAnimate::Update() {
    const AniData* ani = curAniData();
    if (ani == nullptr) return;
    timer += Time::deltaTime();
    if (timer >= ani->speed) {
        // Time beyond the threshold is dropped, so one update advances at most one frame.
        timer = 0;
        ++curFrameIndex;
        ShowFrame();
    }
}
