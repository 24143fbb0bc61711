/*
 * Checks how two config objects read their JSON assets from a sandbox and what they hold when
 * something is absent. A sprite package loads the skins and backgrounds it lists and clamps
 * lookups into what loaded; the SDK config lays the asset's values over its defaults and is held
 * as a singleton.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/AssetWriter.h"
#include "foundation/random/PlatformRandom.h"
#include "play/SdkConfig.h"
#include "play/SpritePackageCfg.h"
#include "support/AssetsSandbox.h"

namespace {

TEST(SpritePackageCfgTest, LoadsListedSkinsAndBackgroundsAndClampsLookups) {
    AssetsSandbox assets;
    for (const char* skin : {"img1", "img17"})
        for (const char* id : {"0", "1"})
            assets.Put(std::string("atlas/") + skin + "/" + id + ".png", asset_writer::PngHeader(8, 8));
    assets.Put("bg/bg1.png", asset_writer::PngHeader(16, 16));
    assets.Put("config/SpritePackageCfg.json",
               R"({"atlasArr": ["atlas/img1", "atlas/missing", "atlas/img17"], "backgrounds": ["bg/bg1"]})");

    const SpritePackageCfg cfg = SpritePackageCfg::FromAsset("config/SpritePackageCfg");
    ASSERT_EQ(cfg.atlasArr.size(), 2u) << "a skin that does not load is left out";
    EXPECT_EQ(cfg.GetSpriteAtlas(-3)->name(), "img1");
    // Index 1 counts loaded skins, not listed ones: atlas/missing was dropped, so img17 moved up.
    EXPECT_EQ(cfg.GetSpriteAtlas(1)->name(), "img17");
    EXPECT_EQ(cfg.GetSpriteAtlas(40)->name(), "img17");
    ASSERT_NE(cfg.GetSpriteAtlas(0)->GetSprite("1"), nullptr);
    ASSERT_EQ(cfg.backgrounds.size(), 1u);
    EXPECT_EQ(cfg.GetBackGround(5), cfg.backgrounds[0]);

    EXPECT_EQ(SpritePackageCfg{}.GetSpriteAtlas(0), nullptr);
    EXPECT_EQ(SpritePackageCfg::FromAsset("config/Nothing").atlasArr.size(), 0u);
}

TEST(SpritePackageCfgTest, RandomSkinIsNeverTheLast) {
    SpritePackageCfg cfg;
    for (const char* name : {"a", "b", "c", "img17"})
        cfg.atlasArr.push_back(std::make_shared<engine::SpriteAtlas>(name));
    NxaUtils::PlatformRandom::SetSeed(3);
    std::set<std::string> seen;
    // The fixed seed makes the draws repeatable, and 200 of them are plenty for all three allowed
    // names to turn up.
    for (int i = 0; i < 200; ++i) seen.insert(cfg.GetRandomOne()->name());
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST(SdkConfigTest, AssetValuesOverrideDefaultsMemberByMember) {
    AssetsSandbox assets;
    assets.Put("config/SdkConfig.json", R"({"adSettings": {"banner_ad_enabled": false}, "rankShowLevel": 7})");
    // An instance already made would keep its old values; destroying it makes Instance() read the
    // asset written above.
    NxaUtils::SingletonScriptable<SdkConfig>::Destroy();
    const SdkConfig& cfg = SdkConfig::Instance();
    EXPECT_FALSE(cfg.adSettings.banner_ad_enabled);
    EXPECT_TRUE(cfg.adSettings.inter_ad_enabled);
    EXPECT_TRUE(cfg.adSettings.video_ad_enabled);
    EXPECT_TRUE(cfg.enabledNoAdsButton);
    EXPECT_EQ(cfg.rankShowLevel, 7);
    // Drops the values read from the sandbox so that later tests do not see them.
    NxaUtils::SingletonScriptable<SdkConfig>::Destroy();
}

}  // namespace
