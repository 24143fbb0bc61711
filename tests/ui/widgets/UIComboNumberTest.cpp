/*
 * Drives the combo counter through its public calls and checks what the player would see: its
 * alpha, the digit and word sprites, and the width of its bar. The fixture builds a small scene
 * with two links of three images each; the tests then call Init, add matches and let time run.
 * Small helpers read the results back from the scene objects.
 */
#include "ui/widgets/UIComboNumber.h"

#include "../TestSprites.h"
#include "../UiWindowScene.h"
#include "support/ScriptedSeams.h"
#include "ui/UIGameFlow.h"
#include "ui/widgets/UICustomBar.h"

namespace uitest {
namespace {

class UIComboNumberTest : public UiWindowScene {
protected:
    void SetUp() override {
        UiWindowScene::SetUp();
        BuildScope scope;
        GameObject* go = Box("combo", &canvasObject->transform(), {0, 300}, {300, 120});
        combo = &go->AddComponent<UIComboNumber>();
        combo->sprites = NumberedSprites("d", 50);  // five colour blocks: d0..d9 is block 0
        combo->spriteCombos = NumberedSprites("word", 5);
        GameObject* shown = Box("root", &go->transform(), {0, 0}, {300, 120});
        combo->root = shown;
        // The order matters: links[0] is the shadow and links[1] the face, and the tests pick them
        // by index.
        for (const char* name : {"shadow", "face"}) {
            GameObject* link = Box(name, &shown->transform(), {0, 0}, {300, 100});
            for (const char* part : {"tens", "units", "word"})
                Box(part, &link->transform(), {0, 0}, {40, 60})->AddComponent<Image>();
            combo->links.push_back(&link->transform());
        }
        GameObject* bar = Box("bar", &shown->transform(), {0, -50}, {400, 12});
        bar->AddComponent<Image>();
        combo->customBar = &bar->AddComponent<UICustomBar>();
    }
    void TearDown() override {
        // The pause test installs a flow whose lambda refers to a local of its own body, so the
        // seams are reset here, before the base class tears the scene down.
        GameSeams::InstallReal();
        UiWindowScene::TearDown();
    }
    std::string Part(int link, const char* part) {
        Transform* t = combo->links[static_cast<size_t>(link)]->Find(part);
        // A hidden image reads as "-" and a visible one without a sprite as "?", so the two cases
        // fail differently.
        if (!t->gameObject().activeSelf()) return "-";
        auto s = t->gameObject().GetComponent<Image>()->sprite();
        return s ? s->name : "?";
    }
    float Alpha() { return combo->GetComponent<CanvasGroup>()->alpha(); }
    float BarWidth() { return combo->customBar->GetComponent<RectTransform>()->size().x; }
    UIComboNumber* combo = nullptr;
};

TEST_F(UIComboNumberTest, HiddenOnTheFirstMatchShownFromTheSecondInItsColour) {
    combo->Init();
    combo->AddCombo();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(combo->isCombing);
    combo->AddCombo();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(combo->isCombing);
    // Combos below 6 use colour 1, i.e. block 0; the first link always uses colour 0, block 4.
    EXPECT_EQ(Part(1, "tens"), "-");
    EXPECT_EQ(Part(1, "units"), "d2");
    EXPECT_EQ(Part(1, "word"), "word0");
    // The sprite index is block * 10 + digit: 4 * 10 + 2 = 42 here, 0 * 10 + 2 = 2 on the face.
    EXPECT_EQ(Part(0, "units"), "d42");
    EXPECT_EQ(Part(0, "word"), "word4");

    struct Step {
        int combo;
        const char *tens, *units, *word;
    };
    // Steps must rise, because the loop only adds matches. 6 and 10 are the first combos of the
    // next two colours, so 9 still reads block 1 and 10 reads block 2 with a tens digit.
    for (const Step& s : {Step{6, "-", "d16", "word1"}, Step{9, "-", "d19", "word1"}, Step{10, "d21", "d20", "word2"},
                          Step{23, "d22", "d23", "word2"}}) {
        while (combo->combo < s.combo) combo->AddCombo();
        EXPECT_EQ(Part(1, "tens"), s.tens) << s.combo;
        EXPECT_EQ(Part(1, "units"), s.units) << s.combo;
        EXPECT_EQ(Part(1, "word"), s.word) << s.combo;
    }
}

TEST_F(UIComboNumberTest, TheBarShrinksOverThreeSecondsThenTheCounterFadesAndResets) {
    combo->Init();
    combo->AddCombo();
    combo->AddCombo();
    Frames();
    // One frame of 1/60 s is 1/180 of the three seconds, which leaves about 397.8 of 400.
    EXPECT_NEAR(BarWidth(), 400 * (1 - 1.0f / 180), 0.5f);
    RunFor(1.5f);
    EXPECT_NEAR(BarWidth(), 200, 3);
    EXPECT_FLOAT_EQ(combo->transform().localScale().x, 1.0f) << "the punch is over";

    // A match refills the bar.
    combo->AddCombo();
    Frames();
    EXPECT_GT(BarWidth(), 395);
    RunFor(3.0f);
    EXPECT_FALSE(combo->isCombing);
    EXPECT_LT(Alpha(), 1.0f) << "fading out";
    RunFor(0.5f);
    EXPECT_EQ(combo->combo, 0);
    EXPECT_FALSE(combo->root->activeSelf());
    combo->AddCombo();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "a new first match shows nothing";
}

TEST_F(UIComboNumberTest, FromTenTheBarStartsAtNineTenthsAndAPauseHoldsIt) {
    combo->Init();
    while (combo->combo < 10) combo->AddCombo();
    Frames();
    EXPECT_NEAR(BarWidth(), 360 * (1 - 1.0f / 180), 0.1f);
    bool paused = true;
    auto flow = std::make_unique<testsupport::ScriptedGameFlow>();
    flow->isGamePaused = [&] { return paused; };
    UIGameFlow::Install(std::move(flow));
    // Longer than the whole three-second countdown, so a bar that ignored the pause would have run
    // out.
    RunFor(5.0f);
    EXPECT_TRUE(combo->isCombing);
    EXPECT_NEAR(BarWidth(), 360 * (1 - 1.0f / 180), 0.1f);
    paused = false;
    RunFor(3.1f);
    EXPECT_FALSE(combo->isCombing);
}

}  // namespace
}  // namespace uitest
