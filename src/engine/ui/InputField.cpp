/*
 * Holds the field's text as UTF-8 and decodes it to code points for every edit, since the caret
 * and the limit count code points. While the field has focus, OnUpdateSelected takes the platform
 * editor's text first, then the frame's key and text events, and last tells the editor what
 * changed. Typed and pasted characters pass Accepts and reach the label and listeners through
 * Edited, while text set from code goes through Assign, which skips Accepts. One static handle,
 * shared by all fields, names the field that owns the platform's editor.
 */
#include "engine/ui/InputField.h"

#include <utf8.h>

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Bad bytes become U+FFFD first, because utf8to32 throws on invalid input; Accepts later drops
// that character from typed text.
std::u32string ToChars(std::string_view utf8) { return utf8::utf8to32(utf8::replace_invalid(std::string(utf8))); }

std::string ToUtf8(const std::u32string& chars) { return utf8::utf32to8(chars); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

Handle<InputField>& Focused() {
    static Handle<InputField> field;
    return field;
}

}  // namespace

InputField* InputField::Editing() { return Focused().get(); }

TextEditing InputField::Describe() const {
    TextEditing e;
    if (const auto* r = dynamic_cast<const RectTransform*>(&transform())) {
        // Corner 0 is the lower-left and corner 2 the upper-right, so their difference gives the
        // width and height.
        const auto c = r->GetWorldCorners();
        e.x = c[0].x, e.y = c[0].y;
        e.width = c[2].x - c[0].x, e.height = c[2].y - c[0].y;
    }
    e.text = text_;
    e.characterLimit = characterLimit_;
    e.numeric = contentType_ == ContentType::IntegerNumber || contentType_ == ContentType::DecimalNumber;
    e.multiLine = lineType_ == LineType::MultiLine;
    return e;
}

std::string InputField::TakeEditorText(std::string_view typed) {
    if (!focused_ || readOnly_) return text_;
    std::u32string kept;
    for (char32_t c : ToChars(typed)) {
        if (c == U'\r') c = U'\n';
        // Each character is judged as if appended to what was kept so far. In an integer field
        // "1-2" becomes "12", as the minus would land at index 1.
        if (Accepts(c, kept, kept.size())) kept.push_back(c);
    }
    caret_ = static_cast<int>(kept.size());
    // Text that filters down to what the field already holds raises no event. The caret is set
    // before this, so a listener that moves it has the last word.
    if (ToUtf8(kept) != text_) Edited(std::move(kept));
    return text_;
}

void InputField::SetText(std::string text) { Assign(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

// The limit cuts whole code points, so a multi-byte character is never split: "añb" under a limit
// of 2 becomes "añ", three bytes. The caret is pulled back into range before listeners run, and an
// unchanged text stops before the event.
void InputField::Assign(std::string text, bool notify) {
    std::u32string chars = ToChars(text);
    if (characterLimit_ > 0 && chars.size() > static_cast<size_t>(characterLimit_))
        chars.resize(static_cast<size_t>(characterLimit_));
    std::string clean = ToUtf8(chars);
    caret_ = std::min(caret_, static_cast<int>(chars.size()));
    if (clean == text_) return;
    text_ = std::move(clean);
    ShowText();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Assigning the text to itself applies the new limit, and listeners hear of it only if
    // something was cut.
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->SetSupportRichText(false);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    const int length = static_cast<int>(ToChars(text_).size());
    caret_ = std::clamp(position, 0, length);
}

void InputField::ActivateInputField() {
    // A field that is already selected is focused directly; otherwise focus comes with the change
    // of selection.
    if (EventSystem::currentSelectedGameObject() == &gameObject())
        OnSelect();
    else
        EventSystem::SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
    if (EventSystem::currentSelectedGameObject() == &gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    else
        EndEdit();
}

// Also focuses a field that was selected while it could not take focus.
void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Primary && IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
    // Returning when already focused keeps a second press from replacing original_, the text that
    // Escape or a cancel restores, in mid-edit.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caret_ = static_cast<int>(ToChars(text_).size());
    Focused() = this;
    described_ = Describe();
    Platform::Current().BeginTextEditing(described_);
}

void InputField::OnDeselect() { EndEdit(); }

// The editor's last text is taken while focused_ is still true, because TakeEditorText ignores a
// field without focus. focused_ is cleared before onEndEdit, so a nested call returns at the top
// and the event fires once per edit.
void InputField::EndEdit() {
    if (!focused_) return;
    // What was typed in the platform's editor in the frame the edit ends still counts.
    if (Focused().get() == this) {
        if (EditorInput last = Platform::Current().TakeEditorInput(); last.text) TakeEditorText(*last.text);
    }
    focused_ = false;
    // Asked again because the listeners run by TakeEditorText may have moved the focus; another
    // field's editor must not be closed here.
    if (Focused().get() == this) {
        Focused() = nullptr;
        Platform::Current().EndTextEditing();
    }
    onEndEdit_.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
    // The edit is already over here, so an OnDeselect that follows finds nothing to end.
    if (EventSystem::currentSelectedGameObject() == &gameObject()) EventSystem::SetSelectedGameObject(nullptr);
}

bool InputField::Accepts(char32_t c, const std::u32string& current, size_t at) const {
    if (c == U'\n') return lineType_ == LineType::MultiLine;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0xFFFD) return false;
    if (characterLimit_ > 0 && current.size() >= static_cast<size_t>(characterLimit_)) return false;
    // Numbers: a minus sign only in front, and nothing before it.
    const bool hasMinus = !current.empty() && current[0] == U'-';
    const bool numberChar = IsDigit(c) || (c == U'-' && at == 0 && !hasMinus);
    switch (contentType_) {
        case ContentType::Standard: return true;
        // Nothing may go in front of a minus sign: in "-5", typing 3 at caret 0 is refused, but at
        // caret 1 it gives "-35".
        case ContentType::IntegerNumber: return !(hasMinus && at == 0) && numberChar;
        case ContentType::DecimalNumber:
            if (hasMinus && at == 0) return false;
            return numberChar || (c == U'.' && current.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric: return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return false;
}

// Refused characters are skipped without stopping the rest, and the whole run raises one event. In
// an integer field holding "9" with the caret at 1, "1a2" gives "912" and caret 3.
bool InputField::Insert(std::u32string_view typed) {
    std::u32string chars = ToChars(text_);
    size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(chars.size())));
    bool changed = false;
    for (char32_t c : typed) {
        if (c == U'\r') c = U'\n';
        if (!Accepts(c, chars, at)) continue;
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), c);
        ++at;
        changed = true;
    }
    caret_ = static_cast<int>(at);
    if (changed) Edited(std::move(chars));
    return changed;
}

