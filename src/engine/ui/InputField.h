#pragma once
// A text box. Pressing it focuses it (and pressing anything else ends the edit); while focused,
// the frame's typed text is inserted at the caret and Backspace, Delete, Left, Right, Home and End
// edit and move as usual; Return ends a single-line edit (and breaks the line in a multi-line
// one); Escape puts back the text the edit began with; Ctrl+V pastes the clipboard. Typed and
// pasted characters are filtered by the content type and the character limit (in code points);
// control characters and bytes that are not UTF-8 never get in. onValueChanged hears every change,
// onEndEdit the text when the edit ends. Where the platform lays an editor of its own over the
// focused field (a browser's <input>, for a phone's keyboard and IME), the field takes that
// editor's text once a frame under the same rules, and keeps the editor told of its place and text.
#include <string>

#include "engine/core/Handle.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Copyable<InputField, Selectable>,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLine };

    const std::string& text() const { return text_; }
    // Set from code: invalid UTF-8 is replaced, the limit applies; the content type does not.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t) { contentType_ = t; }
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // The field holds a secret of this kind ("name", "id"; "" none): an input recording writes
    // what is typed into it masked.
    const std::string& secret() const { return secret_; }
    void SetSecret(std::string kind) { secret_ = std::move(kind); }

    // The label that shows the text (its rich text is turned off) and the hint shown while empty.
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return focused_; }
    // In code points from the start.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();
    // The field with focus, if any.
    static InputField* Editing();
    // The whole text of the platform's editor over this focused field, taken as if typed into an
    // empty field (content type, limit, line type); the caret goes to the end. Gives back the
    // text the field holds then, for the editor to show. A field without focus takes nothing.
    std::string TakeEditorText(std::string_view typed);

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Assign(std::string text, bool notify);
    // Inserts what passes the filters; true when anything changed.
    bool Insert(std::u32string_view typed);
    bool Accepts(char32_t c, const std::u32string& current, size_t at) const;
    void Edited(std::u32string chars);
    void EndEdit();
    void ShowText();
    TextEditing Describe() const;
    // Takes the platform editor's input; false when it ended the edit.
    bool FollowEditor();
    void KeysAndText();

    std::string text_;
    std::string original_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    std::string secret_;
    bool readOnly_ = false;
    bool focused_ = false;
    int caret_ = 0;
    TextEditing described_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
