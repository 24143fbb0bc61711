/*
 * Paints the user-interface pictures and gathers them by name in one atlas. Build calls a painter
 * for each picture, and the finished Canvas goes into the AtlasBuilder, for some pictures together
 * with a Border. The icon symbols are plain Shapes from small helpers, which SymbolIcon and
 * BadgeIcon then colour, so form and styling stay apart. Within a painter the fills run from back
 * to front and cover one another, so their order is part of the picture. Colours and several radii
 * come from the Theme, which throws when a name is missing.
 */
#include "UiPictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"
#include "StrokeGlyphs.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kI = UiPictures::kIcon;
// The symbol helpers mix kMid with fixed pixel positions, so changing kIcon would move some parts
// of a symbol and leave others where they are.
constexpr float kMid = kI / 2;

// White takes the alpha of c, so mixing changes the colour and leaves the transparency as it was.
Rgba Lighter(const Rgba& c, float k) { return Rgba::Mix(c, {1, 1, 1, c.a}, k); }

// A cream symbol with a brown outline and a soft shadow: readable on red, gold and cream.
Canvas SymbolIcon(const Theme& t, const Shape& glyph) {
    Canvas c(UiPictures::kIcon, UiPictures::kIcon);
    ShapeStyle st;
    // The gradient is tied to rows of the canvas and not to the symbol, so all symbol icons get
    // the same shade at the same height.
    st.fill = Paint::Vertical(10, 86, {{0, t.Color("white")}, {1, t.Color("cream")}});
    st.outlineWidth = 3.5f;
    st.outline = t.Color("brown");
    st.shadowDy = 3;
    st.shadowBlur = 2.5f;
    st.shadow = t.Color("shadow");
    Painter(c).Draw(glyph, st);
    return c;
}

// A round coloured badge with a gold rim carrying a white symbol (close, tick).
Canvas BadgeIcon(const Theme& t, const std::string& colour, const Shape& glyph) {
    Canvas c(UiPictures::kIcon, UiPictures::kIcon);
    Painter p(c);
    Shape disc = Shape::Circle(kMid, kMid - 2, 38);
    p.FillSoft(disc.Moved(0, 4), t.Color("shadow"), 3);
    // The gold disc is 5 pixels larger and lies underneath; what the coloured disc leaves
    // uncovered is the rim.
    p.Fill(disc.Offset(5), Paint::Vertical(0, kI, {{0, t.Color("goldLight")}, {1, t.Color("goldDark")}}));
    // The dark partner is found by name, "green" with "greenDark", so a colour passed here needs
    // both entries in the theme.
    const Rgba base = t.Color(colour), dark = t.Color(colour + "Dark");
    p.Fill(disc, Paint::Vertical(10, 86, {{0, Lighter(base, 0.25f)}, {1, dark}}));
    // The line runs from right to left, which selects the side above row 40: a faint gloss on the
    // upper part of the disc.
    p.Fill(disc.Intersect(Shape::HalfPlane({90, 40}, {6, 40})), Rgba{1, 1, 1, 0.16f});
    ShapeStyle st;
    st.fill = t.Color("white");
    st.shadowDy = 2;
    st.shadowBlur = 2;
    st.shadow = dark.WithAlpha(0.8f);
    p.Draw(glyph, st);
    return c;
}

// The emoji as a sticker: a cream rim all round keeps a red picture visible on a red button.
Canvas EmojiIcon(const EmojiSource& emoji, char32_t cp, const Theme& t) {
    Canvas glyph = emoji.Fitted(cp, 78, UiPictures::kIcon);
    Canvas rim(UiPictures::kIcon, UiPictures::kIcon);
    Canvas cream = glyph.Silhouette(t.Color("cream"));
    // Sixteen copies of the cream silhouette, 22.5 degrees apart on a circle of 3.5 pixels,
    // together widen the picture into a rim. Offsets are rounded to whole pixels: the first copy
    // moves by (4, 0), the third by (2, 2).
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        rim.Draw(cream, static_cast<int>(std::lround(3.5f * std::cos(a))),
                 static_cast<int>(std::lround(3.5f * std::sin(a))));
    }
    Canvas c(UiPictures::kIcon, UiPictures::kIcon);
    // The shadow is made from the finished rim, not from the glyph, so it follows the wider
    // outline of the sticker. It has to be drawn before the rim, which covers its middle.
    c.Draw(rim.Silhouette(t.Color("shadow")).Blurred(3), 0, 3);
    c.Draw(rim, 0, 0);
    c.Draw(glyph, 0, 0);
    return c;
}

