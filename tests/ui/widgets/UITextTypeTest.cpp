/*
 * Types text into a label one character at a time and checks every intermediate text, the waits
 * between them and the ways a run can end. The fixture listens to the typing and completion events
 * and notes the label's text and the time at each, so a test compares a whole history at once. A
 * run ends by reaching its last character, by being skipped, or by being replaced, and the endings
 * differ in which events and callbacks follow. The last test goes through the static helpers,
 * which add the component when it is missing.
 */
#include "ui/widgets/UITextType.h"

#include "../UiWindowScene.h"
#include "engine/core/Time.h"
#include "ui/widgets/UITextTypeUtility.h"

namespace uitest {
namespace {

class UITextTypeTest : public UiWindowScene {
protected:
    // One typing event: the label's full text, including closing tags, and the time it appeared.
    struct Step {
        std::string shown;
        float at;
    };

    // A label with a typewriter that keeps every text it shows and when.
    UITextType& Typer(const char* own = "") {
        BuildScope scope;
        GameObject* go = Box("label", &canvasObject->transform(), {0, 0}, {600, 80});
        label = &go->AddComponent<Text>();
        label->SetText(own);
        auto& t = go->AddComponent<UITextType>();
        // Reads the label inside the event, so the component has to write the text before it
        // raises the event.
        t.OnTyping.AddListener([this] { steps.push_back({label->text(), Time::time()}); });
        t.OnTypeComplete.AddListener([this] {
            ++completed;
            completedAt = Time::time();
        });
        return t;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const Step& s : steps) out.push_back(s.shown);
        return out;
    }

