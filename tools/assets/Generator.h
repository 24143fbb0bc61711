#pragma once
#include <filesystem>
#include <vector>

#include "AtlasBuilder.h"
#include "EmojiSource.h"
#include "TextSource.h"
#include "Theme.h"

namespace assetgen {

// Writes every generated asset of the game into one folder:
//   atlas/<skin>.png + .atlas.json   tile skins; atlas/tile.* (face, selection, glaze); atlas/ui.*
//   atlas/loader.*          the few UI pictures the loader scene draws, copied from atlas/ui
//   bg/bg<N>.png            board backgrounds
//   audio/se/<name>.wav, audio/bgm/bgm1.wav
//   config/SpritePackageCfg.json, theme.json
class Generator {
public:
    Generator(Theme theme, std::filesystem::path themeFile, const std::filesystem::path& emojiFont,
              const std::filesystem::path& textFont, std::filesystem::path outDir);

    // The music's master recording goes to `dir` instead of the assets (the build compresses it
    // into them).
    void SetMusicFolder(std::filesystem::path dir) { musicDir_ = std::move(dir); }
    void WriteAll();
    // The emoji drawn, as U+XXXX,U+YYYY... (what pyftsubset --unicodes-file reads); after WriteAll.
    void WriteEmojiList(const std::filesystem::path& file) const;
    // What a phone needs to put the game on its home screen: icons drawn from the home screen's
    // red packet on gold (192 and 512 px, safe for round masks) and the web app manifest naming them.
    void WriteWebApp(const std::filesystem::path& dir) const;
    // A review picture of everything drawn, for people; call after WriteAll.
    void WriteContactSheet(const std::filesystem::path& file) const;

private:
    void WritePictures();
    void WriteAudio() const;
    void WriteConfig() const;

    Theme theme_;
    std::filesystem::path themeFile_;
    EmojiSource emoji_;
    TextSource text_;
    std::filesystem::path out_;
    std::filesystem::path musicDir_;
    std::vector<AtlasBuilder> skins_;
    std::vector<AtlasBuilder> others_;
    std::vector<Canvas> backgrounds_;
};

}  // namespace assetgen
