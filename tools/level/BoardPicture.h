#pragma once
// A level's board as the game shows it: the game scene built headless over a level table, the
// level started as the game starts it, one frame drawn offscreen by the game's renderer from the
// generated assets, and the board's own area cut out of it.
#include <optional>
#include <ostream>
#include <string>

#include "engine/media/Texture.h"

class BoardPicture {
public:
    // Game time after the level's start at which the frame is drawn: the level banner has left
    // the board and the hint has not yet shown.
    static constexpr float kShotSeconds = 3.5f;
    // The frame's clear colour, the game's own.
    static constexpr float kClear[4] = {0.16f, 0.05f, 0.04f, 1.0f};

    // In pixels of a canvas-sized frame, from its top-left corner.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Level `id` of the table (beyond its end: the row the game replays there). Needs the
    // graphics of OffscreenGraphics in place. Nothing (with a line on err) when the game did not
    // start the level.
    static std::optional<engine::Texture> Render(const std::string& csvText, int id, std::ostream& err);
    // The board area of the game scene that is loaded, or of a frame of it.
    static Area BoardArea();
    static engine::Texture Crop(const engine::Texture& frame, Area area);
    // The seed of the unseeded generator (pictures, deal, skin, background) for a level's
    // picture, so that the same level looks the same in every report and sheet.
    static unsigned CosmeticSeed(int id);

    // While alive, the unseeded generator is given CosmeticSeed(level) as each level starts, in the
    // picture's scene or in the game's own; both then deal and dress the level alike.
    class StartSeed {
    public:
        StartSeed();
        ~StartSeed();
        StartSeed(const StartSeed&) = delete;
        StartSeed& operator=(const StartSeed&) = delete;
    };
};