Shape Gear() {
    Shape g = Shape::Circle(kMid, kMid, 27);
    for (int i = 0; i < 8; ++i) {
        // Each tooth is built above the hub, reaching from 22 to 40 pixels from the centre, and
        // then turned in steps of 45 degrees. It sinks 5 pixels into the hub of radius 27, so no
        // gap opens at the curved edge.
        g = g.Union(Shape::RoundBox(kMid, kMid - 31, 8, 9, 3).Rotated(kMid, kMid, i * kPi / 4));
    }
    return g.Minus(Shape::Circle(kMid, kMid, 11));
}

// The bars are 16 pixels wide with their centres 26 apart, which leaves a gap of 10.
Shape Pause() { return Shape::RoundBox(kMid - 13, kMid, 8, 27, 4).Union(Shape::RoundBox(kMid + 13, kMid, 8, 27, 4)); }

Shape Note() {
    Shape heads = Shape::Circle(32, 68, 11).Union(Shape::Circle(66, 60, 11));
    Shape stems = Shape::Capsule({41, 68}, {41, 24}, 3.5f).Union(Shape::Capsule({75, 60}, {75, 16}, 3.5f));
    // The slanted beam covers the upper ends of both stems, so their round caps don't show.
    Shape beam = Shape::Polygon({{38, 20}, {78, 11}, {78, 24}, {38, 33}});
    return heads.Union(stems).Union(beam);
}

Shape Speaker() {
    Shape body = Shape::RoundBox(24, kMid, 9, 11, 2).Union(Shape::Polygon({{30, 37}, {52, 18}, {52, 78}, {30, 59}}));
    // The waves start as two full rings around one centre; the intersection below keeps just the
    // part inside a triangle that opens to the right, which turns them into arcs.
    Shape waves = Shape::Circle(50, kMid, 18).Ring(3.5f).Union(Shape::Circle(50, kMid, 31).Ring(3.5f));
    return body.Union(waves.Intersect(Shape::Polygon({{56, kMid}, {100, 0}, {100, 96}})));
}

Shape Slash() { return Shape::Capsule({20, 18}, {78, 78}, 5); }

Shape Shuffle() {
    Shape a = Shape::Polyline({{14, 30}, {34, 30}, {58, 66}, {70, 66}}, 5);
    Shape b = Shape::Polyline({{14, 66}, {34, 66}, {58, 30}, {70, 30}}, 5);
    // The backs of the arrowheads are at x = 68 while the lines run on to 70, so each line ends
    // inside its head without a seam.
    Shape heads = Shape::Polygon({{68, 17}, {86, 30}, {68, 43}}).Union(Shape::Polygon({{68, 53}, {86, 66}, {68, 79}}));
    return a.Union(b).Union(heads.Offset(1));
}

Shape Cross() { return Shape::Capsule({33, 31}, {63, 61}, 6).Union(Shape::Capsule({63, 31}, {33, 61}, 6)); }

Shape Check() { return Shape::Polyline({{28, 46}, {42, 60}, {67, 33}}, 6.5f); }

Shape House() {
    Shape roof = Shape::Polygon({{kMid, 14}, {84, 46}, {12, 46}}).Offset(2);
    Shape body = Shape::RoundBox(kMid, 62, 26, 20, 3);
    // The door is cut after roof and body are joined. It reaches down to row 83, one past the
    // bottom of the body at 82, so the opening goes through the lower edge.
    return roof.Union(body).Minus(Shape::RoundBox(kMid, 70, 7, 13, 3));
}

Shape Replay() {
    // The subtracted wedge spreads from the ring's centre to the upper right and opens the gap in
    // the circle. The arrowhead lies in that region, so it is added after the cut; otherwise the
    // wedge would remove it too.
    Shape ring = Shape::Circle(kMid, kMid + 2, 25)
                     .Ring(5.5f)
                     .Minus(Shape::Polygon({{kMid, kMid + 2}, {kMid + 4, 0}, {96, 0}, {96, 30}}));
    Shape head = Shape::Polygon({{56, 8}, {76, 24}, {52, 34}});
    return ring.Union(head.Offset(1));
}

Shape Play() { return Shape::Polygon({{34, 22}, {74, kMid}, {34, 74}}).Offset(3); }

Shape Plus() { return Shape::RoundBox(kMid, kMid, 26, 7, 3).Union(Shape::RoundBox(kMid, kMid, 7, 26, 3)); }

Canvas Star(const Theme& t, int size) {
    Canvas c(size, size);
    Painter p(c);
    // All lengths are given for an icon of kIcon pixels and multiplied by k, so the small particle
    // star keeps the proportions of the large icon.
    const float k = size / kI;
    Shape star = Shape::Star(size / 2.0f, size / 2.0f + 3 * k, 40 * k, 18 * k, 5).Offset(2.5f * k);
    p.FillSoft(star.Moved(0, 3 * k), t.Color("shadow"), 2.5f * k);
    p.Fill(star.Offset(2.5f * k), t.Color("goldDark"));
    p.Fill(star, Paint::Vertical(6 * k, 90 * k,
                                 {{0, t.Color("goldLight")}, {0.5f, t.Color("gold")}, {1, t.Color("goldDark")}}));
    // The dividing line slopes from 0.4 of the height at the right edge to 0.55 at the left, and
    // the highlight keeps what is above it. The inset of 5 units holds it off the star's edge.
    p.Fill(star.Offset(-5 * k).Intersect(Shape::HalfPlane({size * 1.0f, size * 0.4f}, {0, size * 0.55f})),
           Rgba{1, 1, 1, 0.35f});
    return c;
}

