/*
 * Drives one text field through simulated taps, typed text and key presses, and checks its text,
 * focus, caret and the two events it raises. Input is queued first and reaches the field when
 * Frames runs, in the order it was queued. Edits can also come from a platform editor laid over
 * the field, handed over directly or picked up by the field during a frame, and they pass through
 * the same kind of filters and length limit.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

class InputFieldTest : public UiScene {
protected:
    // The base class runs first because root is used right after it. Label and hint do not take
    // raycasts, so a tap in the middle reaches the field under them. The listeners record events
    // in order, for the tests to compare whole lists.
    void SetUp() override {
        UiScene::SetUp();
        RectTransform* r = Box("field", root, {0, 0}, {300, 60});
        field = &r->gameObject().AddComponent<InputField>();
        RectTransform* label = Rect("Text", r, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false);
        text = &label->gameObject().AddComponent<Text>();
        text->SetRaycastTarget(false);
        field->SetTextComponent(text);
        RectTransform* hint = Rect("Placeholder", r, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false);
        placeholder = &hint->gameObject().AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        field->SetPlaceholder(placeholder);
        field->onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().AddListener([this](const std::string& s) { ends.push_back(s); });
    }
    void Type(const std::string& s) {
        Input::TypeText(s);
        Frames();
    }
    // The parameter needs the engine:: prefix because this method hides the type's name inside the
    // class. Calls such as Key(Key::Left) still work, since functions are ignored when looking up
    // the name before ::.
    void Key(engine::Key k) {
        Input::PressKey(k);
        Input::ReleaseKey(k);
        Frames();
    }
    const Vector2 onField{360, 640};
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapTypeAndTapAway) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "not focused yet";
    Tap(onField);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &field->gameObject());
    EXPECT_TRUE(placeholder->enabled());
    Type("abc");
    Key(Key::Backspace);
    Type("d");
    EXPECT_EQ(field->text(), "abd");
    EXPECT_EQ(text->text(), "abd");
    EXPECT_FALSE(placeholder->enabled());
    // One event per frame of typing rather than per character: abc arrives as a single change.
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "ab", "abd"}));

    Tap({50, 50});  // nothing there
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"abd"});
    Type("x");
    EXPECT_EQ(field->text(), "abd");
}

TEST_F(InputFieldTest, TheCaretMovesAndEditsInPlace) {
    field->SetText("你好");
    Tap(onField);
    // The caret counts characters, not bytes: these two take six bytes in UTF-8. Moving left puts
    // it at 1, so the new character lands between them.
    EXPECT_EQ(field->caretPosition(), 2);
    Key(Key::Left);
    Type("们");
    EXPECT_EQ(field->text(), "你们好");
    Key(Key::Home);
    Key(Key::Delete);
    EXPECT_EQ(field->text(), "们好");
    Key(Key::Backspace);  // at the start: nothing to delete
    Key(Key::End);
    Key(Key::Right);
    Type("!");
    EXPECT_EQ(field->text(), "们好!");

    // Edits within one frame happen in the order they were made.
    Input::TypeText("ab");
    // Handling the text first and the keys afterwards would remove the c and leave ab instead of
    // ac.
    Input::PressKey(Key::Backspace);
    Input::TypeText("c");
    Frames();
    EXPECT_EQ(field->text(), "们好!ac");
}

TEST_F(InputFieldTest, TypedCharactersAreFiltered) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string result;
    };
    using T = InputField::ContentType;
    // A limit of 0 means none. Some literals are split in two because a hex escape takes every hex
    // digit that follows: \x01 joined with c would be read as one larger value. In the integer
    // case the second minus is dropped as it is not at the start.
    const Case cases[] = {
        {"integer", T::IntegerNumber, 0, "-12-3a4", "-1234"},
        {"decimal", T::DecimalNumber, 0, "1.2.3x", "1.23"},
        {"alphanumeric", T::Alphanumeric, 0, "ab c-9_", "abc9"},
        {"limit counts code points", T::Standard, 4, "你好世界!", "你好世界"},
        {"control characters", T::Standard, 0,
         "a\tb\x01"
         "c\x7f",
         "abc"},
        {"not UTF-8", T::Standard, 0,
         "a\xff\xfe"
         "b",
         "ab"},
        {"no line breaks on one line", T::Standard, 0, "a\nb\r", "ab"},
    };
    for (const Case& c : cases) {
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.result) << c.name;
        field->DeactivateInputField();
    }
    // Nothing goes in front of a leading minus.
    field->SetContentType(T::IntegerNumber);
    field->SetCharacterLimit(0);
    field->SetText("-5");
    field->ActivateInputField();
    // With the caret at 0, a 7 would make 7-5 and a minus would make --5; both are refused.
    Key(Key::Home);
    Type("7-");
    EXPECT_EQ(field->text(), "-5");
}

TEST_F(InputFieldTest, ReturnEndsAndEscapeCancels) {
    field->SetText("7");
    Tap(onField);
    Type("8");
    Key(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"78"});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);

    Tap(onField);
    Type("9");
    Key(Key::Escape);
    EXPECT_EQ(field->text(), "78");
    // Escape also raises the end event, with the restored text, so 78 is listed twice.
    EXPECT_EQ(ends, (std::vector<std::string>{"78", "78"}));

    field->SetLineType(InputField::LineType::MultiLine);
    Tap(onField);
    Key(Key::Return);
    Type("x");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "78\nx");
}

TEST_F(InputFieldTest, CtrlVPastesTheClipboard) {
    platform->SetClipboard("7x9:\n1010");
    Tap(onField);
    // The Key helper would release Control before V goes down, so both are held through the frame
    // here. The line break is dropped on a single line, and the paste counts as one change.
    Input::PressKey(Key::LeftControl);
    Input::PressKey(Key::V);
    Frames();
    EXPECT_EQ(field->text(), "7x9:1010");
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(InputFieldTest, ANonInteractableOrHiddenFieldTakesNoText) {
    field->SetInteractable(false);
    Tap(onField);
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    Tap(onField);
    EXPECT_TRUE(field->isFocused());
    Type("a");
    // Switching the object off while focused ends the edit: the text is kept, the end event fires
    // and the selection is cleared.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    Type("b");
    EXPECT_EQ(field->text(), "a");
}

// A phone's editor laid over the field: the platform hears where the focused field is and what it
// takes; the editor's whole text comes back under the field's own filters; focus leaving ends it.
TEST_F(InputFieldTest, APlatformEditorOverTheFieldTypesUnderItsRules) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    field->SetText("7");
    changes.clear();
    EXPECT_EQ(field->TakeEditorText("99"), "7") << "no focus, nothing taken";
    EXPECT_FALSE(platform->Editing());
    Tap(onField);
    ASSERT_TRUE(platform->Editing());
    const TextEditing& e = *platform->Editing();
    EXPECT_FLOAT_EQ(e.x, 210);  // a 300 x 60 box round the screen's middle
    EXPECT_FLOAT_EQ(e.y, 610);
    EXPECT_FLOAT_EQ(e.width, 300);
    EXPECT_FLOAT_EQ(e.height, 60);
    EXPECT_EQ(e.text, "7");
    EXPECT_EQ(e.characterLimit, 4);
    EXPECT_TRUE(e.numeric);
    EXPECT_FALSE(e.multiLine);
    EXPECT_EQ(InputField::Editing(), field);

    // The letter and the line break go first, leaving 123456, and then the limit of 4 cuts that to
    // 1234. The return value is the text the field now holds, for the editor to show.
    EXPECT_EQ(field->TakeEditorText("12a34\n56"), "1234");
    EXPECT_EQ(text->text(), "1234");
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_EQ(field->TakeEditorText("1234"), "1234");
    EXPECT_EQ(changes, std::vector<std::string>{"1234"}) << "the same text again is no change";
    EXPECT_EQ(field->TakeEditorText(std::string("1\xff"
                                                "2")),
              "12")
        << "bytes that are not UTF-8 stay out";

    Tap({50, 50});
    EXPECT_FALSE(platform->Editing());
    EXPECT_EQ(InputField::Editing(), nullptr);
    EXPECT_EQ(ends, std::vector<std::string>{"12"});
}

// Chinese typed through the phone's IME reaches a standard field whole, up to its limit.
TEST_F(InputFieldTest, ChineseFromThePlatformEditorKeepsToTheLimit) {
    field->SetCharacterLimit(3);
    Tap(onField);
    EXPECT_EQ(field->TakeEditorText("张三"), "张三");
    EXPECT_EQ(field->TakeEditorText("欧阳娜娜"), "欧阳娜");
    field->gameObject().SetActive(false);
    EXPECT_FALSE(platform->Editing()) << "a field switched off ends the edit";
}

// The editor types a frame at a time: the field keeps what its rules take and tells the editor
// back, follows its own box as it moves, and ends on the editor's Return or Escape.
TEST_F(InputFieldTest, FocusedFieldFollowsThePlatformEditorEachFrame) {
    field->SetContentType(InputField::ContentType::Alphanumeric);
    field->SetCharacterLimit(4);
    field->SetText("ab");
    changes.clear();
    Tap(onField);
    // The editor hands over its whole text, so it replaces ab rather than following it: without
    // the dash it is ab12345, cut at 4 to ab12.
    platform->TypeInEditor("ab1-2345");
    Frames();
    EXPECT_EQ(field->text(), "ab12");
    ASSERT_TRUE(platform->Editing());
    EXPECT_EQ(platform->Editing()->text, "ab12") << "the editor shows what the field kept";

    Key(Key::Backspace);  // a desktop key reaches the field as before; the editor hears of it
    EXPECT_EQ(platform->Editing()->text, "ab1");
    // Raising the field by 100 moves its lower edge from 640 - 30 = 610 to 710, and the later taps
    // aim at its new middle, y = 740.
    dynamic_cast<RectTransform&>(field->transform()).SetAnchoredPosition({0, 100});
    Frames();
    EXPECT_FLOAT_EQ(platform->Editing()->y, 710);

    platform->TypeInEditor("xyz");
    platform->CancelEditor();
    Frames();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(platform->Editing());
    EXPECT_EQ(field->text(), "ab") << "Escape puts back the text the edit began with";

    Tap({360, 740});
    platform->TypeInEditor("cd");
    platform->SubmitEditor();
    Frames();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "cd");
    EXPECT_EQ(ends, (std::vector<std::string>{"ab", "cd"}));

    // Typed just before the game ends the edit (its window closes): still taken.
    Tap({360, 740});
    platform->TypeInEditor("cde");
    // No frame runs between typing and this call, so ending the edit has to collect the editor's
    // pending text itself.
    field->DeactivateInputField();
    EXPECT_EQ(field->text(), "cde");
    EXPECT_EQ(ends.back(), "cde");
}

}  // namespace
}  // namespace engine
