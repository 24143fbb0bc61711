// The widget gallery as a maintainer uses it: pages of named, running widgets, swiped through,
// with a language switch.
#include "app/dev/scenes/GalleryScene.h"

#include <gtest/gtest.h>

#include <set>

#include "app/RunReset.h"
#include "app/dev/TestScene.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/SharedStoreSandbox.h"
#include "tools/assets/AssetFolder.h"
#include "ui/widgets/UIPageView.h"

namespace {

using namespace engine;
using app::GalleryScene;
using NxaUtils::I18n::I18N;

// Each test starts with the gallery loaded in Chinese and running for three frames, and drives it
// through simulated input. The platform, the assets folder, the resources and the settings are
// shared by the process, so they are set before the scene loads.
class GallerySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        platform = testsupport::FreshHeadlessPlatform();
        AssetsFolder::SetOverride(pptest::GeneratedAssets());
        Resources::ResetShared();
        // Stored before the scene loads, so its labels come up in Chinese; the language test
        // relies on that starting point.
        SettingsStore::Shared().SetString(I18N::GAME_LANG, "ZH");
        GalleryScene::Register();
        SceneManager::LoadScene(GalleryScene::kName);
        driver.RunFrames(3);
        gallery = FindObjectOfType<GalleryScene>();
    }
    // Resets the process-wide state that SetUp changed, so that the next test does not inherit
    // this one's scene, assets folder or platform.
    void TearDown() override {
        app::RunReset();
        Resources::ResetShared();
        AssetsFolder::ClearOverride();
        Platform::Install(nullptr);
    }
    Transform& Strip() const { return *gallery->pages()->content.get(); }
    // Takes a path relative to the gallery's root. A wrong path gives "(none)", which shows up in
    // the failed comparison; an object that is found must carry a Text.
    std::string TextAt(const std::string& path) const {
        Transform* t = gallery->transform().Find(path);
        return t ? t->gameObject().GetComponent<Text>()->text() : "(none)";
    }
    // Drags by dx pixels, negative to the left, starting on the side that leaves room: -400 goes
    // from 560 to 160, and 400 goes from 160 to 560. The second after the release gives the page
    // time to settle.
    void Swipe(float dx) {
        const Vector2 from{dx < 0 ? 560.0f : 160.0f, 666};  // over the second row of cells
        Input::PressButton(from);
        driver.RunFrames(1);
        // Eight moves, one a frame, so the drag is seen as motion and not as a jump: for -400 the
        // finger passes 510, 460 and so on down to 160.
        for (int i = 1; i <= 8; ++i) {
            Input::MovePointer({from.x + dx * static_cast<float>(i) / 8, from.y});
            driver.RunFrames(1);
        }
        Input::ReleaseButton({from.x + dx, from.y});
        driver.RunFor(1.0f);
    }

    SharedStoreSandbox store;
    HeadlessPlatform* platform = nullptr;
    FixedStepDriver driver;
    GalleryScene* gallery = nullptr;
};

TEST_F(GallerySceneTest, EveryWidgetHasANamedCellOnAPage) {
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(Strip().childCount(), GalleryScene::kPages);
    std::set<std::string> named;
    for (Transform* page : Strip().GetChildren())
        for (Transform* cell : page->Find("grid")->GetChildren()) {
            const std::string shown = cell->Find("name")->gameObject().GetComponent<Text>()->text();
            size_t start = 0;
            // One cell may show several widgets, with their names joined by a separator. It is
            // four bytes long in UTF-8, as the middle dot takes two, hence the step of 4: in
            // "UITextType · UITextTypeUtility" it is found at 10 and the next name starts at 14.
            for (size_t dot; (dot = shown.find(" · ", start)) != std::string::npos; start = dot + 4)
                named.insert(shown.substr(start, dot - start));
            // The name after the last separator, or the whole text when there is none.
            named.insert(shown.substr(start));
            EXPECT_TRUE(cell->Find("body")->childCount() > 0) << shown << " shows something";
        }
    const char* widgets[] = {
        "UIRollNumber",   "UIRollCustom",    "UIGoldBar",       "UITextTimer",       "UIImageNumber", "UIComboNumber",
        "UIRollMessage",  "UICustomBar",     "UITextType",      "UITextTypeUtility", "UIImageFlyTo",  "UIBaseTab",
        "UIPageHandle",   "UIPageView",      "UIButtonGroup",   "UIDropList",        "UIDisplayList", "UIFrameIndex",
        "UIColorIndex",   "UIPositionIndex", "UIPivotIndex",    "UISwitchBase",      "UISwitchChild", "UIAtlasFrame",
        "UIFrameAnimate", "UIAmountBar",     "UIAmountLerpBar", "UIProgressAmount",  "UIAnimateBar",  "UISliderPin",
        "UISineColor",    "UIGridPattern",   "UICircleLayout",  "UILayoutFill",      "UICanvasFit",   "UISafeArea",
        "UIInputCounter", "I18NText",        "I18NImage",       "I18NAudioSource",
    };
    // Checks one way only: a cell with a name missing from this list does not fail the test, so a
    // new widget has to be added here to be covered.
    for (const char* w : widgets) EXPECT_TRUE(named.count(w)) << w;
}

