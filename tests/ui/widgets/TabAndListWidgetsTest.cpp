// Tabs, page dots, button groups, drop lists and display lists, pressed through the pointer.
#include <vector>

#include "../UiWindowScene.h"
#include "ui/widgets/UIBaseTab.h"
#include "ui/widgets/UIButtonGroup.h"
#include "ui/widgets/UIDisplayList.h"
#include "ui/widgets/UIDropList.h"
#include "ui/widgets/UIPageHandle.h"

namespace uitest {
namespace {

// Selected tabs are gold.
class GoldTab : public UIBaseTab {
protected:
    // The base class decides which tab is selected and passes the result here. The colour is the
    // one visible trace, and Gold() reads it back.
    void UpdateTabState(GameObject& tab, bool isSelected) override {
        tab.GetComponent<Image>()->SetColor(isSelected ? Color(1, 0.8f, 0, 1) : Color::white());
    }
};

class TabAndListWidgetsTest : public UiWindowScene {
protected:
    // A row of `n` 100 x 80 children with images, 120 apart, centred on the screen.
    GameObject* Row(const char* name, int n, float y = 0) {
        GameObject* go = Box(name, &canvasObject->transform(), {0, y}, {600, 100});
        // The first child sits at -120 * (n - 1) / 2, which centres the row: three children lie at
        // -120, 0 and 120, two at -60 and 60.
        for (int i = 0; i < n; ++i) {
            GameObject* c = Box(("item" + std::to_string(i)).c_str(), &go->transform(),
                                {-120.0f * (n - 1) / 2 + 120.0f * i, 0}, {100, 80});
            c->AddComponent<Image>();
        }
        return go;
    }
    Vector2 ChildCentre(GameObject* row, int i) {
        return Centre(*row->transform().GetChild(i)->gameObject().GetComponent<RectTransform>());
    }
    // One character per child in child order: a dot for white, an x for any other colour. Every
    // child must have an Image.
    static std::string Gold(GameObject* row) {
        std::string s;
        for (Transform* t : row->transform().GetChildren())
            s += t->gameObject().GetComponent<Image>()->color() == Color::white() ? '.' : 'x';
        return s;
    }
};

TEST_F(TabAndListWidgetsTest, TabsChangeOnPressAndOnlyWhenTheSelectionMoves) {
    GameObject* row = Row("tabs", 3);
    auto& tabs = row->AddComponent<GoldTab>();
    std::vector<int> changes;
    // Attached before Init, so the later list also proves that selecting the first tab at the
    // start raises no event.
    tabs.onTabChange.AddListener([&](int i) { changes.push_back(i); });
    tabs.Init();
    EXPECT_EQ(Gold(row), "x..");

    Tap(ChildCentre(row, 2));
    EXPECT_EQ(tabs.curIndex, 2);
    EXPECT_EQ(Gold(row), "..x");
    // Two requests that lead nowhere: tab 2 is already selected, and there is no tab after it to
    // move on to.
    Tap(ChildCentre(row, 2));
    tabs.NextTab();
    EXPECT_EQ(changes, std::vector<int>{2}) << "the selected tab and the end of the row raise nothing";
    tabs.BackTab();
    // An index below the row is clamped to the first tab: the selection goes from 1 to 0 and is
    // reported as 0, not -5. The BackTab after the check then has nowhere to go.
    tabs.ToggleTab(-5);
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    tabs.BackTab();
    EXPECT_EQ(changes.size(), 3u);
    // Repaints the tabs as if 1 were selected, but leaves curIndex and the listeners alone.
    tabs.ForceUpdateDisplay(1);
    EXPECT_EQ(Gold(row), ".x.");
    EXPECT_EQ(tabs.curIndex, 0);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(TabAndListWidgetsTest, PageDotsGrowOrHideToThePageCount) {
    struct Case {
        int pages;
        int children;
        const char* shown;
    };
    // The row starts with three dots. Five pages add two copies, two pages hide the third dot
    // without removing it, and three leave the row as it is.
    for (const Case& c : {Case{5, 5, "xxxxx"}, Case{2, 3, "xx."}, Case{3, 3, "xxx"}}) {
        SCOPED_TRACE(c.pages);
        GameObject* row = Row("dots", 3, -400);
        auto& dots = row->AddComponent<UIPageHandle>();
        dots.Init(0, c.pages);
        EXPECT_EQ(row->transform().childCount(), c.children);
        std::string shown;
        for (Transform* t : row->transform().GetChildren()) shown += t->gameObject().activeSelf() ? 'x' : '.';
        EXPECT_EQ(shown, c.shown);
        // Page 0 is current, so its dot is opaque white while the next one is dimmed to 0.6.
        EXPECT_EQ(row->transform().GetChild(0)->gameObject().GetComponent<Image>()->color(), Color::white());
        EXPECT_FLOAT_EQ(row->transform().GetChild(1)->gameObject().GetComponent<Image>()->alpha(), 0.6f);
        DestroyImmediate(row);
    }
    GameObject* row = Row("dots", 3, -400);
    auto& dots = row->AddComponent<UIPageHandle>();
    dots.Init(0, 3);
    Tap(ChildCentre(row, 1));
    EXPECT_EQ(dots.curIndex, 1);
    // Looks a few frames into the animation, when the scale has left 1. After a further 0.6
    // seconds it must be back at exactly 1, or repeated presses would slowly change the dot's
    // size.
    Frames(3);
    EXPECT_NE(row->transform().GetChild(1)->localScale(), Vector3(1, 1, 1)) << "the pressed dot punches";
    RunFor(0.6f);
    EXPECT_EQ(row->transform().GetChild(1)->localScale(), Vector3(1, 1, 1));
}

TEST_F(TabAndListWidgetsTest, AButtonGroupReportsThePressedChildByPlaceOrName) {
    GameObject* row = Row("items", 2);
    auto& group = row->AddComponent<UIButtonGroup>();
    std::vector<int> byIndex;
    std::vector<std::string> byName;
    // Both listeners stay attached throughout. Each list ends with a single entry, which shows
    // that the mode picks one event and does not raise both.
    group.OnButtonDownIndex.AddListener([&](int i) { byIndex.push_back(i); });
    group.OnButtonDown.AddListener([&](std::string n) { byName.push_back(n); });
    Tap(ChildCentre(row, 1));
    group.mode = UIButtonGroup::Mode::Name;
    Tap(ChildCentre(row, 0));
    EXPECT_EQ(byIndex, std::vector<int>{1});
    EXPECT_EQ(byName, std::vector<std::string>{"item0"});
    // The last selection is recorded in Name mode too: the second press moved it from child 1 to
    // child 0.
    EXPECT_EQ(group.lastSelectIndex, 0);
    EXPECT_EQ(group.lastSelectGameobject.get(), &row->transform().GetChild(0)->gameObject());
}

TEST_F(TabAndListWidgetsTest, ADropListFoldsOverFourTenthsOfASecondAndIgnoresPressesMeanwhile) {
    UIDropList* drop = nullptr;
    RectTransform* area = nullptr;
    GameObject* button = nullptr;
    {
        // The area and button are assigned after AddComponent, so the list must not wake before
        // the scope ends. On waking it takes over the area and folds it from 500 to 128; the full
        // height is what it later opens to.
        BuildScope scope;
        GameObject* go = Box("drop", &canvasObject->transform(), {0, 0}, {400, 500});
        button = Box("toggle", &go->transform(), {0, 300}, {200, 80});
        button->AddComponent<Image>();
        auto& b = button->AddComponent<Button>();
        area = Box("area", &go->transform(), {0, 0}, {400, 500})->GetComponent<RectTransform>();
        drop = &go->AddComponent<UIDropList>();
        drop->contentArea = area;
        drop->m_Button = &b;
    }
    std::vector<bool> heard;
    drop->onChangeDisplay.AddListener([&](bool wasShown) { heard.push_back(wasShown); });
    EXPECT_FLOAT_EQ(area->size().y, 128.0f) << "folded on creation";
    EXPECT_FLOAT_EQ(area->size().x, 400.0f);
    // The button is a sibling of the area, not its child, so this point stays valid while the area
    // changes height.
    const Vector2 at = Centre(*button->GetComponent<RectTransform>());
    Tap(at);
    EXPECT_TRUE(drop->isMoving());
    // If this press counted, it would show up as an extra entry in heard.
    Tap(at);  // ignored
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(area->size().y, 500.0f);
    EXPECT_TRUE(drop->isShow());
    EXPECT_FALSE(drop->isMoving());
    Tap(at);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(area->size().y, 128.0f);
    EXPECT_FALSE(drop->isShow());
    // The event passes the state before the change: false when opening, true when folding.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(TabAndListWidgetsTest, ADisplayListShowsExactlyTheListedChildren) {
    GameObject* row = Row("list", 4);
    auto& list = row->AddComponent<UIDisplayList>();
    auto shown = [&] {
        std::string s;
        for (Transform* t : row->transform().GetChildren()) s += t->gameObject().activeSelf() ? 'x' : '.';
        return s;
    };
    // "other" matches no child and is passed over without disturbing the rest.
    list.SetDisplay(std::vector<std::string>{"item1", "item3", "other"});
    EXPECT_EQ(shown(), ".x.x");
    // The new list replaces the old one, so item1 and item3 are hidden again. Index 7 is beyond
    // the four children and is ignored.
    list.SetDisplay(std::vector<int>{0, 2, 7});
    EXPECT_EQ(shown(), "x.x.");
    int visited = 0;
    list.UpdateDisplayChild([&](GameObject&) { ++visited; });
    // The callback runs for the two displayed children and not for the hidden ones.
    EXPECT_EQ(visited, 2);
}

}  // namespace
}  // namespace uitest