Canvas Coin(const Theme& t) {
    Canvas c(UiPictures::kIcon, UiPictures::kIcon);
    Painter p(c);
    Shape disc = Shape::Circle(kMid, kMid - 1, 38);
    p.FillSoft(disc.Moved(0, 4), t.Color("shadow"), 3);
    p.Fill(disc, t.Color("goldDark"));
    // Three pixels of the darker disc stay uncovered all round and form the coin's edge.
    p.Fill(disc.Offset(-3), Paint::Vertical(10, 86, {{0, t.Color("goldLight")}, {1, t.Color("gold")}}));
    p.Fill(Shape::Circle(kMid, kMid - 1, 28).Ring(1.8f), t.Color("goldDark").WithAlpha(0.8f));
    // The yuan sign.
    Shape yuan = Shape::Polyline({{36, 26}, {kMid, 44}, {60, 26}}, 4.2f)
                     .Union(Shape::Capsule({kMid, 44}, {kMid, 72}, 4.2f))
                     .Union(Shape::Capsule({35, 49}, {61, 49}, 3.2f))
                     .Union(Shape::Capsule({35, 60}, {61, 60}, 3.2f));
    p.Fill(yuan, t.Color("goldDark"));
    // Painted after the sign, so the slanted gloss lies over the symbol as well as the metal.
    p.Fill(disc.Offset(-6).Intersect(Shape::HalfPlane({96, 30}, {0, 50})), Rgba{1, 1, 1, 0.25f});
    return c;
}

// Raised button: a dark lip under a body with a light top, a gloss band and a dark outline.
Canvas Button(const Theme& t, const std::string& colour, int w, int h, float radius) {
    constexpr float kLip = 8;
    Canvas c(w, h);
    Painter p(c);
    const Rgba base = t.Color(colour), dark = t.Color(colour + "Dark");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Shape all = Shape::RoundBox(fw / 2, fh / 2, fw / 2, fh / 2, radius);
    // The body has the full width but ends kLip pixels higher than the whole button, so the dark
    // shape behind it shows as the lip. A button 104 high has a body of 96.
    Shape body = Shape::RoundBox(fw / 2, (fh - kLip) / 2, fw / 2, (fh - kLip) / 2, radius);
    p.Fill(all, Rgba::Mix(dark, {0, 0, 0, 1}, 0.25f));
    p.Fill(all.Offset(-2), dark);
    p.Fill(
        body.Offset(-2),
        Paint::Vertical(0, fh - kLip, {{0, Lighter(base, 0.35f)}, {0.55f, base}, {1, Rgba::Mix(base, dark, 0.35f)}}));
    // The gloss covers from 0.1 to 0.5 of the body height, rows 9.6 to 48 for a body of 96, and
    // its gradient ends on the same lower row.
    Shape gloss = Shape::RoundBox(fw / 2, (fh - kLip) * 0.3f, fw / 2 - 10, (fh - kLip) * 0.2f, radius * 0.6f);
    p.Fill(gloss, Paint::Vertical(0, (fh - kLip) * 0.5f, {{0, Rgba{1, 1, 1, 0.38f}}, {1, Rgba{1, 1, 1, 0.08f}}}));
    return c;
}

Canvas RoundButton(const Theme& t, const std::string& colour) {
    constexpr int kW = 112, kH = 120;
    Canvas c(kW, kH);
    Painter p(c);
    const Rgba base = t.Color(colour), dark = t.Color(colour + "Dark");
    // The lip circle covers rows 8 to 120 and the body rows 2 to 110, so the lip shows below the
    // body like that of the rectangular buttons.
    Shape lip = Shape::Circle(kW / 2.0f, kH - kW / 2.0f, kW / 2.0f);
    Shape body = Shape::Circle(kW / 2.0f, kW / 2.0f, kW / 2.0f - 2);
    p.Fill(lip, Rgba::Mix(dark, {0, 0, 0, 1}, 0.25f));
    p.Fill(lip.Offset(-2), dark);
    p.Fill(body, t.Color("goldLight"));
    p.Fill(body.Offset(-4),
           Paint::Vertical(6, kW, {{0, Lighter(base, 0.35f)}, {0.6f, base}, {1, Rgba::Mix(base, dark, 0.4f)}}));
    // The light circle is cut to the body inset by 8 pixels, which keeps it off the gold rim, 4
    // pixels wide.
    p.Fill(Shape::Circle(kW / 2.0f, kW * 0.32f, kW * 0.33f).Intersect(body.Offset(-8)),
           Paint::Vertical(8, kW * 0.6f, {{0, Rgba{1, 1, 1, 0.4f}}, {1, Rgba{1, 1, 1, 0.04f}}}));
    return c;
}

