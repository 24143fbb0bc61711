#include "app/templates/TestInterstitialTemplate.h"

#include "app/templates/ThemeKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/BaseAdManager.h"
#include "services/ads/UITestInterstitial.h"

using namespace engine;
using NxaNative::Ads::BaseAdManager;

namespace templates {

GameObject* TestInterstitialTemplate::Make(Transform* parent) {
    // Opaque and touch-catching: nothing of the game shows or reacts while the ad is up.
    GameObject* root = ThemeKit::Stretch("UITestInterstitial", parent);
    root->AddComponent<Image>().SetColor(Color{0.22f, 0.22f, 0.24f, 1});
    auto& window = root->AddComponent<UITestInterstitial>();

    // Hung from the middle of the top edge: centred 48 below it and 72 high, the bar covers 12 to
    // 84 units down.
    GameObject* bar = ThemeKit::Anchored("title", &root->transform(), {0.5f, 1}, {0, -48}, {720, 72});
    window.titleText =
        &ThemeKit::Label(bar, BaseAdManager::kTestWindowTitle, "body", Color::white(), TextAnchor::MiddleCenter);

    GameObject* button = GameObject::Create<RectTransform>("start", &root->transform());
    auto* rect = button->GetComponent<RectTransform>();
    // The same two fractions serve both axes, and with a zero size delta the button fills exactly
    // the area between the anchors. Bounds of 0.25 and 0.75, for example, would cover the middle
    // half of the screen in width and height at any resolution.
    rect->SetAnchors({BaseAdManager::kTestButtonFrom, BaseAdManager::kTestButtonFrom},
                     {BaseAdManager::kTestButtonTo, BaseAdManager::kTestButtonTo});
    rect->SetSizeDelta({0, 0});
    // Plain colour, no atlas sprite: nothing bleeds in at the edges of so large a quad.
    button->AddComponent<Image>().SetColor(Color{0.85f, 0.85f, 0.87f, 1});
    Handle<UITestInterstitial> w(&window);
    button->AddComponent<Button>().onClick().AddListener([w] {
        if (w) w->OnButtonDown();
    });
    GameObject* label = ThemeKit::Stretch("label", &button->transform());
    // The explicit size replaces the one the "body" role sets.
    ThemeKit::Label(label, BaseAdManager::kTestButtonText, "body", Color{0.1f, 0.1f, 0.1f, 1})
        .SetFontSize(BaseAdManager::kTestButtonFontSize);
    return root;
}

}  // namespace templates
