#pragma once
#include "AtlasBuilder.h"
#include "Theme.h"

namespace assetgen {

// The parts every tile shares, in the atlas "tile":
//   "face"        128 x 140: the rounded top face (rows 0..127, where the picture goes) over a
//                 12-pixel side that gives the tile its thickness;
//   "select"      152 x 164: the selection glow, centred on the face;
//   "majiangIcon" 128 x 128: the glaze highlight laid over the picture;
//   "shadow"      144 x 156: the soft shadow a tile casts on the board, centred on the face.
class TilePieces {
public:
    static constexpr int kFaceW = 128;
    static constexpr int kFaceH = 140;
    static constexpr int kTop = 128;

    static AtlasBuilder Build(const Theme& theme);
};

}  // namespace assetgen