Canvas Panel(const Theme& t, bool red) {
    constexpr int kS = 160;
    const float r = t.Radius("panel");
    Canvas c(kS, kS);
    Painter p(c);
    // The box leaves 6 pixels free at the top and sides but 12 at the bottom, where the shadow,
    // moved down by 5, needs the space.
    Shape outer = Shape::RoundBox(kS / 2.0f, kS / 2.0f - 3, kS / 2.0f - 6, kS / 2.0f - 9, r);
    p.FillSoft(outer.Moved(0, 5), t.Color("shadow"), 4);
    p.Fill(outer, t.Color("brown"));
    p.Fill(outer.Offset(-2),
           Paint::Vertical(0, kS, {{0, t.Color("goldLight")}, {0.5f, t.Color("gold")}, {1, t.Color("goldDark")}}));
    // Counted from the outer edge, 2 pixels are brown, the next 7 gold and the next 2 the dark
    // inner line; the filled area starts at 11.
    Shape inner = outer.Offset(-9);
    p.Fill(inner, t.Color(red ? "redDark" : "creamDark"));
    if (red) {
        p.Fill(inner.Offset(-2),
               Paint::Vertical(0, kS, {{0, t.Color("redLight")}, {0.4f, t.Color("red")}, {1, t.Color("redDark")}}));
    } else {
        p.Fill(inner.Offset(-2),
               Paint::Vertical(0, kS, {{0, t.Color("white")}, {0.3f, t.Color("cream")}, {1, t.Color("cream")}}));
    }
    return c;
}

Canvas Well(const Theme& t) {
    constexpr int kS = 96;
    Canvas c(kS, kS);
    Painter p(c);
    Shape s = Shape::RoundBox(kS / 2.0f, kS / 2.0f, kS / 2.0f, kS / 2.0f, t.Radius("badge"));
    p.Fill(s, t.Color("creamDark"));
    // The lighter face is inset by 2 and moved down by 2, so 4 dark pixels remain at the top and
    // none at the bottom. This makes the field look sunk into the panel.
    p.Fill(s.Offset(-2).Moved(0, 2), Rgba::Mix(t.Color("creamDark"), t.Color("cream"), 0.55f));
    return c;
}

Canvas Ribbon(const Theme& t) {
    constexpr int kW = 420, kH = 112;
    Canvas c(kW, kH);
    Painter p(c);
    const Rgba dark = t.Color("redDark");
    // Tails behind the band, folded down at both ends.
    Shape tailL = Shape::Polygon({{4, 34}, {70, 34}, {70, 92}, {4, 92}, {26, 63}});
    // The mirror image of the left tail: each x becomes kW - x, so a change to one tail must be
    // made in the other.
    Shape tailR =
        Shape::Polygon({{kW - 4.0f, 34}, {kW - 70.0f, 34}, {kW - 70.0f, 92}, {kW - 4.0f, 92}, {kW - 26.0f, 63}});
    p.Fill(tailL.Union(tailR).Offset(2), t.Color("brown"));
    p.Fill(tailL.Union(tailR), dark);
    // The band spans x from 44 to 376 and the tails reach in to 70 from either end, so 26 pixels
    // of each are hidden behind it.
    Shape band = Shape::RoundBox(kW / 2.0f, 48, kW / 2.0f - 44, 38, 10);
    p.FillSoft(band.Moved(0, 5), t.Color("shadow"), 3);
    p.Fill(band.Offset(2), t.Color("brown"));
    p.Fill(band, t.Color("gold"));
    p.Fill(band.Offset(-5), Paint::Vertical(10, 86, {{0, t.Color("redLight")}, {0.5f, t.Color("red")}, {1, dark}}));
    return c;
}

Canvas Bar(const Theme& t, const std::string& what) {
    constexpr int kW = 64, kH = 32;
    Canvas c(kW, kH);
    Painter p(c);
    Shape s = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f, kH / 2.0f, t.Radius("bar"));
    if (what == "bg") {
        p.Fill(s, t.Color("brown").WithAlpha(0.85f));
        // The inset of 3 pixels is the same as that of the fills below, so a fill laid over the
        // background leaves its brown edge visible. The groove is also moved down by one pixel.
        p.Fill(s.Offset(-3).Moved(0, 1), Rgba::Hex(0x2A1006, 0.85f));
        return c;
    }
    // Anything other than "bg" and "red" gives the gold fill; an unknown word is not reported.
    const std::string base = what == "red" ? "red" : "gold";
    p.Fill(s.Offset(-3),
           Paint::Vertical(3, kH - 3.0f,
                           {{0, t.Color(base + "Light")}, {0.5f, t.Color(base)}, {1, t.Color(base + "Dark")}}));
    p.Fill(Shape::RoundBox(kW / 2.0f, 10, kW / 2.0f - 9, 3, 3), Rgba{1, 1, 1, 0.45f});
    return c;
}

