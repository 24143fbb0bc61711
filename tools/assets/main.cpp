// pairpath-assets: draws the tile skins, tile pieces, backgrounds and UI pictures and
// synthesises the sounds, deterministically, into the build tree's assets folder.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>

#include "Generator.h"
#include "engine/media/sdl/FontLocator.h"

// Finds both fonts before any drawing, then runs the generator and its optional extras. Returns 1
// with a message on standard error when a font is missing or an exception is caught.
int main(int argc, char** argv) {
    CLI::App app{"Generates the game's pictures and sounds"};
    std::string out, theme = std::string(PP_SOURCE_DIR) + "/assets/theme.json", sheet;
    app.add_option("--out", out, "folder to write the assets into")->required();
    app.add_option("--theme", theme, "theme file with colours, font sizes and radii");
    app.add_option("--sheet", sheet, "also write a contact sheet PNG of every picture");
    std::string musicDir, emojiList, emojiFont, webApp;
    app.add_option("--web-app", webApp, "also write the web app manifest and its icons into this folder");
    app.add_option("--music-dir", musicDir, "write the music's master WAV here instead of into the assets");
    app.add_option("--emoji-list", emojiList, "also write the emoji drawn (U+XXXX,...) for a font subset");
    app.add_option("--emoji-font", emojiFont, "draw the emoji from this font instead of the system's");
    // This macro returns from main by itself on a parse error and also after --help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);

    using engine::sdl::FontLocator;
    std::string error;
    std::optional<std::filesystem::path> emoji;
    if (emojiFont.empty()) {
        emoji = FontLocator::Find(FontLocator::EmojiFont(), &error);
    } else if (std::filesystem::is_regular_file(emojiFont)) {
        emoji = emojiFont;
    } else {
        // emoji stays unset here, so the check below reports this error and a failed font search
        // alike.
        error = "no emoji font at " + emojiFont;
    }
    if (!emoji) {
        std::cerr << "pairpath-assets: " << error << '\n';
        return 1;
    }
    // Needed even without --sheet, because the Generator constructor takes the text font in every
    // run.
    auto text = FontLocator::Find(FontLocator::TextFont(), &error);
    if (!text) {
        std::cerr << "pairpath-assets: " << error << '\n';
        return 1;
    }
    int rc = 0;
    try {
        // gen lives inside the try block so that its destructor closes the emoji font before
        // TTF_Quit below, on the exception path too.
        assetgen::Generator gen(assetgen::Theme::Load(theme), theme, *emoji, *text, out);
        // Has to precede WriteAll, which reads the folder when it saves the music.
        if (!musicDir.empty()) gen.SetMusicFolder(musicDir);
        gen.WriteAll();
        if (!emojiList.empty()) gen.WriteEmojiList(emojiList);
        if (!webApp.empty()) gen.WriteWebApp(webApp);
        if (!sheet.empty()) gen.WriteContactSheet(sheet);
    } catch (const std::exception& e) {
        std::cerr << "pairpath-assets: " << e.what() << '\n';
        rc = 1;
    }
    TTF_Quit();
    SDL_Quit();
    return rc;
}
