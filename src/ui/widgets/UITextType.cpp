/*
 * Types text into a label from a coroutine and keeps what is needed to finish early. SetText
 * stores the tag-free final text, stops the previous run and starts TypeRoutine on the raw text,
 * whose speed tags the routine still has to read. The routine grows _currentText and shows it
 * after each typed character. SkipTypeText drops the run and shows the stored final text, so
 * RemoveSpeedTags and TypeRoutine must agree on what a speed tag is.
 */
#include "ui/widgets/UITextType.h"

#include <charconv>
#include <optional>

#include "engine/core/DecimalText.h"
#include "engine/core/GameObject.h"
#include "engine/flow/Wait.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr std::string_view kSpeedTag = "[speed=";
constexpr float kFallbackSpeed = 0.05f;

// Needs i <= text.size(), since substr throws beyond that; a tail shorter than `what` simply
// compares unequal.
bool At(std::string_view text, size_t i, std::string_view what) { return text.substr(i, what.size()) == what; }

std::optional<float> ReadNumber(std::string_view s) {
    float v = 0;
    if (s.empty() || engine::DecimalText::Parse(s, v) != std::errc()) return std::nullopt;
    return v;
}

// Bytes of the UTF-8 sequence starting at text[i]; a stray byte counts as one.
size_t CodePointLength(std::string_view text, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text counts as one byte, which keeps the loop below
    // inside the text.
    if (i + n > text.size()) n = 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

std::string UITextType::RemoveSpeedTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[' && At(text, i, kSpeedTag) && i + kSpeedTag.size() <= text.size()) {
            const size_t close = text.find(']', i);
            if (close == std::string_view::npos) break;
            // Lands on the bracket; the loop's own ++i steps past it, so "ab[speed=0.1]cd" gives
            // "abcd".
            i = close;
            continue;
        }
        out += text[i];
    }
    return out;
}

// A label that was assigned beforehand is kept. SetText calls this too, so it does not depend on
// Awake having run.
void UITextType::TakeOwnLabel() {
    if (!label) label = GetComponent<Text>();
}

void UITextType::Show(const std::string& text) {
    if (Text* t = label.get()) t->SetText(text);
}

void UITextType::Awake() { TakeOwnLabel(); }

void UITextType::Start() {
    // A text handed over before the first frame wins over the label's own one.
    if (!activeAtStart || IsSkipable()) return;
    Text* t = label.get();
    if (t == nullptr) return;
    // Copied before the label is blanked; the label then stays empty during the delay.
    std::string own = t->text();
    t->SetText("");
    StartCoroutine(StartDelayed(std::move(own)));
}

Task UITextType::StartDelayed(std::string text) {
    co_await Wait(delay);
    SetText(text, -1);
}

void UITextType::SetText(const std::string& text, float speed) {
    TakeOwnLabel();
    if (speed <= 0) speed = _defaultSpeed;
    _defaultSpeed = speed;
    _finalText = RemoveSpeedTags(text);
    Show("");
    // The old run has to end first, or two runs would append to the same _currentText.
    StopCoroutine(typing_);
    typing_ = {};
    if (!gameObject().activeInHierarchy()) {
        // No run can start on a hidden object; the text is shown whole instead of never.
        Show(_finalText);
        return;
    }
    typing_ = StartCoroutine(TypeRoutine(text));
}

bool UITextType::IsSkipable() const { return typing_ && typing_.IsRunning(); }

void UITextType::SkipTypeText() {
    StopCoroutine(typing_);
    typing_ = {};
    Show(_finalText);
    if (_onCompleteCallback) _onCompleteCallback();
}

// The text is taken by value because the view `s` must stay valid across each co_await. Speed tags
// change the local speed, so _defaultSpeed is untouched for the next text.
Task UITextType::TypeRoutine(std::string text) {
    _currentText.clear();
    float speed = _defaultSpeed;
    bool tagOpened = false;
    std::string tagType;
    const std::string_view s = text;
    const size_t length = s.size();
    for (size_t i = 0; i < length; ++i) {
        if (s[i] == '[' && i + kSpeedTag.size() <= length && At(s, i, kSpeedTag)) {
            const size_t from = i + kSpeedTag.size();
            const size_t close = s.find(']', from);
            // An unclosed tag reaches to the end of the text and ends the loop, matching
            // RemoveSpeedTags. A value that can't be read gives kFallbackSpeed, not the default
            // speed.
            const size_t end = close == std::string_view::npos ? length : close;
            speed = ReadNumber(s.substr(from, end - from)).value_or(kFallbackSpeed);
            i = end;
            continue;
        }
        // Any six bytes between square brackets are copied as one 8-byte piece, without a typing
        // step.
        if (s[i] == '[' && i + 7 < length && s[i + 7] == ']') {
            _currentText += s.substr(i, 8);
            i += 7;
            continue;
        }
        if (s[i] == '<') {
            bool matched = false;
            for (const std::string& name : _uguiSymbols) {
                const std::string tag = "<" + name + ">";
                if (!At(s, i, tag)) continue;
                _currentText += tag;
                tagOpened = true;
                tagType = name;
                i += tag.size() - 1;
                matched = true;
                break;
            }
            if (matched) continue;
            // "<color=#" is 8 bytes, so with eight more characters the '>' sits at offset 16 and
            // the tag is 17 bytes long.
            if (At(s, i, "<color=#") && i + 16 < length && s[i + 16] == '>') {
                _currentText += s.substr(i, 17);
                tagOpened = true;
                tagType = "color";
                i += 16;
                continue;
            }
            // For "<size=30>" the number starts at i + 6 and '>' is at i + 8, so 9 bytes are
            // copied. Without a readable number the '<' is typed like other text.
            if (At(s, i, "<size=")) {
                const size_t from = i + 6;
                const size_t close = s.find('>', from);
                if (close != std::string_view::npos && ReadNumber(s.substr(from, close - from))) {
                    _currentText += s.substr(i, close + 1 - i);
                    tagOpened = true;
                    tagType = "size";
                    i = close;
                    continue;
                }
            }
            for (const std::string& name : _uguiCloseSymbols) {
                const std::string tag = "</" + name + ">";
                if (!At(s, i, tag)) continue;
                _currentText += tag;
                tagOpened = false;
                i += tag.size() - 1;
                matched = true;
                break;
            }
            if (matched) continue;
        }
        const size_t n = CodePointLength(s, i);
        _currentText += s.substr(i, n);
        i += n - 1;
        // The closing tag goes into the shown copy only: _currentText holds "<b>He" while the
        // label gets "<b>He</b>".
        Show(tagOpened ? _currentText + "</" + tagType + ">" : _currentText);
        OnTyping.Invoke();
        // The last character is followed by a wait as well, so completion comes one step after it.
        co_await Wait(speed);
    }
    // Cleared before the listeners run, so they see IsSkipable() as false and a new run they start
    // keeps its handle.
    typing_ = {};
    OnTypeComplete.Invoke();
    if (_onCompleteCallback) _onCompleteCallback();
}
