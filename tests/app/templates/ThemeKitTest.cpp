// The window templates' pictures follow the assets loaded now, not those loaded first.
#include "app/templates/ThemeKit.h"

#include <gtest/gtest.h>

#include "engine/media/Sprite.h"
#include "engine/resources/AssetsFolder.h"
#include "engine/resources/Resources.h"
#include "tools/assets/AssetFolder.h"

namespace {

using namespace engine;
using templates::ThemeKit;

// The sprite named panel is fetched on both sides of a reset of the shared resources, so a picture
// kept from the first load would show as an equal texture pointer.
TEST(ThemeKitTest, SpritesComeFromTheAtlasLoadedNowAfterTheAssetsAreReloaded) {
    AssetsFolder::SetOverride(pptest::GeneratedAssets());
    Resources::ResetShared();
    const auto before = ThemeKit::Sprite("panel");
    ASSERT_NE(before, nullptr);
    // From here the atlas is loaded directly as well, which gives the expected texture to compare
    // with.
    Resources::ResetShared();
    const auto atlas = Resources::Shared().LoadSpriteAtlas("atlas/ui");
    ASSERT_NE(atlas, nullptr);
    const auto after = ThemeKit::Sprite("panel");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->texture, before->texture) << "a sprite of the unloaded atlas";
    EXPECT_EQ(after->texture, atlas->GetSprite("panel")->texture);
    EXPECT_GT(after->borderLeft, 0.0f) << "the nine-slice border is read for the new atlas too";
    // Resources loaded under the override are dropped before the override itself goes.
    Resources::ResetShared();
    AssetsFolder::ClearOverride();
}

}  // namespace
