/*
 * Draws the pictures, synthesises the sounds and writes the config, in that order, because the
 * config counts the backgrounds kept from the picture step. The skin, tile and UI atlases stay in
 * memory, and the web icons and contact sheet are composed from them rather than from the written
 * files. The emoji list likewise comes from what emoji_ recorded while drawing. These extras
 * therefore need WriteAll first: without it others_.at() throws.
 */
#include "Generator.h"

#include <cstdio>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Backgrounds.h"
#include "ContactSheet.h"
#include "EconomyPictures.h"
#include "PngFile.h"
#include "TilePieces.h"
#include "TileSkins.h"
#include "UiPictures.h"
#include "app/templates/LoaderScene.h"
#include "audio/Music.h"
#include "audio/SoundEffects.h"
#include "audio/SoundPicture.h"
#include "audio/WavFile.h"

namespace assetgen {

namespace fs = std::filesystem;

Generator::Generator(Theme theme, fs::path themeFile, const fs::path& emojiFont, const fs::path& textFont,
                     fs::path outDir)
    : theme_(std::move(theme)),
      themeFile_(std::move(themeFile)),
      emoji_(emojiFont),
      text_(textFont, 22),
      out_(std::move(outDir)) {}

void Generator::WriteAll() {
    fs::create_directories(out_);
    WritePictures();
    WriteAudio();
    WriteConfig();
}

void Generator::WritePictures() {
    const fs::path atlasDir = out_ / "atlas";
    // Emptied first so that a repeated run does not append: WriteContactSheet pairs skins_[s] with
    // TileSkins::Table()[s] by index.
    skins_.clear();
    others_.clear();
    for (const SkinDef& skin : TileSkins::Table()) {
        skins_.push_back(TileSkins::Build(skin, emoji_));
        skins_.back().Write(atlasDir);
    }
    // The order is fixed: other methods fetch the tile pieces as others_.at(0) and the UI atlas as
    // others_.at(1).
    others_.push_back(TilePieces::Build(theme_));
    others_.push_back(UiPictures::Build(theme_, emoji_));
    // Must come before the write loop, so that the economy pictures are part of the UI atlas when
    // it is saved.
    EconomyPictures::AddTo(others_.back(), theme_, emoji_);
    for (const AtlasBuilder& a : others_) a.Write(atlasDir);
    // The loader's first frame decodes only what it draws, not the whole UI sheet.
    others_.back().Subset("loader", templates::LoaderScene::AtlasSprites()).Write(atlasDir);
    backgrounds_.clear();
    for (auto& bg : Backgrounds::Build(theme_)) {
        PngFile::Save(bg.picture, out_ / "bg" / (bg.name + ".png"));
        // Moved only after saving, since the move gives up the pixels that PngFile::Save needs.
        backgrounds_.push_back(std::move(bg.picture));
    }
    // Not kept in backgrounds_, so the config does not list it among the board backgrounds.
    PngFile::Save(Backgrounds::Home(theme_), out_ / "bg" / "home.png");
}

void Generator::WriteAudio() const {
    for (const auto& fx : SoundEffects::Build()) WavFile::Save(fx.sound, out_ / "audio" / "se" / (fx.name + ".wav"));
    // A folder from SetMusicFolder replaces the default entirely; the tune is then not written
    // below out_.
    const fs::path music = musicDir_.empty() ? out_ / "audio" / "bgm" : musicDir_;
    WavFile::Save(Music::Bgm1(), music / "bgm1.wav");
}

void Generator::WriteWebApp(const fs::path& dir) const {
    fs::create_directories(dir);
    const Canvas& packet = others_.at(1).Picture("redpacket_home");
    nlohmann::ordered_json icons = nlohmann::ordered_json::array();
    // The packet's box is rounded down by integer division: 192 * 6 / 10 gives 115 pixels and 512
    // * 6 / 10 gives 307.
    for (int size : {192, 512}) {
        Canvas icon(size, size);
        icon.Fill(theme_.Color("goldLight").Premultiplied());
        // Inside the middle 60 %: a round mask keeps the middle 80 %.
        icon.Draw(packet.FittedSquare(size * 6 / 10, size), 0, 0);
        const std::string name = "icon-" + std::to_string(size) + ".png";
        PngFile::Save(icon, dir / name);
        // A bare file name, because a manifest's URLs resolve against the manifest's own address;
        // icons and manifest must stay in one folder.
        icons.push_back({{"src", name},
                         {"sizes", std::to_string(size) + "x" + std::to_string(size)},
                         {"type", "image/png"},
                         {"purpose", "any maskable"}});
    }
    nlohmann::ordered_json m;
    m["name"] = "连连消";
    m["short_name"] = "连连消";
    m["lang"] = "zh-CN";
    m["start_url"] = "./";
    m["scope"] = "./";
    m["display"] = "fullscreen";
    m["orientation"] = "portrait";
    m["background_color"] = "#290D0A";
    m["theme_color"] = "#290D0A";
    m["icons"] = icons;
    std::ofstream(dir / "manifest.webmanifest") << m.dump(2) << '\n';
}

void Generator::WriteEmojiList(const fs::path& file) const {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file);
    const char* sep = "";
    // The set yields ascending code points without duplicates, so the list does not depend on
    // drawing order. %04X pads to at least four digits: 0xA9 becomes U+00A9, while 0x1F600 keeps
    // its five.
    for (char32_t cp : emoji_.Drawn()) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
        out << sep << name;
        sep = ",";
    }
    out << '\n';
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Generator::WriteConfig() const {
    nlohmann::ordered_json cfg;
    cfg["atlasArr"] = nlohmann::ordered_json::array();
    for (const SkinDef& skin : TileSkins::Table()) cfg["atlasArr"].push_back("atlas/" + skin.name);
    cfg["backgrounds"] = nlohmann::ordered_json::array();
    // Names are counted from the position, not taken from bg.name: three backgrounds give bg/bg1
    // to bg/bg3. Backgrounds::Build has to name its pictures to match, or the config points at
    // files that do not exist.
    for (size_t i = 0; i < backgrounds_.size(); ++i) cfg["backgrounds"].push_back("bg/bg" + std::to_string(i + 1));
    fs::create_directories(out_ / "config");
    std::ofstream(out_ / "config" / "SpritePackageCfg.json") << cfg.dump(2) << '\n';
    // Without overwrite_existing, copy_file would throw on a second run into the same folder.
    fs::copy_file(themeFile_, out_ / "theme.json", fs::copy_options::overwrite_existing);
}

