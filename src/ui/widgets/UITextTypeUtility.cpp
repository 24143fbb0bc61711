#include "ui/widgets/UITextTypeUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

UITextType& UITextTypeUtility::Of(engine::Text& label) {
    if (auto* t = label.GetComponent<UITextType>()) return *t;
    // One added here types only what it is given, never the label's old text on its first frame.
    auto& t = label.gameObject().AddComponent<UITextType>();
    t.activeAtStart = false;
    t.label = &label;
    return t;
}

void UITextTypeUtility::TypeText(engine::Text& label, const std::string& text, float speed,
                                 UITextType::OnComplete onComplete) {
    UITextType& t = Of(label);
    t.SetText(text, speed);
    t.SetOnComplete(std::move(onComplete));
}

bool UITextTypeUtility::IsSkipable(engine::Text& label) { return Of(label).IsSkipable(); }

void UITextTypeUtility::SkipTypeText(engine::Text& label) { Of(label).SkipTypeText(); }
