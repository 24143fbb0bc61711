#pragma once
// Types into any label, adding a UITextType to its object on first use.
#include <string>

#include "ui/widgets/UITextType.h"

class UITextTypeUtility {
public:
    static void TypeText(engine::Text& label, const std::string& text, float speed, UITextType::OnComplete onComplete);
    static bool IsSkipable(engine::Text& label);
    static void SkipTypeText(engine::Text& label);

private:
    static UITextType& Of(engine::Text& label);
};
