/*
 * Sets up the Gallery scene and runs it. Register gives Build to the SceneManager; Build makes the
 * I18N object, the canvas, the header and the swipeable pages, and leaves handles to the pager and
 * the language row on a GalleryScene component. Start then needs those handles: it opens the first
 * page, snaps the cells and switches far pages off. A language button calls SetLanguage, which
 * only tells I18N; the change signal comes back through GalleryLanguageHook to ShowLanguage, which
 * repaints the buttons.
 */
#include "app/dev/scenes/GalleryScene.h"

#include <algorithm>
#include <cstdlib>

#include "app/dev/scenes/GalleryBarsPage.h"
#include "app/dev/scenes/GalleryI18NPage.h"
#include "app/dev/scenes/GalleryIndexPage.h"
#include "app/dev/scenes/GalleryKit.h"
#include "app/dev/scenes/GalleryLanguageHook.h"
#include "app/dev/scenes/GalleryLayoutPage.h"
#include "app/dev/scenes/GalleryNumbersPage.h"
#include "app/dev/scenes/GalleryTextPage.h"
#include "app/scenes/GameScenePreload.h"
#include "app/templates/ThemeKit.h"
#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/i18n/I18N.h"
#include "ui/widgets/UICanvasFit.h"
#include "ui/widgets/UIPageHandle.h"
#include "ui/widgets/UIPageView.h"
#include "ui/widgets/UIRowLayout.h"
#include "ui/widgets/UISafeArea.h"

using namespace engine;
using namespace NxaUtils::I18n;
using templates::ThemeKit;

namespace app {
namespace {

// Strips kept free above and below the pages: a safe area 1280 high leaves them 1280 - 196 - 64 =
// 1020.
constexpr float kHeader = 196;
constexpr float kFooter = 64;

struct LanguageButton {
    LanguageCode code;
    const char* key;
};
constexpr LanguageButton kLanguages[] = {
    {LanguageCode::ZH, "^lang_zh"}, {LanguageCode::EN, "^lang_en"}, {LanguageCode::TW, "^lang_tw"}};

void MakeI18N() {
    GameObject* go = GameObject::Create("I18N");
    auto& i18n = go->AddComponent<I18N>();
    i18n._langWordFile = "i18n/words";
    i18n._langSectionFile = "i18n/sections";
    i18n._useCustomFonts = true;
    // One font file serves all three; English runs longer, so it is set a little smaller, and the
    // traditional characters get a little more room between lines.
    I18NFonts en;
    en.lang = LanguageCode::EN;
    en.customFontSizeOffset = true;
    en.fontSizeOffsetPercent = -10;
    I18NFonts tw;
    tw.lang = LanguageCode::TW;
    tw.customLineSpacing = true;
    tw.lineSpacing = 1.15f;
    i18n._langFonts = {en, tw};
}

// `safe` must already carry its UISafeArea, which is handed on to the layout page.
UIPageView& PageView(Transform* safe) {
    GameObject* view = ThemeKit::Stretch("pages", safe);
    auto* r = view->GetComponent<RectTransform>();
    r->SetOffsetMin({0, kFooter});
    r->SetOffsetMax({0, -kHeader});
    // A clear picture takes the swipes between the cells.
    ThemeKit::Picture(view, "white", Color::clear());
    view->AddComponent<RectMask2D>();
    auto& scroll = view->AddComponent<ScrollRect>();
    GameObject* strip = GameObject::Create<RectTransform>("content", &view->transform());
    auto* content = strip->GetComponent<RectTransform>();
    // Anchor and pivot on the left edge, so the strip extends rightwards from the first page.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    scroll.SetContent(content);
    scroll.SetVertical(false);
    // Without inertia the strip does not coast on after a swipe and pull against the pager.
    scroll.SetInertia(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);

    // The order of these calls is the page number used by startPage, the pager and ShowNear:
    // numbers 0, text 1, up to I18N 5. Their count has to match kPages, which Start passes to
    // InitPage.
    GalleryNumbersPage::Build(&strip->transform());
    GalleryTextPage::Build(&strip->transform());
    GalleryIndexPage::Build(&strip->transform());
    GalleryBarsPage::Build(&strip->transform());
    GalleryLayoutPage::Build(&strip->transform(), safe->gameObject().GetComponent<UISafeArea>());
    GalleryI18NPage::Build(&strip->transform());

    GameObject* dots = ThemeKit::Anchored("dots", safe, {0.5f, 0}, {0, kFooter / 2}, {400, 40});
    GameObject* dot = ThemeKit::Node("dot", &dots->transform(), {0, 0}, {26, 26});
    ThemeKit::Picture(ThemeKit::Stretch("face", &dot->transform()), "badge_count", ThemeKit::Colour("gold"));
    dots->AddComponent<UIRowLayout>().spacing = 14;
    auto& pager = view->AddComponent<UIPageView>();
    // Start calls InitPage itself, once the first page is known.
    pager.manualInit = true;
    pager.content = content;
    pager.mPageHandle = &dots->AddComponent<UIPageHandle>();
    return pager;
}

}  // namespace

void GalleryScene::Register() {
    SceneManager::RegisterScene(kName, &GalleryScene::Build);
    SceneManager::RegisterPreload(kName, &GameScenePreload::ListPictures);  // as the World's
}

void GalleryScene::Build(Scene&) {
    // Lives to the end of Build, so it spans the creation of the whole scene.
    BuildScope scope;
    MakeI18N();
    GameObject* root = GameObject::Create<RectTransform>("GalleryCanvas");
    auto& scaler = root->AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    root->AddComponent<Canvas>();
    root->AddComponent<UICanvasFit>();
    // Its handles are still empty here and are filled further down, before Build returns; Start
    // relies on them.
    auto& director = root->AddComponent<GalleryScene>();

    ThemeKit::Picture(ThemeKit::Stretch("bg", &root->transform()), "white", ThemeKit::Colour("redDark"))
        .SetRaycastTarget(false);
    GameObject* safe = ThemeKit::Stretch("safe", &root->transform());
    safe->AddComponent<UISafeArea>();

    GameObject* header = ThemeKit::Anchored("header", &safe->transform(), {0.5f, 1}, {0, -kHeader / 2}, {720, kHeader});
    GameObject* title = ThemeKit::Node("title", &header->transform(), {0, 58}, {520, 64});
    GalleryKit::Localized(title, "^gallery_title", "title", ThemeKit::Colour("gold"));
    GameObject* hint = ThemeKit::Node("hint", &header->transform(), {0, 10}, {600, 30});
    GalleryKit::Localized(hint, "^gallery_hint", "tiny", ThemeKit::Colour("goldLight"));
    ThemeKit::TextButton("back", &header->transform(), {-300, 58}, {96, 64}, "grey", "‹",
                         [] { SceneManager::LoadScene("Test"); });
    GameObject* languages = ThemeKit::Node("languages", &header->transform(), {0, -52}, {660, 64});
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const LanguageButton l = kLanguages[i];
        Handle<GalleryScene> self(&director);
        // The object's name is the text of the language code, which ShowLanguage compares to find
        // the current button. Centres at -220, 0 and 220 with a width of 200 leave gaps of 20.
        GalleryKit::Button(std::string(ToString(l.code)), &languages->transform(), {-220.0f + 220 * i, 0}, {200, 60},
                           "grey", l.key, [self, l] {
                               if (GalleryScene* g = self.get()) g->SetLanguage(l.code);
                           });
    }
    director.languages_ = languages;
    director.pages_ = &PageView(&safe->transform());
    root->AddComponent<GalleryLanguageHook>().onLanguage = [self = Handle<GalleryScene>(&director)] {
        if (GalleryScene* g = self.get()) g->ShowLanguage();
    };
}

