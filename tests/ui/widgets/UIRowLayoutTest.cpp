/*
 * Places the active children of a row side by side around its centre and checks their left edges.
 * The layout reads widths from the children, skips hidden ones and writes only horizontal
 * positions. A row can also take on the width of its content, which lets an outer row treat it as
 * a single item.
 */
#include "ui/widgets/UIRowLayout.h"

#include "../UiWindowScene.h"

namespace uitest {
namespace {

class UIRowLayoutTest : public UiWindowScene {
protected:
    // Left edges of the active children in the row's own space (centre at 0).
    static std::vector<float> Lefts(UIRowLayout& row) {
        std::vector<float> out;
        for (Transform* t : row.transform().GetChildren()) {
            if (!t->gameObject().activeSelf()) continue;
            // The first local corner is the bottom left one, measured from the pivot, so adding
            // the local position gives the left edge in the row's space whatever the pivot is. For
            // b, 60 wide with its pivot on the right, that is -60 + 40 = -20.
            out.push_back(t->gameObject().GetComponent<RectTransform>()->GetLocalCorners()[0].x + t->localPosition().x);
        }
        return out;
    }
};

TEST_F(UIRowLayoutTest, ActiveChildrenLineUpCentredWhateverTheirAnchorsAndPivots) {
    // Held by pointer so that the scope can be closed halfway through the test, before frames run.
    auto scope = std::make_unique<BuildScope>();
    GameObject* go = Box("row", &canvasObject->transform(), {0, 0}, {300, 80});
    GameObject* a = Box("a", &go->transform(), {0, 0}, {40, 60});
    GameObject* b = Box("b", &go->transform(), {77, 5}, {60, 60});
    b->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});  // anchored at the left edge
    b->GetComponent<RectTransform>()->SetPivot({1, 0.5f});
    GameObject* c = Box("c", &go->transform(), {-50, -7}, {20, 60});
    auto& row = go->AddComponent<UIRowLayout>();
    row.spacing = 10;
    // The widths 40, 60 and 20 plus two gaps of 10 make 140, so the row starts at -70 and the next
    // edges are -70 + 50 = -20 and -20 + 70 = 50.
    row.Arrange();
    EXPECT_FLOAT_EQ(row.Width(), 140);
    EXPECT_EQ(Lefts(row), (std::vector<float>{-70, -20, 50}));
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->anchoredPosition().y, 5) << "heights are left alone";
    EXPECT_FLOAT_EQ(c->GetComponent<RectTransform>()->anchoredPosition().y, -7);

    // A hidden child leaves no gap; the row is arranged again after the frame's updates.
    scope.reset();
    a->SetActive(false);
    // The two left take 60 + 10 + 20 = 90, giving edges at -45 and 25 without a direct call to
    // arrange.
    Frames();
    EXPECT_EQ(Lefts(row), (std::vector<float>{-45, 25}));
}

TEST_F(UIRowLayoutTest, ARowThatFitsItsWidthSitsInsideAnotherAsOneItem) {
    BuildScope scope;
    GameObject* line = Box("line", &canvasObject->transform(), {0, 0}, {0, 80});
    Box("prefix", &line->transform(), {0, 0}, {50, 60});
    GameObject* number = Box("number", &line->transform(), {0, 0}, {10, 60});
    for (const char* d : {"d1", "d2", "d3"}) Box(d, &number->transform(), {0, 0}, {30, 60});
    auto& digits = number->AddComponent<UIRowLayout>();
    digits.fitWidth = true;
    // A negative spacing makes the digits overlap: 3 * 30 - 2 * 5 = 80.
    digits.spacing = -5;
    Box("suffix", &line->transform(), {0, 0}, {50, 60});
    auto& outer = line->AddComponent<UIRowLayout>();
    // Only the outer row is asked, so it must bring the inner row up to date before using its
    // width. With 80 instead of the initial 10 the total is 50 + 80 + 50 = 180, which starts at
    // -90.
    outer.Arrange();
    EXPECT_FLOAT_EQ(number->GetComponent<RectTransform>()->sizeDelta().x, 80);
    EXPECT_EQ(Lefts(outer), (std::vector<float>{-90, -40, 40}));
    EXPECT_EQ(Lefts(digits), (std::vector<float>{-40, -15, 10}));

    // Two digits take 55, so the outer total shrinks to 155 and starts at -77.5.
    number->transform().GetChild(2)->gameObject().SetActive(false);
    outer.Arrange();
    EXPECT_EQ(Lefts(outer), (std::vector<float>{-77.5f, -27.5f, 27.5f}));
}

}  // namespace
}  // namespace uitest
