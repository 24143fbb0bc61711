#pragma once
// Types a label's text one character (code point) at a time. Inline "[speed=S]" tags change the
// seconds per character; rich-text tags are copied whole and the open one is closed after every
// typed character, so each intermediate text is well formed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Text;
}

class UITextType : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    bool activeAtStart = true;
    float delay = 0.1f;
    float _defaultSpeed = 0.05f;
    engine::UiEvent<> OnTyping;
    engine::UiEvent<> OnTypeComplete;
    engine::Handle<engine::Text> label;

    static inline const std::vector<std::string> _uguiSymbols = {"b", "i"};
    static inline const std::vector<std::string> _uguiCloseSymbols = {"b", "i", "size", "color"};

    // A speed of 0 or less keeps the default speed; a positive one becomes the default.
    void SetText(const std::string& text, float speed);
    // Shows the whole text at once and runs the completion callback (not OnTypeComplete).
    void SkipTypeText();
    bool IsSkipable() const;
    void SetOnComplete(OnComplete onComplete) { _onCompleteCallback = std::move(onComplete); }

    const std::string& currentText() const { return _currentText; }
    const std::string& finalText() const { return _finalText; }

    // The text without its speed tags; an unclosed one takes the rest of the text with it.
    static std::string RemoveSpeedTags(std::string_view text);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task TypeRoutine(std::string text);
    engine::Task StartDelayed(std::string text);
    void TakeOwnLabel();
    void Show(const std::string& text);

    std::string _currentText;
    std::string _finalText;
    engine::Coroutine typing_;
    OnComplete _onCompleteCallback;
};