UIPageView* GalleryScene::pages() const { return pages_.get(); }

// The bands hang on the canvas root because the safe panel lies inside the covered edges.
void GalleryScene::ShowCoveredEdges() {
    const auto* area = GetComponentInChildren<UISafeArea>();
    if (area == nullptr) return;
    // Dark where the device covers the screen, so a simulated notch and home bar can be seen.
    const float top = -area->edgeRect.top, bottom = area->edgeRect.bottom;
    // An edgeRect.top of -44 gives top = 44: a band 44 high, centred 22 below the screen's upper
    // edge. Without a covered edge nothing is drawn.
    if (top > 0) {
        GameObject* notch = ThemeKit::Anchored("notch", &transform(), {0.5f, 1}, {0, -top / 2}, {720, top});
        ThemeKit::Picture(notch, "white", Color(0, 0, 0, 0.75f)).SetRaycastTarget(false);
    }
    if (bottom > 0) {
        GameObject* bar = ThemeKit::Anchored("homeBar", &transform(), {0.5f, 0}, {0, bottom / 2}, {720, bottom});
        ThemeKit::Picture(bar, "white", Color(0, 0, 0, 0.75f)).SetRaycastTarget(false);
    }
}

void GalleryScene::Start() {
    ShowCoveredEdges();
    if (UIPageView* p = pages_.get()) {
        // Brings an out-of-range startPage back: 9 opens page 5, -1 opens page 0.
        const int first = std::clamp(startPage, 0, kPages - 1);
        p->InitPage(first, kPages);
        // Snapping works from the height a page has now, so it waits for the built scene, and it
        // goes before ShowNear switches far pages off.
        if (RectTransform* strip = p->content.get())
            for (Transform* page : strip->GetChildren()) GalleryKit::SnapRows(&page->gameObject());
        Handle<GalleryScene> self(this);
        p->OnPageChanged = [self](int page) {
            if (GalleryScene* g = self.get()) g->ShowNear(page);
        };
        // Called by hand: OnPageChanged was set only after InitPage, so the opening page is not
        // reported through it.
        ShowNear(first);
    }
    ShowLanguage();
}

void GalleryScene::ShowNear(int page) {
    // Only the page shown and its neighbours (which a swipe brings in) run and draw; the others
    // take up their language when they are switched on again.
    RectTransform* strip = pages_ ? pages_->content.get() : nullptr;
    if (strip == nullptr) return;
    // The strip's children are the pages alone, so sibling index equals page number. For page 2,
    // pages 1 to 3 are on; for page 0, pages 0 and 1.
    for (Transform* p : strip->GetChildren()) p->gameObject().SetActive(std::abs(p->GetSiblingIndex() - page) <= 1);
}

void GalleryScene::SetLanguage(LanguageCode code) {
    // No repaint here; the hook brings it after the change. Without I18N the press does nothing.
    if (I18N* i18n = I18N::Instance()) i18n->setLanguage(code);
}

void GalleryScene::ShowLanguage() {
    const I18N* i18n = I18N::Instance();
    GameObject* row = languages_.get();
    if (i18n == nullptr || row == nullptr) return;
    for (Transform* button : row->transform().GetChildren()) {
        const bool current = button->gameObject().name() == ToString(i18n->gameLang());
        if (auto* face = button->gameObject().GetComponent<Image>())
            face->SetSprite(ThemeKit::Sprite(current ? "button_gold" : "button_grey"));
    }
}

}  // namespace app
