/*
 * Gives each test its own canvas, UI root and UIManager, built in SetUp and cleared in TearDown.
 * Tests place objects with Stretched and Box, list PopWindow templates with the manager, then move
 * time with Frames or RunFor and touch with Tap, which share one driver. The pointers are filled
 * by SetUp and do not own what they point to, so a derived SetUp must call this one first.
 */
#pragma once
// A fresh engine with a 720 x 1280 headless screen, a scaled canvas and a UI root with the window
// manager; the fixed-step clock runs frames and a finger taps through the event system.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/RunReset.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/ScaledCanvas.h"
#include "ui/UIManager.h"
#include "ui/UIPopAnimate.h"

namespace uitest {

using namespace engine;

class UiWindowScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RunReset();
        platform = testsupport::FreshHeadlessPlatform();
        canvasObject = &testsupport::ScaledCanvas("Canvas").gameObject();
        GameObject* rootObject = Stretched("UIRoot", &canvasObject->transform());
        root = &rootObject->transform();
        manager = &rootObject->AddComponent<UIManager>();
    }
    void TearDown() override {
        // The reset runs while the headless platform is still installed; only then is the platform
        // taken away.
        app::RunReset();
        Platform::Install(nullptr);
    }

    // A rectangle over the whole parent.
    static GameObject* Stretched(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* r = go->GetComponent<RectTransform>();
        r->SetAnchors({0, 0}, {1, 1});
        // Between spread anchors the size delta is the difference from the parent's size, so zero
        // means exactly as large as the parent.
        r->SetSizeDelta({0, 0});
        return go;
    }
    static GameObject* Box(const char* name, Transform* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* r = go->GetComponent<RectTransform>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        return go;
    }

    // A pop-up window of component W: full-screen backdrop, a 400 x 300 panel "content", and a
    // UIPopAnimate set up by `configure`. Counts how often it was built.
    template <class W>
    Template PopWindow(const char* name, std::function<void(UIPopAnimate&)> configure = {}) {
        // The template keeps `this` and the bare `name` pointer. It must not be used after the
        // fixture is gone, and the name must outlive it, as a string literal does.
        return Template(name, [this, name, configure](Transform* parent) {
            ++builds[name];
            GameObject* go = Stretched(name, parent);
            go->AddComponent<W>();
            GameObject* dark = Stretched("dark", &go->transform());
            auto& darkImage = dark->AddComponent<Image>();
            darkImage.SetColor({0, 0, 0, 0.7f});
            GameObject* panel = Box("content", &go->transform(), {0, 0}, {400, 300});
            panel->AddComponent<Image>();
            auto& pop = go->AddComponent<UIPopAnimate>();
            pop.darkImage = &darkImage;
            pop.content = panel;
            // Runs after the defaults are set, so a test may replace them. An empty function is
            // skipped because calling it would throw.
            if (configure) configure(pop);
            return go;
        });
    }

    void Frames(int n = 1) { driver.RunFrames(n); }
    void RunFor(float seconds) { driver.RunFor(seconds); }
    void Tap(Vector2 at) { finger::Tap(driver, at); }
    static Vector2 Centre(const RectTransform& r) { return finger::CentreOf(r); }

    HeadlessPlatform* platform = nullptr;
    GameObject* canvasObject = nullptr;
    Transform* root = nullptr;
    UIManager* manager = nullptr;
    FixedStepDriver driver;
    // Keyed by the name given to PopWindow; indexing a name that was never built gives 0.
    std::map<std::string, int> builds;
};

}  // namespace uitest