// The link path: a gold tube in the middle of the piece's 48 px thickness, the same all along, so
// it stretches to any length as one piece and leaves most of a tile it crosses in sight; the
// joint is a disc of the same gold, a little wider, rounding each corner.
Canvas PathLine(const Theme& t) {
    constexpr int kW = 16, kH = 48;
    constexpr float kHalf = 12;
    Canvas c(kW, kH);
    Painter p(c);
    // The stops are symmetric about the middle, so the tube is shaded alike on both sides and the
    // light comes from the thin white line added at the end.
    const Paint::Stops tube{{0, t.Color("goldDark")},
                            {0.3f, t.Color("gold")},
                            {0.5f, t.Color("goldLight")},
                            {0.7f, t.Color("gold")},
                            {1, t.Color("goldDark")}};
    // The boxes extend one pixel past the canvas on the left and right. Their smoothed edges fall
    // outside the picture, so the ends stay at full strength when it is stretched or joined.
    p.Fill(Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f + 1, kHalf + 3, 0), t.Color("brown").WithAlpha(0.35f));
    p.Fill(Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f + 1, kHalf, 0),
           Paint::Vertical(kH / 2.0f - kHalf, kH / 2.0f + kHalf, tube));
    p.Fill(Shape::RoundBox(kW / 2.0f, kH / 2.0f - 5, kW / 2.0f + 1, 1.5f, 0), Rgba{1, 1, 1, 0.55f});
    return c;
}

Canvas PathDot(const Theme& t) {
    constexpr int kS = 64;
    Canvas c(kS, kS);
    Painter p(c);
    const Shape disc = Shape::Circle(kS / 2.0f, kS / 2.0f, 19);
    p.Fill(disc.Offset(3), t.Color("brown").WithAlpha(0.35f));
    // The gradient centre sits 5 pixels up and to the left of the disc's centre, which makes the
    // joint look like a ball lit from that side.
    p.Fill(disc, Paint::Radial({kS / 2.0f - 5, kS / 2.0f - 5}, 24,
                               {{0, t.Color("goldLight")}, {0.6f, t.Color("gold")}, {1, t.Color("goldDark")}}));
    return c;
}

Canvas Toggle(const Theme& t, bool on) {
    constexpr int kW = 120, kH = 64;
    Canvas c(kW, kH);
    Painter p(c);
    Shape track = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 2, kH / 2.0f - 4, 28);
    p.Fill(track.Offset(2), t.Color("brown"));
    p.Fill(track, on ? Paint::Vertical(4, 60, {{0, t.Color("green")}, {1, t.Color("greenDark")}})
                     : Paint::Vertical(4, 60, {{0, t.Color("grey")}, {1, t.Color("greyDark")}}));
    // The knob's centre is 34 pixels from the end it rests at: x = 86 when on, 34 when off.
    const float kx = on ? kW - 34.0f : 34.0f;
    Shape knob = Shape::Circle(kx, kH / 2.0f, 23);
    p.FillSoft(knob.Moved(0, 3), t.Color("shadow"), 2);
    p.Fill(knob, Paint::Vertical(8, 56, {{0, t.Color("white")}, {1, t.Color("creamDark")}}));
    return c;
}

Canvas Solid(int w, int h, const Rgba& c) {
    Canvas out(w, h);
    // This writes to the canvas directly and not through a Painter, so the colour is premultiplied
    // by hand.
    out.Fill(c.Premultiplied());
    return out;
}

Canvas Soft(int size, const Paint::Stops& stops) {
    Canvas c(size, size);
    // The circle and the gradient share one radius, so a last stop with zero alpha fades out
    // exactly at the edge and no outline is seen.
    Painter(c).Fill(Shape::Circle(size / 2.0f, size / 2.0f, size / 2.0f),
                    Paint::Radial({size / 2.0f, size / 2.0f}, size / 2.0f, stops));
    return c;
}

Canvas Dot(int size) {
    Canvas c(size, size);
    // One pixel smaller than the canvas allows, so the smoothed edge is not clipped at the sides.
    Painter(c).Fill(Shape::Circle(size / 2.0f, size / 2.0f, size / 2.0f - 1), Rgba{1, 1, 1, 1});
    return c;
}

