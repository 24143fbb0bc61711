/*
 * Fills one gallery page with seven cells for typed text, flying images, button groups, lists and
 * paging. The first cell is wide and covers the place of index 1 too, so the others start at 2.
 * Child objects are made first and the widget that works on them is added after; a ticker on the
 * cell's body then plays the demo by itself. The typewriter and the page view also put off their
 * first step to the first frame, through GalleryKit::Once.
 */
#include "app/dev/scenes/GalleryTextPage.h"

#include "app/dev/scenes/GalleryKit.h"
#include "app/dev/scenes/GalleryLanguageHook.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/i18n/I18N.h"
#include "foundation/pool/BhvEasyPool.h"
#include "ui/widgets/UIButtonGroup.h"
#include "ui/widgets/UIDisplayList.h"
#include "ui/widgets/UIDropList.h"
#include "ui/widgets/UIImageFlyTo.h"
#include "ui/widgets/UIPageHandle.h"
#include "ui/widgets/UIPageView.h"
#include "ui/widgets/UITextTypeUtility.h"

using namespace engine;
using NxaUtils::I18n::I18N;
using templates::ThemeKit;

namespace app {
namespace {

// Looks the text up on every call, so typing again after a language change gives the new
// translation. Without I18N it types an empty text.
void TypeSample(Text& label) {
    const I18N* i18n = I18N::Instance();
    UITextTypeUtility::TypeText(label, i18n ? i18n->getValue("^type_sample") : "", 0.06f, nullptr);
}

void Typewriter(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 0, "UITextType · UITextTypeUtility", true);
    GameObject* line = ThemeKit::Node("text", &body->transform(), {-70, 0}, {520, 130});
    Text& label = ThemeKit::Label(line, "", "body", ThemeKit::Colour("brown"), TextAnchor::MiddleLeft);
    // One handle serves the buttons, the hook and the tickers; each callback checks it and does
    // nothing once the label is gone.
    Handle<Text> shown(&label);
    GalleryKit::Button("replay", &body->transform(), {270, 30}, {140, 60}, "red", "^replay", [shown] {
        if (Text* t = shown.get()) TypeSample(*t);
    });
    GalleryKit::Button("skip", &body->transform(), {270, -40}, {140, 60}, "gold", "^skip", [shown] {
        if (Text* t = shown.get()) UITextTypeUtility::SkipTypeText(*t);
    });
    // The label is given typed text, not a translation key, so without the hook the old language
    // would stay until the next 6-second round.
    body->AddComponent<GalleryLanguageHook>().onLanguage = [shown] {
        if (Text* t = shown.get()) TypeSample(*t);
    };
    auto again = [shown] {
        if (Text* t = shown.get()) TypeSample(*t);
    };
    // Starts the sample on the first frame instead of leaving it to the 6-second ticker.
    GalleryKit::Once(body, again);
    GalleryKit::Every(body, 6.0f, again);
}

void FlyTo(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 2, "UIImageFlyTo");
    GameObject* target = ThemeKit::Node("target", &body->transform(), {110, 0}, {70, 70});
    ThemeKit::Picture(target, "icon_coin").SetRaycastTarget(false);
    GameObject* emitter = ThemeKit::Node("emitter", &body->transform(), {-100, 0}, {10, 10});
    ThemeKit::Picture(ThemeKit::Node("image", &emitter->transform(), {0, 0}, {44, 44}), "icon_coin")
        .SetRaycastTarget(false);
    emitter->AddComponent<NxaUtils::BhvEasyPool>();
    auto& fly = emitter->AddComponent<UIImageFlyTo>();
    fly.targetObject = target;
    fly.radiusMin = 30;
    fly.radiusMax = 50;
    fly.animateType = UIImageFlyTo::AnimateType::ExplodeMove;
    Handle<UIImageFlyTo> burst(&fly);
    GalleryKit::Button("fly", &body->transform(), {-100, -34}, {120, 54}, "red", "^fly", [burst] {
        if (UIImageFlyTo* f = burst.get()) f->Emit(8, 0.8f);
    });
    GalleryKit::Every(body, 3.0f, [burst] {
        if (UIImageFlyTo* f = burst.get()) f->Emit(6, 0.8f);
    });
}