void Generator::WriteContactSheet(const fs::path& file) const {
    ContactSheet sheet(text_);
    const AtlasBuilder& pieces = others_.at(0);
    const Canvas& face = pieces.Picture("face");
    const Canvas& glaze = pieces.Picture("majiangIcon");
    const Rgba table = Rgba::Hex(0x2F6B4F);
    for (size_t s = 0; s < skins_.size(); ++s) {
        const SkinDef& def = TileSkins::Table()[s];
        std::vector<Canvas> tiles;
        for (size_t i = 0; i < skins_[s].Count(); ++i) {
            // Layered from bottom to top: face, picture, glaze. The canvas takes the face's full
            // size, including the side below the picture; at 128 x 140 the resize to 64 x 70 is
            // exactly half.
            Canvas tile(face.Width(), face.Height());
            if (!def.faceless) tile.Draw(face, 0, 0);
            tile.Draw(skins_[s].PictureAt(i), 0, 0);
            tile.Draw(glaze, 0, 0);
            tiles.push_back(tile.Resized(64, 70));
        }
        sheet.AddRow(def.name + " (" + def.theme + (def.faceless ? ", no face" : "") + ") at 64 px", tiles, 72, table);
    }
    std::vector<Canvas> parts;
    for (size_t i = 0; i < pieces.Count(); ++i) parts.push_back(pieces.PictureAt(i));
    sheet.AddRow("tile pieces: face, select, majiangIcon, shadow", parts, 170, table);
    const AtlasBuilder& ui = others_.at(1);
    std::vector<Canvas> big, icons;
    for (size_t i = 0; i < ui.Count(); ++i) {
        // Only pictures at most 96 wide and 120 high count as icons; one 97 pixels wide goes to
        // the big row.
        const Canvas& pic = ui.PictureAt(i);
        (pic.Width() > UiPictures::kIcon || pic.Height() > UiPictures::kIcon + 24 ? big : icons).push_back(pic);
    }
    sheet.AddRow("ui: panels, ribbon, buttons", big, 210);
    sheet.AddRow("ui: icons, bars, toggles, particles (unscaled)", icons, 120, theme_.Color("red"));
    sheet.AddRow("ui: the same on cream", icons, 120, theme_.Color("cream"));
    std::vector<Canvas> boards;
    for (const Canvas& bg : backgrounds_) {
        // A few tiles on each background, to judge readability.
        Canvas b = bg;
        // Takes pictures 5, 6 and 7 from skins 0, 1 and 2, so at least three skins must exist.
        // Tiles sit at x = 150, 290 and 430. The 144 x 156 shadow exceeds the face by 16 pixels
        // each way, hence the shift of 8 that centres it.
        for (int i = 0; i < 3; ++i) {
            Canvas tile(face.Width(), face.Height());
            tile.Draw(face, 0, 0);
            tile.Draw(skins_[i].PictureAt(5 + i), 0, 0);
            tile.Draw(glaze, 0, 0);
            b.Draw(pieces.Picture("shadow"), 150 + i * 140 - 8, 560 - 8);
            b.Draw(tile, 150 + i * 140, 560);
        }
        boards.push_back(b.Resized(180, 320));
    }
    sheet.AddRow("backgrounds bg1..bg5 with tiles", boards, 180);
    std::vector<Canvas> sounds;
    // Synthesised again because WriteAudio keeps no signals. The row title below spells out the
    // order of SoundEffects::Build by hand, so change both together.
    for (const auto& fx : SoundEffects::Build()) sounds.push_back(SoundPicture::Draw(fx.sound, 0, 2.0f, 290, 150));
    sheet.AddRow("sounds (2 s, 50 Hz-11 kHz): click btn_click select link_success link_fail firework win coin fail",
                 sounds, 290);
    Signal bgm = Music::Bgm1();
    std::vector<Canvas> music;
    // Strips start at 0, 10, 20 and 30 s. By Music::Seconds the tune lasts 16 * 4 * 60 / 100 =
    // 38.4 s, so the last strip reaches past its end.
    for (int part = 0; part < 4; ++part) music.push_back(SoundPicture::Draw(bgm, part * 10.0f, 10.0f, 900, 160));
    sheet.AddRow("bgm1 in four strips of 10 s", music, 900);
    sheet.Save(file);
}

}  // namespace assetgen