Canvas Counter(const Theme& t) {
    constexpr int kS = 40;
    Canvas c(kS, kS);
    Painter p(c);
    Shape d = Shape::Circle(kS / 2.0f, kS / 2.0f, kS / 2.0f - 2);
    // The white border reaches a radius of 19.5 on a canvas with a half-width of 20, so it just
    // fits.
    p.Fill(d.Offset(1.5f), t.Color("white"));
    p.Fill(d, Paint::Vertical(2, 38, {{0, t.Color("redLight")}, {1, t.Color("redDark")}}));
    return c;
}

Canvas Toast(const Theme& t) {
    constexpr int kW = 120, kH = 72;
    Canvas c(kW, kH);
    Painter p(c);
    Shape box = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 1, kH / 2.0f - 1, 30);
    p.Fill(box, t.Color("goldDark").WithAlpha(0.9f));
    p.Fill(box.Offset(-2.5f),
           Paint::Vertical(0, kH, {{0, Rgba::Hex(0x3A1408, 0.88f)}, {1, Rgba::Hex(0x1A0805, 0.88f)}}));
    return c;
}

// The colours of one block of figures: the combo counter changes block as the combo grows.
struct FigureColours {
    // Becomes the middle of the picture names, as in "digit_gold_7" and "combo_gold".
    std::string name;
    Rgba light, base, dark;
};

std::vector<FigureColours> FigureBlocks(const Theme& t) {
    // Orange has no entries of its own in the theme: its three shades are mixed from the matching
    // gold and red ones, so they follow when those change.
    auto mix = [&](const char* a, const char* b, float k) { return Rgba::Mix(t.Color(a), t.Color(b), k); };
    return {
        {"gold", t.Color("goldLight"), t.Color("gold"), t.Color("goldDark")},
        {"orange", mix("goldLight", "redLight", 0.35f), mix("gold", "red", 0.45f), mix("goldDark", "redDark", 0.5f)},
        {"red", t.Color("redLight"), t.Color("red"), t.Color("redDark")},
        {"blue", Lighter(t.Color("blue"), 0.35f), t.Color("blue"), t.Color("blueDark")}};
}

// A figure as a sticker: brown outline around a cream rim, a gradient body and a gloss on its
// upper half. The shadow block is the same figure as one soft dark silhouette, drawn a little
// below the coloured one.
Canvas Figure(const Theme& t, const Shape& glyph, const FigureColours* colours, int w, int h, float top, float bottom,
              float rim) {
    Canvas c(w, h);
    Painter p(c);
    // A null pointer selects the shadow. It is grown by the same rim as the coloured figure, so
    // both have the same outline when laid over each other.
    if (colours == nullptr) {
        p.FillSoft(glyph.Offset(rim), t.Color("brown").WithAlpha(0.55f), 1.5f);
        return c;
    }
    // Each fill covers the middle of the one before. With a rim of 6, the outer 3 pixels stay
    // brown and the inner 3 cream.
    p.Fill(glyph.Offset(rim), t.Color("brown"));
    p.Fill(glyph.Offset(rim / 2), t.Color("cream"));
    p.Fill(glyph, Paint::Vertical(top, bottom, {{0, colours->light}, {0.5f, colours->base}, {1, colours->dark}}));
    // AddFigures passes a top and bottom that add up to the canvas height, so the gloss ends at
    // 0.45 of that height.
    p.Fill(glyph.Offset(-2).Intersect(
               Shape::HalfPlane({static_cast<float>(w), (top + bottom) * 0.45f}, {0, (top + bottom) * 0.45f})),
           Rgba{1, 1, 1, 0.3f});
    return c;
}

void AddFigures(AtlasBuilder& a, const Theme& t) {
    constexpr int kW = UiPictures::kDigitWidth, kH = UiPictures::kDigitHeight;
    // The margin must hold half a stroke and the rim: 7.5 + 6 = 13.5 of the 15 pixels. A thicker
    // stroke or rim needs a larger margin, or the figures are cut off at the sides.
    constexpr float kM = 15, kStroke = 7.5f;
    std::vector<FigureColours> blocks = FigureBlocks(t);
    auto add = [&](const FigureColours* colours, const std::string& block) {
        for (char d = '0'; d <= '9'; ++d) {
            Shape g = StrokeGlyphs::Glyph(d, kM, kM - 1, kW - 2 * kM, kH - 2 * kM - 2, kStroke);
            a.Add("digit_" + block + "_" + d, Figure(t, g, colours, kW, kH, kM - 8, kH - kM + 8, 6));
        }
        constexpr int kWordH = UiPictures::kComboHeight;
        constexpr float kLetter = kWordH - 30.0f;
        // Stroke and rim together stick out by 4.5 + 4.5 = 9 pixels, which fits the 12 at the left
        // and the 15 above. The width isn't derived from the text, so kComboWidth must suit these
        // numbers.
        Shape word = StrokeGlyphs::Word("COMBO", 12, 15, kLetter, 11, 4.5f);
        a.Add("combo_" + block, Figure(t, word, colours, UiPictures::kComboWidth, kWordH, 8, kWordH - 8.0f, 4.5f));
    };
    // The pointers refer to elements of blocks and are used only during the call. With the shadow
    // this makes five sets of eleven pictures, ten digits and the word in each.
    for (const FigureColours& b : blocks) add(&b, b.name);
    add(nullptr, "shadow");
}