    Text* label = nullptr;
    std::vector<Step> steps;
    int completed = 0;
    float completedAt = -1;
};

TEST_F(UITextTypeTest, TypesTagsWholeAndClosesTheOpenOneAfterEveryCharacter) {
    struct Case {
        const char* text;
        std::vector<std::string> shown;
    };
    // In the first row the opening tag goes in with the "a" and a closing tag is appended for
    // display, giving "<b>a</b>"; the real closing tag takes over once it is reached. Tags take no
    // step of their own, so three letters give three texts.
    const Case cases[] = {
        {"<b>ab</b>c", {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"<i>x</i><color=#FF0000FF>y</color>", {"<i>x</i>", "<i>x</i><color=#FF0000FF>y</color>"}},
        {"<size=40>a</size>b", {"<size=40>a</size>", "<size=40>a</size>b"}},
        // Only the innermost open tag is remembered.
        {"<color=#FF0000FF><b>a</b>b</color>", {"<color=#FF0000FF><b>a</b>", "<color=#FF0000FF><b>a</b>b"}},
        // A size that is not a number and a short colour are typed out like any text.
        {"<size=x>", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=x", "<size=x>"}},
        {"<color=#F00>",
         {"<", "<c", "<co", "<col", "<colo", "<color", "<color=", "<color=#", "<color=#F", "<color=#F0", "<color=#F00",
          "<color=#F00>"}},
        // An eight-character bracket token goes in whole without taking time.
        {"[abcdef]x", {"[abcdef]x"}},
        {"你好", {"你", "你好"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The history belongs to the fixture, so each case must start it afresh.
        steps.clear();
        UITextType& t = Typer();
        t.SetText(c.text, 0.05f);
        // The longest row has 12 steps of 0.05 s, or 0.6 s, so every case is finished by now.
        RunFor(1.0f);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(label->text(), c.shown.back());
        EXPECT_FALSE(t.IsSkipable());
    }
}

TEST_F(UITextTypeTest, SpeedTagsChangeTheWaitAndAreNeverShown) {
    struct Case {
        const char* text;
        float speed;
        std::vector<float> gaps;  // between typed characters, then until completion
        const char* finished;
    };
    // A speed tag acts only on waits that start after it. In the first row "a" appears at 0, "b"
    // at 0.05 s under the old speed, "c" at 0.25 s, and completion follows at 0.45 s. The last
    // character is followed by a wait too, so there are as many gaps as characters.
    const Case cases[] = {
        {"a[speed=0.2]bc", 0.05f, {0.05f, 0.2f, 0.2f}, "abc"},
        {"a[speed=x]bc", 0.3f, {0.3f, 0.05f, 0.05f}, "abc"},  // not a number: 0.05 s
        {"ab[speed=0.1", 0.25f, {0.25f, 0.25f}, "ab"},        // unclosed: ends the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        steps.clear();
        completed = 0;
        UITextType& t = Typer();
        const float start = Time::time();
        t.SetText(c.text, c.speed);
        EXPECT_TRUE(t.IsSkipable());
        RunFor(2.0f);
        // Stops the case here on a mismatch, because the code below indexes both lists by the same
        // count.
        ASSERT_EQ(steps.size(), c.gaps.size());
        EXPECT_FLOAT_EQ(steps[0].at, start) << "the first character shows at once";
        std::vector<float> times;
        for (const Step& s : steps) times.push_back(s.at);
        times.push_back(completedAt);
        // Completion is the extra last entry, so the number of gaps equals the number of typed
        // characters. Events can only happen on a frame, so a gap may be off by one step; the
        // small surplus absorbs float error.
        for (size_t k = 0; k + 1 < times.size(); ++k)
            EXPECT_NEAR(times[k + 1] - times[k], c.gaps[k], driver.step() * 1.01f) << "gap " << k;
        EXPECT_EQ(label->text(), c.finished);
        EXPECT_EQ(t.finalText(), c.finished);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(UITextTypeTest, SkipMidTagShowsTheTextWithoutSpeedTagsAndRunsOnlyTheCallback) {
    UITextType& t = Typer();
    int callbacks = 0;
    t.SetOnComplete([&] { ++callbacks; });
    t.SetText("<b>abc</b>[speed=0.5]de", 0.2f);
    // At 0.2 s per character "a" shows at 0 and "b" at 0.2 s, while "c" is not due before 0.4 s.
    // The skip therefore lands inside the open tag.
    RunFor(0.3f);
    ASSERT_EQ(label->text(), "<b>ab</b>");
    ASSERT_TRUE(t.IsSkipable());
    // Skipping writes the final text and runs the stored callback before it returns, but does not
    // raise the completion event. The longer run afterwards would expose a typing loop that was
    // still alive.
    t.SkipTypeText();
    EXPECT_EQ(label->text(), "<b>abc</b>de");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(t.IsSkipable());
    RunFor(2.0f);
    EXPECT_EQ(label->text(), "<b>abc</b>de") << "the stopped run types nothing more";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UITextTypeTest, ANewTextReplacesTheRunningOneAndAPositiveSpeedBecomesTheDefault) {
    UITextType& t = Typer();
    t.SetText("abcdef", 0.5f);
    RunFor(0.6f);
    // A speed of zero falls back to the default, which the first call set to 0.5, and the new text
    // shows its first character at once.
    t.SetText("xy", 0);
    EXPECT_EQ(label->text(), "x");
    EXPECT_FLOAT_EQ(t._defaultSpeed, 0.5f);
    RunFor(3.0f);
    EXPECT_EQ(label->text(), "xy");
    EXPECT_EQ(completed, 1) << "the replaced run never completes";
}

TEST_F(UITextTypeTest, TypesTheLabelsOwnTextAfterTheDelay) {
    UITextType& t = Typer("hi");
    // After one frame the label's own text is taken away, and it is typed back only when the delay
    // is over. The extra step in the next run lets the first character reach the label.
    Frames(1);
    EXPECT_EQ(label->text(), "");
    RunFor(t.delay + driver.step());
    EXPECT_EQ(label->text(), "h");
    RunFor(0.1f);
    EXPECT_EQ(label->text(), "hi");
}

TEST_F(UITextTypeTest, TheUtilityAddsTheComponentAndStoresTheCallbackAfterStarting) {
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Box("plain", &canvasObject->transform(), {0, 0}, {300, 60});
    Text& plain = go->AddComponent<Text>();
    plain.SetText("old");
    scope.reset();
    // Even this query adds the missing component, as the next check shows. The scope is closed
    // first, so the component joins a label that is already live.
    EXPECT_FALSE(UITextTypeUtility::IsSkipable(plain));
    ASSERT_NE(go->GetComponent<UITextType>(), nullptr);
    RunFor(0.5f);
    EXPECT_EQ(plain.text(), "old") << "an added typewriter does not retype the label";

    // Nothing typeable: completes inside SetText, before the new callback is stored.
    int first = 0, second = 0;
    // Because the callback is stored only after the text is started, it misses this immediate
    // completion. The next call puts its own callback in place before "ok" finishes, so the first
    // one never runs.
    UITextTypeUtility::TypeText(plain, "<b></b>", 0, [&] { ++first; });
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(UITextTypeUtility::IsSkipable(plain));
    UITextTypeUtility::TypeText(plain, "ok", 0, [&] { ++second; });
    EXPECT_TRUE(UITextTypeUtility::IsSkipable(plain));
    RunFor(0.5f);
    EXPECT_EQ(plain.text(), "ok");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    // Without a callback, skipping straight after the start must still show the whole text.
    UITextTypeUtility::TypeText(plain, "long text", 1, nullptr);
    UITextTypeUtility::SkipTypeText(plain);
    EXPECT_EQ(plain.text(), "long text");
    // Repeated helper calls must reuse the one component; two typewriters would write to the same
    // label.
    EXPECT_EQ(go->GetComponents<UITextType>().size(), 1u);
}

}  // namespace
}  // namespace uitest