// Leaves the caret alone, so callers set it first. Text and label are both current before
// listeners hear of the change.
void InputField::Edited(std::u32string chars) {
    text_ = ToUtf8(chars);
    ShowText();
    onValueChanged_.Invoke(text_);
}

bool InputField::FollowEditor() {
    EditorInput typed = Platform::Current().TakeEditorInput();
    if (typed.text) TakeEditorText(*typed.text);
    // A cancel is applied after the typed text, so the original wins over it.
    if (typed.cancelled && original_ != text_) Assign(original_, true);
    if (typed.submitted || typed.cancelled) {
        DeactivateInputField();
        return false;
    }
    return true;
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    // Listeners run below may destroy this field, so the handle is tested before any member is
    // read again.
    const Handle<InputField> self(this);
    if (!FollowEditor() || !self || !focused_) return;
    KeysAndText();
    // The editor shows what the field holds (its rules may have cut what was typed; keys may have
    // changed it) where the field is now (a window may be moving in).
    if (!self || !focused_ || Focused().get() != this) return;
    if (TextEditing now = Describe(); !(now == described_)) {
        described_ = std::move(now);
        Platform::Current().BeginTextEditing(described_);
    }
}

void InputField::KeysAndText() {
    const Handle<InputField> self(this);
    const bool ctrl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    const std::vector<InputEvent> events = Input::FrameEvents();
    for (const InputEvent& e : events) {
        // An earlier event may have ended the edit or destroyed the field; the frame's remaining
        // events are then dropped.
        if (!self || !focused_) return;
        if (e.type == InputEvent::Type::Text) {
            if (!secret_.empty()) Input::NoteSecretText(secret_);
            if (!readOnly_) Insert(ToChars(e.text));
            continue;
        }
        if (e.type != InputEvent::Type::KeyDown) continue;
        // Decoded afresh for each event, as the previous one or its listeners may have changed the
        // text.
        std::u32string chars = ToChars(text_);
        const int length = static_cast<int>(chars.size());
        caret_ = std::clamp(caret_, 0, length);
        switch (e.key) {
            case Key::Backspace:
                if (readOnly_ || caret_ == 0) break;
                // The caret steps back first and then marks the character to erase: caret 2 in
                // "abc" removes the b and leaves "ac" with caret 1.
                chars.erase(static_cast<size_t>(--caret_), 1);
                Edited(std::move(chars));
                break;
            case Key::Delete:
                if (readOnly_ || caret_ == length) break;
                chars.erase(static_cast<size_t>(caret_), 1);
                Edited(std::move(chars));
                break;
            case Key::Left: caret_ = std::max(caret_ - 1, 0); break;
            case Key::Right: caret_ = std::min(caret_ + 1, length); break;
            case Key::Home: caret_ = 0; break;
            case Key::End: caret_ = length; break;
            case Key::Return:
                if (lineType_ == LineType::MultiLine) {
                    if (!readOnly_) Insert(U"\n");
                } else {
                    DeactivateInputField();
                }
                break;
            case Key::Escape:
                if (original_ != text_) Assign(original_, true);
                DeactivateInputField();
                break;
            case Key::V:
                // Without Ctrl this key does nothing here; the letter itself arrives as a Text
                // event.
                if (ctrl && !readOnly_) {
                    std::u32string pasted = ToChars(Platform::Current().GetClipboard());
                    if (lineType_ == LineType::SingleLine)
                        std::erase_if(pasted, [](char32_t c) { return c == U'\n' || c == U'\r'; });
                    Insert(pasted);
                }
                break;
            default: break;
        }
    }
}

// Points a copied field at the label and placeholder the map gives for it, instead of those of its
// source.
void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    textComponent_ = map.Remap(textComponent_);
    placeholder_ = map.Remap(placeholder_);
}

}  // namespace engine