// A big red packet for the home screen, drawn large rather than an icon scaled up: a red
// envelope with a gold rim, a darker flap with a curved edge and a gold seal with the yuan sign.
Canvas BigRedpacket(const Theme& t) {
    constexpr int kW = 200, kH = 250;
    constexpr float kCx = kW / 2.0f, kSealY = 104;
    Canvas c(kW, kH);
    Painter p(c);
    Shape body = Shape::RoundBox(kCx, kH / 2.0f - 4, kW / 2.0f - 14, kH / 2.0f - 18, 20);
    p.FillSoft(body.Moved(0, 8), t.Color("shadow"), 6);
    // Two larger shapes under the red body make a double rim: the outer 2 pixels are dark gold and
    // the inner 3 a lighter gradient.
    p.Fill(body.Offset(5), t.Color("goldDark"));
    p.Fill(body.Offset(3), Paint::Vertical(0, kH, {{0, t.Color("goldLight")}, {1, t.Color("gold")}}));
    p.Fill(body, Paint::Vertical(14, kH - 22.0f,
                                 {{0, t.Color("red")}, {1, Rgba::Mix(t.Color("red"), t.Color("redDark"), 0.8f)}}));
    // The flap: the top of the envelope down to a wide arc through the seal.
    Shape flap = body.Intersect(Shape::Circle(kCx, kSealY - 170, 215));
    // The flap is the body cut by a circle of radius 215 centred at row -66, so its edge is lowest
    // at row 149 in the middle. The shadow is softened below it before the flap itself is painted.
    p.FillSoft(flap.Moved(0, 4), Rgba::Hex(0x3A0A04, 0.35f), 4);
    p.Fill(flap, Paint::Vertical(14, kSealY, {{0, t.Color("redLight")}, {1, t.Color("red")}}));
    p.Fill(flap.Ring(1.2f).Intersect(Shape::HalfPlane({kW * 1.0f, kSealY - 30}, {0, kSealY - 30})),
           t.Color("gold").WithAlpha(0.8f));
    // The seal.
    Shape seal = Shape::Circle(kCx, kSealY + 8, 36);
    p.FillSoft(seal.Moved(0, 4), t.Color("shadow"), 3);
    p.Fill(seal, t.Color("goldDark"));
    p.Fill(seal.Offset(-3),
           Paint::Vertical(kSealY - 28, kSealY + 44, {{0, t.Color("goldLight")}, {1, t.Color("gold")}}));
    const float sy = kSealY + 8 - kMid;  // the coin's yuan sign, moved onto the seal
    // The points keep the coin's coordinates. Adding sy brings the sign's middle to row 112 and
    // the final move brings it to column 100, the centre of the seal.
    Shape yuan = Shape::Polyline({{36, 26 + sy}, {kMid, 44 + sy}, {60, 26 + sy}}, 4.2f)
                     .Union(Shape::Capsule({kMid, 44 + sy}, {kMid, 72 + sy}, 4.2f))
                     .Union(Shape::Capsule({35, 49 + sy}, {61, 49 + sy}, 3.2f))
                     .Union(Shape::Capsule({35, 60 + sy}, {61, 60 + sy}, 3.2f))
                     .Moved(kCx - kMid, 0);
    p.Fill(yuan, t.Color("redDark"));
    return c;
}

// The strip behind the top bar: a red band with a gold rim and a soft shadow under it.
Canvas TopBar(const Theme& t) {
    constexpr int kW = 64, kH = UiPictures::kTopBarHeight, kBody = kH - 14;
    Canvas c(kW, kH);
    Painter p(c);
    // The half-width is the full kW, so the band's sides lie far outside the canvas and its top is
    // at row 0. The larger gold shapes below therefore show along the lower edge alone.
    Shape band = Shape::RoundBox(kW / 2.0f, kBody / 2.0f, kW, kBody / 2.0f, 0);
    p.FillSoft(band.Moved(0, 6), t.Color("shadow"), 4);
    p.Fill(band.Offset(4), t.Color("goldDark"));
    p.Fill(band.Offset(2.5f),
           Paint::Vertical(kBody - 2.0f, kBody + 5.0f, {{0, t.Color("goldLight")}, {1, t.Color("gold")}}));
    p.Fill(band,
           Paint::Vertical(0, kBody, {{0, t.Color("redLight")}, {0.45f, t.Color("red")}, {1, t.Color("redDark")}}));
    return c;
}