void ButtonGroup(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 3, "UIButtonGroup");
    GameObject* group = ThemeKit::Node("group", &body->transform(), {0, 20}, {300, 70});
    std::vector<Image*> faces;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = ThemeKit::Node("b" + std::to_string(i), &group->transform(), {-100.0f + 100 * i, 0}, {84, 64});
        // Collected in child order, so `faces[k]` belongs to the button of index k. The labels
        // count from 1, the indices from 0.
        faces.push_back(&ThemeKit::Picture(b, "button_grey"));
        ThemeKit::Label(ThemeKit::Stretch("label", &b->transform()), std::to_string(i + 1), "button",
                        ThemeKit::Colour("brown"));
    }
    auto& buttons = group->AddComponent<UIButtonGroup>();
    GameObject* said = ThemeKit::Node("said", &body->transform(), {0, -46}, {300, 40});
    Text& saidText = ThemeKit::Label(said, "", "small", ThemeKit::Colour("brown"));
    // Copies the vector, since the local one ends with this function; the images it points to stay
    // in the scene.
    auto select = [faces, &saidText](int index) {
        for (size_t k = 0; k < faces.size(); ++k)
            faces[k]->SetSprite(ThemeKit::Sprite(static_cast<int>(k) == index ? "button_gold" : "button_grey"));
        saidText.SetText("OnButtonDownIndex(" + std::to_string(index) + ")");
    };
    buttons.OnButtonDownIndex.AddListener(select);
    // Paints the first state by calling the lambda, not the group, so the group's lastSelectIndex
    // is left as it is.
    select(0);
    GalleryKit::Every(body, 1.5f, [&buttons, group] {
        // Passes the next child to OnButtonClick, so the listener above repaints. The 3 is the
        // number of buttons made: after index 2 comes (2 + 1) % 3 = 0.
        buttons.OnButtonClick(group->transform().GetChild((buttons.lastSelectIndex + 1) % 3)->gameObject());
    });
}

void DropList(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 4, "UIDropList");
    GameObject* list = ThemeKit::Node("list", &body->transform(), {0, 0}, {300, 140});
    GameObject* area = ThemeKit::Anchored("area", &list->transform(), {0.5f, 1}, {0, 0}, {300, 140});
    // Pivot on the top edge, so folding moves only the lower edge.
    area->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    ThemeKit::Picture(area, "panel").SetRaycastTarget(false);
    area->AddComponent<RectMask2D>();
    // Row centres lie 70 and 106 below the top; 34 high, the last one ends at 123, inside the open
    // 140.
    for (int i = 0; i < 2; ++i) {
        GameObject* row = ThemeKit::Anchored("row" + std::to_string(i), &area->transform(), {0.5f, 1},
                                             {0, -70.0f - 36 * i}, {260, 34});
        ThemeKit::Label(row, "· " + std::string(i == 0 ? "UIDropList.OnClick" : "onChangeDisplay"), "tiny",
                        ThemeKit::Colour("brown"));
    }
    engine::Button& header = GalleryKit::Button("header", &area->transform(), {0, 0}, {280, 50}, "blue", "^fold", {});
    auto* headerRect = header.GetComponent<RectTransform>();
    // Anchors first, as the position is measured from them. Tied to the top, the header stays put
    // while the area's height changes.
    headerRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    headerRect->SetAnchoredPosition({0, -28});
    auto& drop = list->AddComponent<UIDropList>();
    drop.contentArea = area->GetComponent<RectTransform>();
    drop.m_Button = &header;
    // Room for the header when folded: 50 high and centred 28 down, it spans 3 to 53.
    drop.minSize = 56;
    GalleryKit::Every(body, 2.5f, [&drop] { drop.OnClick(); });
}

