/*
 * Drives the grey effect on an image with a known tint and a second, grey sprite, then reads back
 * the image's sprite name and colour. One effect object goes through four factor pairs in turn and
 * ends at zero, so a result built on the previous tint instead of the image's own would fail.
 */
#include "ui/widgets/UIGrayEffect.h"

#include "../TestSprites.h"
#include "../UiWindowScene.h"

namespace uitest {
namespace {

class UIGrayEffectTest : public UiWindowScene {};

TEST_F(UIGrayEffectTest, GreysTheTintAndSwapsInTheGreyTwinWhileMostlyOn) {
    BuildScope scope;
    GameObject* go = Box("button", &canvasObject->transform(), {0, 0}, {100, 100});
    Image& image = go->AddComponent<Image>();
    const auto gold = NamedSprite("gold"), grey = NamedSprite("grey");
    image.SetSprite(gold);
    image.SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    auto& effect = go->AddComponent<UIGrayEffect>();
    effect.greySprite = grey;

    struct Case {
        float effect, colour;
        const char* sprite;
        Color tint;
    };
    const float g = 0.3f + 0.59f * 0.5f;  // the grey of the own tint
    // With g = 0.595, the first row gives 0.595 * 0.65 = 0.38675 in all three channels, so a full
    // colour factor also darkens the grey. The rows at 0.5 and 0.4 show that the sprite swaps
    // somewhere above 0.4 and no later than 0.5, while the tint blends in proportion on both
    // sides.
    for (const Case& c : {Case{1, 1, "grey", {g * 0.65f, g * 0.65f, g * 0.65f, 0.8f}},
                          Case{0.5f, 0, "grey", {(1 + g) / 2, (0.5f + g) / 2, g / 2, 0.8f}},
                          Case{0.4f, 0, "gold", {1 + (g - 1) * 0.4f, 0.5f + (g - 0.5f) * 0.4f, g * 0.4f, 0.8f}},
                          Case{0, 0, "gold", {1.0f, 0.5f, 0.0f, 0.8f}}}) {
        effect.SetEffectFactor(c.effect);
        effect.SetColorFactor(c.colour);
        EXPECT_EQ(image.sprite()->name, c.sprite) << c.effect;
        EXPECT_NEAR(image.color().r, c.tint.r, 1e-5f) << c.effect;
        EXPECT_NEAR(image.color().g, c.tint.g, 1e-5f) << c.effect;
        EXPECT_NEAR(image.color().b, c.tint.b, 1e-5f) << c.effect;
        EXPECT_FLOAT_EQ(image.color().a, 0.8f) << c.effect;
    }

    // Without a twin the picture stays whatever the effect.
    effect.greySprite = nullptr;
    effect.SetEffectFactor(1);
    EXPECT_EQ(image.sprite()->name, "gold");
}

}  // namespace
}  // namespace uitest