Canvas Pill(const Theme& t) {
    constexpr int kW = 60, kH = 40;
    Canvas c(kW, kH);
    Painter p(c);
    // The corner radius equals half the height, 18 pixels, so both ends are full semicircles.
    Shape d = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 2, kH / 2.0f - 2, kH / 2.0f - 2);
    p.Fill(d.Offset(1.5f), t.Color("white"));
    p.Fill(d, Paint::Vertical(2, kH - 2.0f, {{0, t.Color("redLight")}, {1, t.Color("redDark")}}));
    return c;
}

}  // namespace

AtlasBuilder UiPictures::Build(const Theme& t, const EmojiSource& emoji) {
    AtlasBuilder a("ui");
    // The border grows with the theme's panel radius, so the rounded corners remain inside it when
    // the radius changes.
    const int panelB = static_cast<int>(t.Radius("panel")) + 16;
    a.Add("panel", Panel(t, false), {panelB, panelB, panelB, panelB});
    a.Add("panel_red", Panel(t, true), {panelB, panelB, panelB, panelB});
    a.Add("panel_inner", Well(t), {30, 30, 30, 30});
    a.Add("ribbon", Ribbon(t), {96, 0, 96, 0});
    const float br = t.Radius("button");
    const Border buttonB{48, 40, 48, 48};
    // Each name needs a matching dark colour in the theme, or Build stops with an exception.
    for (const char* colour : {"red", "gold", "green", "blue", "grey"}) {
        a.Add(std::string("button_") + colour, Button(t, colour, 200, 104, br), buttonB);
    }
    a.Add("button_round_red", RoundButton(t, "red"));
    a.Add("button_round_gold", RoundButton(t, "gold"));
    a.Add("button_round_grey", RoundButton(t, "grey"));
    a.Add("icon_settings", SymbolIcon(t, Gear()));
    a.Add("icon_pause", SymbolIcon(t, Pause()));
    a.Add("icon_music", SymbolIcon(t, Note()));
    // The slash is joined to the note before styling, so both share one outline, gradient and
    // shadow. The muted sound icon works the same way.
    a.Add("icon_music_off", SymbolIcon(t, Note().Union(Slash())));
    a.Add("icon_sound", SymbolIcon(t, Speaker()));
    a.Add("icon_sound_off", SymbolIcon(t, Speaker().Union(Slash())));
    a.Add("icon_shuffle", SymbolIcon(t, Shuffle()));
    a.Add("icon_home", SymbolIcon(t, House()));
    a.Add("icon_replay", SymbolIcon(t, Replay()));
    a.Add("icon_play", SymbolIcon(t, Play()));
    a.Add("icon_plus", BadgeIcon(t, "green", Plus()));
    a.Add("icon_close", BadgeIcon(t, "red", Cross()));
    a.Add("icon_tick", BadgeIcon(t, "green", Check()));
    a.Add("icon_skin", EmojiIcon(emoji, 0x1F3A8, t));
    a.Add("icon_hammer", EmojiIcon(emoji, 0x1F528, t));
    a.Add("icon_redpacket", EmojiIcon(emoji, 0x1F9E7, t));
    a.Add("icon_coin", Coin(t));
    a.Add("icon_star", Star(t, kIcon));
    a.Add("bar_bg", Bar(t, "bg"), {16, 0, 16, 0});
    a.Add("bar_fill", Bar(t, "gold"), {16, 0, 16, 0});
    a.Add("bar_fill_red", Bar(t, "red"), {16, 0, 16, 0});
    a.Add("path_line", PathLine(t));
    a.Add("path_dot", PathDot(t));
    a.Add("toggle_on", Toggle(t, true));
    a.Add("toggle_off", Toggle(t, false));
    a.Add("badge_count", Counter(t));
    a.Add("badge_pill", Pill(t), {19, 0, 19, 0});
    a.Add("topbar", TopBar(t), {8, 0, 8, 0});
    a.Add("redpacket_home", BigRedpacket(t));
    a.Add("toast", Toast(t), {30, 30, 30, 30});
    a.Add("backdrop", Solid(8, 8, t.Color("backdrop")), {2, 2, 2, 2});
    a.Add("white", Solid(8, 8, {1, 1, 1, 1}), {2, 2, 2, 2});
    // White in the middle, a warm yellow at 0.3 of the radius, then orange fading to nothing at
    // the edge.
    a.Add("particle_spark", Soft(32, {{0, {1, 1, 1, 1}}, {0.3f, {1, 0.93f, 0.6f, 0.8f}}, {1, {1, 0.8f, 0.3f, 0}}}));
    a.Add("particle_glow", Soft(64, {{0, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}}));
    a.Add("particle_star", Star(t, 32));
    a.Add("particle_dot", Dot(16));
    a.Add("particle_confetti", Solid(10, 18, {1, 1, 1, 1}));
    AddFigures(a, t);
    return a;
}

}  // namespace assetgen