TEST_F(GallerySceneTest, TheLanguageSwitchChangesEveryLabelledTextAtOnceAndIsKept) {
    const std::string titlePath = "safe/header/title", pagePath = "safe/pages/content/numbers/title";
    EXPECT_EQ(TextAt(titlePath), "组件陈列馆");
    EXPECT_EQ(TextAt(pagePath), "数字与计时");
    EXPECT_EQ(TextAt("safe/header/languages/EN/label"), "English");
    // Measured before any switch, as the base for both size checks below.
    const int zhSize = gallery->transform().Find(pagePath)->gameObject().GetComponent<Text>()->fontSize();

    finger::Tap(driver, finger::CentreOf(*gallery->transform().Find("safe/header/languages/EN")));
    EXPECT_EQ(TextAt(titlePath), "Widget gallery");
    EXPECT_EQ(TextAt(pagePath), "Numbers and timers");
    EXPECT_EQ(TextAt("safe/pages/content/bars/title"), "Bars") << "pages not shown change too";
    EXPECT_EQ(TextAt("safe/pages/content/i18n/grid/I18NText/body/params"), "Level 12: 36 tiles left");
    // Integer division rounds the tenth down: a size of 36 would become 36 - 3 = 33.
    EXPECT_EQ(gallery->transform().Find(pagePath)->gameObject().GetComponent<Text>()->fontSize(), zhSize - zhSize / 10)
        << "English's font entry sets labels a tenth smaller";
    EXPECT_EQ(SettingsStore::Shared().GetString(I18N::GAME_LANG), "EN");
    // The text is typed out over time, so it gets a second to start. Only the beginning is
    // compared, as the rest may still be missing.
    driver.RunFor(1.0f);
    EXPECT_EQ(TextAt("safe/pages/content/text/grid/UITextType · UITextTypeUtility/body/text").rfind("Welcome", 0), 0u)
        << "the typewriter types the new language";

    finger::Tap(driver, finger::CentreOf(*gallery->transform().Find("safe/header/languages/TW")));
    EXPECT_EQ(TextAt(titlePath), "元件陳列館");
    // Back to exactly the first size: the English reduction must not stay behind or add up over
    // switches.
    EXPECT_EQ(gallery->transform().Find(pagePath)->gameObject().GetComponent<Text>()->fontSize(), zhSize);
}

// A swipe to the left goes to the next page and one to the right goes back. Each swipe here moves
// by a single page.
TEST_F(GallerySceneTest, SwipesTurnThePages) {
    EXPECT_EQ(gallery->pages()->page(), 0);
    Swipe(-400);
    EXPECT_EQ(gallery->pages()->page(), 1);
    Swipe(-400);
    EXPECT_EQ(gallery->pages()->page(), 2);
    Swipe(400);
    EXPECT_EQ(gallery->pages()->page(), 1);
}

TEST_F(GallerySceneTest, TheTestScenesButtonOpensTheGallery) {
    app::TestScene::Register();
    SceneManager::LoadScene(app::TestScene::kName);
    driver.RunFrames(2);
    // The gallery from SetUp must be gone first, or the wait at the end would find that one and
    // pass without the button doing anything. From here on the fixture's gallery pointer is not to
    // be used.
    ASSERT_EQ(FindObjectOfType<GalleryScene>(), nullptr);
    GameObject* button = GameObject::Find("Canvas/gallery");
    ASSERT_NE(button, nullptr);
    finger::Tap(driver, finger::CentreOf(button->transform()));
    // Its pictures load in the background first: a slow build takes more frames.
    EXPECT_TRUE(driver.RunUntil([] { return FindObjectOfType<GalleryScene>() != nullptr; }, 600));
}

}  // namespace
