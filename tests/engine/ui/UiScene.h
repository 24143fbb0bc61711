#pragma once
// A fresh engine with a headless window and one scaled canvas, and a player's finger on it:
// taps and drags go through Input and the frame loop like a window backend's events.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FixedStepDriver.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Finger.h"
#include "support/FreshPlatform.h"
#include "support/ScaledCanvas.h"

namespace engine {

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        platform = testsupport::FreshHeadlessPlatform();
        canvas = &testsupport::ScaledCanvas("Canvas");
        canvasObject = &canvas->gameObject();
        root = canvasObject->GetComponent<RectTransform>();
    }
    void TearDown() override {
        Engine::Reset();
        Platform::Install(nullptr);
    }

    // A child rectangle; with an image when `image` (a raycast target).
    static RectTransform* Rect(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 position, Vector2 size, bool image = true) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* r = go->GetComponent<RectTransform>();
        r->SetAnchors(anchorMin, anchorMax);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(position);
        if (image) go->AddComponent<Image>();
        return r;
    }
    // Centred in its parent.
    static RectTransform* Box(const char* name, Transform* parent, Vector2 position, Vector2 size, bool image = true) {
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, image);
    }

    void Frames(int n = 1) { driver.RunFrames(n); }
    void Tap(Vector2 at) { finger::Tap(driver, at); }
    // Press, move in `steps` frames, release.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Input::PressButton(from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            Input::MovePointer(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            Frames();
        }
        Input::ReleaseButton(to);
        Frames();
    }
    static Vector2 Centre(const RectTransform& r) { return finger::CentreOf(r); }

    HeadlessPlatform* platform = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
    FixedStepDriver driver;
};

}  // namespace engine