void DisplayList(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 5, "UIDisplayList");
    GameObject* row = ThemeKit::Node("row", &body->transform(), {0, 0}, {300, 70});
    const char* icons[] = {"icon_star", "icon_coin", "icon_redpacket", "icon_hammer", "icon_gift"};
    for (int i = 0; i < 5; ++i)
        ThemeKit::Picture(ThemeKit::Node(icons[i], &row->transform(), {-120.0f + 60 * i, 0}, {52, 52}), icons[i])
            .SetRaycastTarget(false);
    auto& list = row->AddComponent<UIDisplayList>();
    auto step = std::make_shared<int>(0);
    GalleryKit::Every(body, 1.2f, [&list, step] {
        // Leaves out the icons where (i + step) % 3 is 0: step 1 shows 0, 1, 3, 4, step 2 shows 0,
        // 2, 3, step 3 shows 1, 2, 4, and then it repeats.
        ++*step;
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i)
            if ((i + *step) % 3 != 0) shown.push_back(i);
        list.SetDisplay(shown);
    });
}

void PageHandle(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 6, "UIBaseTab · UIPageHandle");
    GameObject* dots = ThemeKit::Node("dots", &body->transform(), {0, 0}, {300, 60});
    GameObject* dot = ThemeKit::Node("dot", &dots->transform(), {-90, 0}, {44, 44});
    ThemeKit::Picture(ThemeKit::Stretch("face", &dot->transform()), "badge_count", ThemeKit::Colour("red"));
    auto& handle = dots->AddComponent<UIPageHandle>();
    handle.Init(0, 4);
    // After Init, so the loop reaches the dots Init put in the row and not just the one made
    // above. Four of them land at -90, -30, 30 and 90, centred on the row.
    for (Transform* d : dots->transform().GetChildren())
        d->GetComponent<RectTransform>()->SetAnchoredPosition({-90.0f + 60 * d->GetSiblingIndex(), 0});
    GalleryKit::Every(body, 1.0f, [&handle] { handle.ToggleTab((handle.curIndex + 1) % 4); });
}

void PageView(GameObject* page) {
    GameObject* body = GalleryKit::Cell(page, 7, "UIPageView");
    GameObject* view = ThemeKit::Node("view", &body->transform(), {0, 8}, {300, 110});
    ThemeKit::Picture(view, "panel").SetRaycastTarget(true);
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollRect>();
    GameObject* strip = GameObject::Create<RectTransform>("content", &view->transform());
    auto* rect = strip->GetComponent<RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    scroll.SetContent(rect);
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    const char* icons[] = {"icon_redpacket", "icon_gift", "icon_phone"};
    for (const char* icon : icons) {
        GameObject* cell = ThemeKit::Node(icon, &strip->transform(), {0, 0}, {300, 110});
        cell->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {0, 0.5f});
        ThemeKit::Picture(ThemeKit::Node("icon", &cell->transform(), {0, 0}, {80, 80}), icon).SetRaycastTarget(false);
    }
    GameObject* dots = ThemeKit::Node("dots", &body->transform(), {0, -62}, {200, 24});
    ThemeKit::Picture(ThemeKit::Node("dot", &dots->transform(), {0, 0}, {18, 18}), "badge_count",
                      ThemeKit::Colour("red"));
    auto& pager = view->AddComponent<UIPageView>();
    pager.manualInit = true;
    pager.content = rect;
    pager.mPageHandle = &dots->AddComponent<UIPageHandle>();
    Handle<GameObject> dotRow(dots);
    GalleryKit::Once(body, [&pager, dotRow] {
        pager.InitPage(0, 3);
        // Placed after InitPage, as the dots have to exist first: -30, 0 and 30.
        if (GameObject* row = dotRow.get())
            for (Transform* d : row->transform().GetChildren())
                d->GetComponent<RectTransform>()->SetAnchoredPosition({-30.0f + 30 * d->GetSiblingIndex(), 0});
    });
    // Has to wrap at the count given to InitPage: page 2 is followed by 0.
    GalleryKit::Every(body, 2.0f, [&pager] { pager.PageTo((pager.page() + 1) % 3); });
}

}  // namespace

void GalleryTextPage::Build(Transform* strip) {
    GameObject* page = GalleryKit::Page("text", strip, "^page_text");
    Typewriter(page);
    FlyTo(page);
    ButtonGroup(page);
    DropList(page);
    DisplayList(page);
    PageHandle(page);
    PageView(page);
}

}  // namespace app
