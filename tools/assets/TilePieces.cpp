/*
 * Paints the four pictures that tiles share and collects them in one atlas. Each painter makes its
 * own canvas, takes colours and the corner radius from the theme and fills shapes from back to
 * front, so later fills cover earlier ones. All sizes derive from the constants in TilePieces,
 * which keeps the glow and the shadow aligned with the face.
 */
#include "TilePieces.h"

#include "Paint.h"

namespace assetgen {

namespace {

Canvas Face(const Theme& t) {
    constexpr float kW = TilePieces::kFaceW, kH = TilePieces::kFaceH, kTop = TilePieces::kTop;
    const float r = t.Radius("tile");
    Canvas c(TilePieces::kFaceW, TilePieces::kFaceH);
    Painter p(c);
    Shape body = Shape::RoundBox(kW / 2, kH / 2, kW / 2, kH / 2, r);
    Shape top = Shape::RoundBox(kW / 2, kTop / 2, kW / 2, kTop / 2, r);
    p.Fill(body, t.Color("tileSideDark"));
    // The gradient starts at row 108, behind the top face. At row 128, where the side comes into
    // view, it is already 20/32 of the way to the dark colour.
    p.Fill(body.Offset(-1.5f),
           Paint::Vertical(kTop - 20, kH, {{0, t.Color("tileSide")}, {1, t.Color("tileSideDark")}}));
    p.Fill(top, Rgba::Mix(t.Color("tileSideDark"), t.Color("tileSide"), 0.4f));
    p.Fill(top.Offset(-1.5f),
           Paint::Vertical(0, kTop,
                           {{0, t.Color("tileFace")}, {0.6f, t.Color("tileFace")}, {1, t.Color("tileFaceShade")}}));
    // Bevel: a light rim along the upper edge and a faint dark one along the lower edge.
    Shape rim = top.Offset(-3.0f).Ring(1.2f);
    // Walking from right to left puts the upper side on the right hand, so this keeps the rim
    // above 0.45 of the top's height. The next fill walks the other way and keeps the part below
    // 0.6.
    p.Fill(rim.Intersect(Shape::HalfPlane({kW, kTop * 0.45f}, {0, kTop * 0.45f})), Rgba{1, 1, 1, 0.9f});
    p.Fill(rim.Intersect(Shape::HalfPlane({0, kTop * 0.6f}, {kW, kTop * 0.6f})),
           t.Color("tileFaceShade").WithAlpha(0.9f));
    return c;
}

Canvas Select(const Theme& t) {
    constexpr int kM = 12;
    Canvas c(TilePieces::kFaceW + 2 * kM, TilePieces::kFaceH + 2 * kM);
    Painter p(c);
    const float r = t.Radius("tile");
    Shape frame =
        Shape::RoundBox(c.Width() / 2.0f, c.Height() / 2.0f, TilePieces::kFaceW / 2.0f, TilePieces::kFaceH / 2.0f, r);
    Rgba gold = t.Color("select");
    // The ring is centred 3 pixels outside the face with a half-width of 4, so before softening it
    // covers 1 to 7 pixels outside, within the 12-pixel margin.
    p.FillSoft(frame.Offset(3).Ring(4), gold.WithAlpha(0.55f), 6);
    const float h = static_cast<float>(c.Height());
    p.Fill(frame.Offset(1.5f).Ring(3),
           Paint::Vertical(0, h, {{0, Rgba::Mix(gold, {1, 1, 1, 1}, 0.55f)}, {0.5f, gold}, {1, gold}}));
    p.Fill(frame.Offset(-2), gold.WithAlpha(0.16f));
    return c;
}

Canvas Glaze(const Theme& t) {
    constexpr float kS = TilePieces::kTop;
    Canvas c(TilePieces::kTop, TilePieces::kTop);
    Painter p(c);
    // Inset by 4 pixels with a smaller radius, so the glaze stays clear of the bevel at the edge
    // of the face.
    Shape top = Shape::RoundBox(kS / 2, kS / 2, kS / 2 - 4, kS / 2 - 4, t.Radius("tile") - 3);
    // Strongest at the upper-left corner, fading out before the middle of the tile.
    p.Fill(top, Paint::Radial({kS * 0.05f, kS * 0.02f}, kS * 0.75f,
                              {{0, Rgba{1, 1, 1, 0.55f}}, {0.55f, Rgba{1, 1, 1, 0.12f}}, {1, Rgba{1, 1, 1, 0}}}));
    // A small bright glint in the upper-left corner.
    p.FillSoft(Shape::Circle(kS * 0.2f, kS * 0.16f, 4), Rgba{1, 1, 1, 0.9f}, 3);
    return c;
}

Canvas CastShadow(const Theme& t) {
    constexpr int kM = 8;
    Canvas c(TilePieces::kFaceW + 2 * kM, TilePieces::kFaceH + 2 * kM);
    Painter p(c);
    // Two pixels smaller than the face on each side and 3 lower: it spans rows 13 to 149 of 156,
    // which leaves room for the soft edge.
    Shape s = Shape::RoundBox(c.Width() / 2.0f, c.Height() / 2.0f + 3, TilePieces::kFaceW / 2.0f - 2,
                              TilePieces::kFaceH / 2.0f - 2, t.Radius("tile"));
    p.FillSoft(s, t.Color("shadow"), 6);
    return c;
}

}  // namespace

AtlasBuilder TilePieces::Build(const Theme& theme) {
    AtlasBuilder atlas("tile");
    atlas.Add("face", Face(theme));
    atlas.Add("select", Select(theme));
    atlas.Add("majiangIcon", Glaze(theme));
    atlas.Add("shadow", CastShadow(theme));
    return atlas;
}

}  // namespace assetgen
