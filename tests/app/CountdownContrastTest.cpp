// The level countdown as drawn: its digits stand out from the red timer pill in its normal and in
// its warning colour (the last ten seconds), measured on the pixels of real frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/Application.h"
#include "app/RunReset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"
#include "play/GameManager.h"
#include "play/UIGameMain.h"
#include "services/ads/BaseRPAdManager.h"
#include "support/TempFolder.h"
#include "tools/assets/AssetFolder.h"
#include "ui/UIManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;

double Luminance(const uint8_t* p) {
    auto channel = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

// The contrast ratio (1 to 21) between the pill's typical pixel and the tenth of the pixels most
// unlike it: the digits' strokes.
double DigitContrast(const pptest::Picture& crop) {
    std::vector<double> l;
    for (size_t i = 0; i + 3 < crop.rgba.size(); i += 4) l.push_back(Luminance(&crop.rgba[i]));
    std::vector<double> sorted = l;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double pill = sorted[sorted.size() / 2];
    std::sort(l.begin(), l.end(), [pill](double a, double b) { return std::abs(a - pill) > std::abs(b - pill); });
    double strokes = 0;
    const size_t n = std::max<size_t>(1, l.size() / 10);
    for (size_t i = 0; i < n; ++i) strokes += l[i];
    strokes /= static_cast<double>(n);
    return (std::max(pill, strokes) + 0.05) / (std::min(pill, strokes) + 0.05);
}

TEST(CountdownContrast, TheDigitsStayReadableOnThePillAlsoInTheLastTenSeconds) {
    app::RunReset();
    NxaUtils::Singleton<NxaNative::Ads::BaseRPAdManager>::Destroy();
    engine::SettingsStore::ResetShared();
    TempFolder tmp;
    {
        engine::SettingsStore store(tmp.Path() / engine::SettingsStore::kFileName);
        store.SetInt("agree", 1);
        store.SetInt("RealNameAuth", 1);
    }
    AppOptions o;
    o.headless = true;
    o.dataDir = tmp.Path().string();
    o.assetsDir = pptest::GeneratedAssets().string();
    o.scene = "Game";
    o.console = {"level 3"};
    o.shots = {{(tmp / "normal.png").string(), 5.0f}, {(tmp / "warning.png").string(), 6.5f}};
    // The digits' rectangle on screen, and eight seconds left once the first frame is taken.
    float left = 0, bottom = 0, right = 0, top = 0;
    engine::ScopedHook watch(engine::FramePhase::EndOfFrame, [&] {
        GameManager* game = GameManager::Instance;
        if (!game || !UIManager::Instance || engine::Time::unscaledTime() < 5.5f || top > 0) return;
        UIGameMain* hud = UIManager::Instance->GetWindow<UIGameMain>();
        const engine::Text* digits = hud ? hud->timerText.get() : nullptr;
        if (!digits) return;
        const auto c = digits->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        left = c[0].x, bottom = c[0].y, right = c[2].x, top = c[2].y;
        game->gameTimeLeft = 8;
    });
    std::ostringstream out;
    ASSERT_EQ(Application(o, out).Run(), 0);
    engine::SettingsStore::ResetShared();
    ASSERT_GT(top, bottom) << "the countdown was on screen";

    for (const char* name : {"normal.png", "warning.png"}) {
        const pptest::Picture frame = pptest::LoadPng(tmp / name);
        ASSERT_EQ(frame.h, 1280) << name;
        // The middle of the pill, where the digits are; screen y runs up, picture rows down.
        const int w = static_cast<int>(right - left), h = static_cast<int>(top - bottom);
        const pptest::Picture crop =
            frame.Crop(static_cast<int>(left) + w / 6, frame.h - static_cast<int>(top) + h / 6, w * 2 / 3, h * 2 / 3);
        EXPECT_GE(DigitContrast(crop), 3.0) << name << ": the digits blur into the pill";
    }
}

}  // namespace
}  // namespace app
