// What a phone needs to put the game on its home screen: the manifest names the game, asks for
// full screen and portrait, and its icons exist at their sizes, drawn from the game's own red
// packet on the theme's light gold to the edges (a round or squircle mask cuts nothing of it).
#include <gtest/gtest.h>

#include <string>

#include "tools/assets/AssetFolder.h"

namespace pptest {
namespace {

TEST(WebApp, ManifestAsksForFullScreenPortraitAndItsIconsAreTheGamesRedPacket) {
    const auto dir = BuildDir() / "webapp";
    const auto m = LoadJson(dir / "manifest.webmanifest");
    EXPECT_EQ(m.at("name"), "连连消");
    EXPECT_EQ(m.at("display"), "fullscreen");
    EXPECT_EQ(m.at("orientation"), "portrait");
    EXPECT_EQ(m.at("start_url"), "./");
    ASSERT_EQ(m.at("icons").size(), 2u);
    for (const auto& icon : m.at("icons")) {
        const std::string sizes = icon.at("sizes");
        SCOPED_TRACE(sizes);
        const int size = std::stoi(sizes);
        EXPECT_EQ(sizes, std::to_string(size) + "x" + std::to_string(size));
        EXPECT_NE(std::string(icon.at("purpose")).find("maskable"), std::string::npos);
        const Picture p = LoadPng(dir / std::string(icon.at("src")));
        ASSERT_EQ(p.w, size);
        ASSERT_EQ(p.h, size);
        EXPECT_DOUBLE_EQ(p.OpaqueShare(250), 1.0) << "no transparent corner for a mask to show";
        auto at = [&](int x, int y) { return &p.rgba[(static_cast<size_t>(y) * p.w + x) * 4]; };
        // The corner is the light gold; below the seal the packet's red body.
        const unsigned char* corner = at(2, 2);
        const unsigned char* body = at(size / 2, size * 7 / 10);
        EXPECT_GT(corner[0], 200);
        EXPECT_GT(corner[1], 180);
        EXPECT_GT(body[0], body[1] + 80);
    }
}

}  // namespace
}  // namespace pptest
