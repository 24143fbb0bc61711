#include "ui/widgets/UIImageNumber.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

using namespace engine;

void UIImageNumber::Awake() {
    Transform* slot = transform().GetChild(0);
    if (slot == nullptr) {
        SetEnabled(false);
        Log::Error("需要放置一个模板节点作为子节点");
        return;
    }
    const int digits = static_cast<int>(std::to_string(std::max(0, maxNumber)).size());
    for (int i = transform().childCount(); i < digits; ++i) Instantiate(slot->gameObject(), &transform());
    RefreshNumber();
}

void UIImageNumber::SetValue(int value) {
    _value = std::clamp(value, 0, std::max(0, maxNumber));
    RefreshNumber();
}

void UIImageNumber::RefreshNumber() {
    if (_value == _oldValue) return;
    _value = std::min(_value, maxNumber);
    _oldValue = _value;
    const std::string text = std::to_string(_value);
    for (Transform* child : transform().GetChildren()) {
        const int p = child->GetSiblingIndex();
        GameObject& go = child->gameObject();
        if (p >= static_cast<int>(text.size())) {
            go.SetActive(false);
            continue;
        }
        go.SetActive(true);
        const size_t digit = static_cast<size_t>(text[static_cast<size_t>(p)] - '0');
        if (auto* image = go.GetComponent<Image>(); image && digit < sprites.size() && sprites[digit]) {
            image->SetSprite(sprites[digit]);
            image->SetNativeSize();
        }
    }
}
