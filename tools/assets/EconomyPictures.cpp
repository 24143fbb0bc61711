/*
 * Draws the reward windows' pictures in code and adds them to an atlas under fixed names. Each
 * drawing function makes a transparent canvas and paints it from back to front, typically a soft
 * shadow, a dark edge, the same shape shrunk by a few pixels for the face, then highlights. Most
 * colours come from the theme, while the stickers start from emoji glyphs. AddTo runs them all and
 * gives the stretchable pictures their nine-slice borders.
 */
#include "EconomyPictures.h"

#include <cmath>

#include "Paint.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
// Eight segments of 45 degrees. The board alternates two colours, so an odd count would put two
// equal ones side by side.
constexpr int kSegments = 8;

// Mixes towards white that carries the colour's own alpha, so that only the brightness changes.
Rgba Lighter(const Rgba& c, float k) { return Rgba::Mix(c, {1, 1, 1, c.a}, k); }

// A point at `radius` from the centre, `angle` radians clockwise from straight up (y down).
Point Polar(float cx, float cy, float radius, float angle) {
    return {cx + radius * std::sin(angle), cy - radius * std::cos(angle)};
}

// The wedge of segment i (clockwise from the top), cut to a circle.
Shape Wedge(float c, float radius, int i) {
    // Segment i is centred on its angle, so segment 0 spans -22.5 to +22.5 degrees around the top.
    // The outer corners lie at twice the radius to keep the polygon's straight edges, about 1.96
    // radii out, clear of the circle that makes the arc.
    const float half = kPi / kSegments;
    const float mid = i * 2 * kPi / kSegments;
    Shape cone = Shape::Polygon({{c, c},
                                 Polar(c, c, radius * 2, mid - half),
                                 Polar(c, c, radius * 2, mid),
                                 Polar(c, c, radius * 2, mid + half)});
    return cone.Intersect(Shape::Circle(c, c, radius));
}

Canvas WheelBoard(const Theme& t) {
    constexpr float c = EconomyPictures::kWheel / 2.0f;
    Canvas out(EconomyPictures::kWheel, EconomyPictures::kWheel);
    Painter p(out);
    Shape rim = Shape::Circle(c, c, c - 4);
    p.FillSoft(rim.Moved(0, 5), t.Color("shadow"), 4);
    p.Fill(rim, t.Color("brown"));
    p.Fill(rim.Offset(-3),
           Paint::Vertical(0, c * 2, {{0, t.Color("goldLight")}, {0.5f, t.Color("gold")}, {1, t.Color("goldDark")}}));
    p.Fill(Shape::Circle(c, c, c - 34), t.Color("redDark"));
    p.Fill(Shape::Circle(c, c, c - 38), t.Color("red"));
    // Radii count inwards from c = 280: gold to 273, dark red from 246, red from 242, segments
    // from 236. WheelHighlight uses the same c - 44, so change both together.
    const float inner = c - 44;
    for (int i = 0; i < kSegments; ++i) {
        const Rgba a = i % 2 == 0 ? t.Color("cream") : Rgba::Mix(t.Color("goldLight"), t.Color("gold"), 0.35f);
        p.Fill(Wedge(c, inner, i), Paint::Radial({c, c}, inner, {{0, Lighter(a, 0.5f)}, {1, a}}));
    }
    // Thin gold spokes between the segments.
    for (int i = 0; i < kSegments; ++i) {
        // Half a segment further than the wedge centres: spoke 0 stands at 22.5 degrees, on the
        // border of segments 0 and 1.
        const float between = (i + 0.5f) * 2 * kPi / kSegments;
        p.Fill(Shape::Capsule({c, c}, Polar(c, c, inner, between), 2.2f), t.Color("goldDark"));
    }
    // Bulbs on the rim, lit and unlit in turn.
    for (int i = 0; i < 24; ++i) {
        // Radius 261 with bulbs of 7 covers 254 to 268, within the gold band between 246 and 273.
        const Point b = Polar(c, c, c - 19, i * 2 * kPi / 24);
        const bool lit = i % 2 == 0;
        if (lit) p.FillSoft(Shape::Circle(b.x, b.y, 8), Rgba{1, 1, 0.85f, 0.8f}, 5);
        p.Fill(Shape::Circle(b.x, b.y, 7), lit ? Rgba{1, 1, 0.93f, 1} : t.Color("goldDark"));
    }
    // Drawn after the spokes to cover the point where they all meet.
    p.Fill(Shape::Circle(c, c, 70), t.Color("goldDark"));
    return out;
}

Canvas WheelHighlight(const Theme& t) {
    constexpr float c = EconomyPictures::kWheel / 2.0f;
    Canvas out(EconomyPictures::kWheel, EconomyPictures::kWheel);
    Painter p(out);
    // Only the top segment is drawn, on a canvas of the board's size, so the two line up when
    // centred on each other; turning it by 45 degrees reaches the next segment.
    Shape wedge = Wedge(c, c - 44, 0);
    p.FillSoft(wedge, t.Color("gold").WithAlpha(0.9f), 6);
    p.Fill(wedge, Paint::Radial({c, c}, c - 44, {{0, Rgba{1, 0.95f, 0.6f, 0.15f}}, {1, Rgba{1, 0.85f, 0.3f, 0.55f}}}));
    p.Fill(wedge.Ring(3.5f), Rgba{1, 1, 1, 0.95f});
    return out;
}

// The spin button: a disc with a pointer to the top.
Canvas WheelGo(const Theme& t, const std::string& colour) {
    constexpr int kW = 200, kH = 236;
    // The disc's centre is at y = 136, 18 pixels below the picture's middle, to leave room for the
    // pointer. Placing the picture by its middle would put the disc off centre.
    constexpr float cx = kW / 2.0f, cy = kH - 100.0f;
    Canvas out(kW, kH);
    Painter p(out);
    // The theme must hold both the named colour and the same name with "Dark" added, such as
    // "blue" and "blueDark".
    const Rgba base = t.Color(colour), dark = t.Color(colour + "Dark");
    Shape body =
        Shape::Circle(cx, cy, 86).Union(Shape::Polygon({{cx, 4}, {cx + 42, cy - 60}, {cx - 42, cy - 60}}).Offset(4));
    p.FillSoft(body.Moved(0, 6), t.Color("shadow"), 4);
    p.Fill(body, t.Color("brown"));
    p.Fill(body.Offset(-3), Paint::Vertical(0, kH, {{0, t.Color("goldLight")}, {1, t.Color("goldDark")}}));
    Shape face = Shape::Circle(cx, cy, 72);
    p.Fill(face, dark);
    p.Fill(
        face.Offset(-3),
        Paint::Vertical(cy - 72, cy + 72, {{0, Lighter(base, 0.35f)}, {0.6f, base}, {1, Rgba::Mix(base, dark, 0.5f)}}));
    p.Fill(Shape::Circle(cx, cy - 28, 48).Intersect(face.Offset(-8)),
           Paint::Vertical(cy - 72, cy, {{0, Rgba{1, 1, 1, 0.45f}}, {1, Rgba{1, 1, 1, 0.05f}}}));
    return out;
}

Canvas RedpacketBig(const Theme& t) {
    constexpr int kW = 440, kH = 580;
    Canvas out(kW, kH);
    Painter p(out);
    Shape body = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 8, kH / 2.0f - 10, 36);
    p.FillSoft(body.Moved(0, 8), t.Color("shadow"), 8);
    p.Fill(body, t.Color("redDark"));
    p.Fill(body.Offset(-3),
           Paint::Vertical(0, kH, {{0, t.Color("red")}, {1, Rgba::Mix(t.Color("red"), t.Color("redDark"), 0.5f)}}));
    // The flap, cut by a wide arc, with a gold seam.
    Shape flap = body.Offset(-3).Intersect(Shape::Circle(kW / 2.0f, -420, 760));
    p.FillSoft(flap.Moved(0, 6), Rgba{0, 0, 0, 0.3f}, 6);
    p.Fill(flap, Paint::Vertical(0, 340, {{0, t.Color("redLight")}, {1, t.Color("red")}}));
    // Rings the big circle rather than the flap, which would also draw gold along the top and
    // sides.
    p.Fill(Shape::Circle(kW / 2.0f, -420, 760).Ring(2.5f).Intersect(body.Offset(-3)), t.Color("gold"));
    p.Fill(body.Offset(-18).Ring(2), t.Color("gold").WithAlpha(0.7f));
    // Gold corner flourishes low on the body.
    for (const float x : {70.0f, kW - 70.0f}) {
        p.Fill(Shape::Star(x, 500, 22, 9, 4).Intersect(body.Offset(-20)), t.Color("gold").WithAlpha(0.55f));
    }
    return out;
}

Canvas OpenButton(const Theme& t) {
    constexpr int kS = 190;
    constexpr float c = kS / 2.0f;
    Canvas out(kS, kS);
    Painter p(out);
    Shape disc = Shape::Circle(c, c - 2, c - 8);
    p.FillSoft(disc.Moved(0, 6), Rgba{0, 0, 0, 0.45f}, 5);
    p.Fill(disc, t.Color("goldDark"));
    p.Fill(disc.Offset(-5),
           Paint::Vertical(10, kS - 10.0f,
                           {{0, t.Color("goldLight")}, {0.55f, t.Color("gold")}, {1, t.Color("goldDark")}}));
    p.Fill(Shape::Circle(c, c - 2, c - 26).Ring(2), t.Color("goldDark").WithAlpha(0.7f));
    // The points run from right to left, which keeps the part above the line; swapping them would
    // light the lower part. The edge slopes from y = 90 at the left to 70 at the right.
    p.Fill(disc.Offset(-12).Intersect(Shape::HalfPlane({kS * 1.0f, 70}, {0, 90})), Rgba{1, 1, 1, 0.3f});
    return out;
}

// A sign-in day: a cream card under a red header band, gold rim.
Canvas DayCard(const Theme& t, bool signedIn) {
    constexpr int kW = 150, kH = 190;
    Canvas out(kW, kH);
    Painter p(out);
    Shape card = Shape::RoundBox(kW / 2.0f, kH / 2.0f - 2, kW / 2.0f - 4, kH / 2.0f - 6, 22);
    p.FillSoft(card.Moved(0, 4), t.Color("shadow"), 3);
    p.Fill(card, t.Color("goldDark"));
    p.Fill(card.Offset(-3), signedIn ? Paint::Vertical(0, kH, {{0, t.Color("goldLight")}, {1, t.Color("gold")}})
                                     : Paint::Vertical(0, kH, {{0, t.Color("white")}, {1, t.Color("cream")}}));
    // The band ends at y = 48, and the top border of 56 given in AddTo keeps it out of the
    // stretched part.
    Shape band = card.Offset(-3).Intersect(Shape::HalfPlane({kW * 1.0f, 48}, {0, 48}));
    p.Fill(band, Paint::Vertical(0, 48, {{0, t.Color("redLight")}, {1, t.Color("red")}}));
    return out;
}

Canvas AmountTab(const Theme& t, bool selected) {
    constexpr int kW = 200, kH = 120;
    Canvas out(kW, kH);
    Painter p(out);
    Shape s = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 4, kH / 2.0f - 4, 22);
    if (selected) {
        p.FillSoft(s, t.Color("gold").WithAlpha(0.8f), 4);
        p.Fill(s, t.Color("red"));
        p.Fill(s.Offset(-4),
               Paint::Vertical(
                   0, kH, {{0, Rgba::Mix(t.Color("white"), t.Color("goldLight"), 0.4f)}, {1, t.Color("goldLight")}}));
    } else {
        p.Fill(s, t.Color("creamDark"));
        p.Fill(s.Offset(-3), t.Color("white"));
    }
    return out;
}

Canvas Tag(const Theme& t) {
    constexpr int kW = 96, kH = 40;
    Canvas out(kW, kH);
    Painter p(out);
    Shape s = Shape::RoundBox(kW / 2.0f, kH / 2.0f, kW / 2.0f - 1, kH / 2.0f - 1, 14);
    p.Fill(s, Paint::Vertical(0, kH, {{0, t.Color("redLight")}, {1, t.Color("red")}}));
    return out;
}

Canvas CheckBox(const Theme& t, bool mark) {
    constexpr int kS = 48;
    Canvas out(kS, kS);
    Painter p(out);
    // The mark is the tick alone on a transparent canvas of the box's size, so it can be laid over
    // the box.
    if (mark) {
        ShapeStyle st;
        st.fill = t.Color("red");
        p.Draw(Shape::Polyline({{12, 25}, {21, 34}, {37, 15}}, 4.5f), st);
        return out;
    }
    Shape box = Shape::RoundBox(kS / 2.0f, kS / 2.0f, kS / 2.0f - 4, kS / 2.0f - 4, 10);
    p.Fill(box, t.Color("red"));
    p.Fill(box.Offset(-3), t.Color("white"));
    return out;
}

Canvas GlowRays(const Theme& t) {
    constexpr int kS = 256;
    constexpr float c = kS / 2.0f;
    Canvas out(kS, kS);
    Painter p(out);
    // A one-pixel dot gives the unions below a shape to start from; it vanishes under the rays'
    // common centre.
    Shape rays = Shape::Circle(c, c, 1);
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12;
        rays = rays.Union(Shape::Polygon({{c, c}, Polar(c, c, c, a - 0.11f), Polar(c, c, c, a + 0.11f)}));
    }
    const Rgba g = t.Color("goldLight");
    // The alpha reaches zero at the canvas edge, so the rays show no cut ends.
    p.Fill(rays, Paint::Radial({c, c}, c, {{0, g.WithAlpha(0.95f)}, {0.6f, g.WithAlpha(0.45f)}, {1, g.WithAlpha(0)}}));
    p.Fill(Shape::Circle(c, c, c * 0.55f),
           Paint::Radial({c, c}, c * 0.55f, {{0, Rgba{1, 1, 0.9f, 0.9f}}, {1, Rgba{1, 1, 0.9f, 0}}}));
    return out;
}

Canvas DarkDisc() {
    constexpr int kS = 112;
    Canvas out(kS, kS);
    Painter(out).Fill(Shape::Circle(kS / 2.0f, kS / 2.0f, kS / 2.0f - 2), Rgba{0.1f, 0.03f, 0.02f, 0.6f});
    return out;
}

// A video symbol: a screen with a play triangle, white on a blue badge.
Canvas VideoIcon(const Theme& t) {
    constexpr int kS = 96;
    Canvas out(kS, kS);
    Painter p(out);
    Shape screen = Shape::RoundBox(kS / 2.0f, kS / 2.0f, 36, 28, 9);
    p.FillSoft(screen.Moved(0, 3), t.Color("shadow"), 2);
    p.Fill(screen.Offset(3), t.Color("white"));
    p.Fill(screen, Paint::Vertical(20, 76, {{0, t.Color("blue")}, {1, t.Color("blueDark")}}));
    // The corners average x = 47.3, close to the centre at 48, so the triangle looks centred.
    p.Fill(Shape::Polygon({{40, 33}, {62, 48}, {40, 63}}).Offset(2), t.Color("white"));
    return out;
}

// An emoji with a cream rim, readable on any colour.
Canvas Sticker(const EmojiSource& emoji, const Theme& t, char32_t cp, char32_t fallback) {
    constexpr int kS = 96;
    // Takes the second code point when the emoji source lacks the first; the second is not
    // checked.
    const char32_t use = emoji.Has(cp) ? cp : fallback;
    Canvas glyph = emoji.Fitted(use, 78, kS);
    Canvas rim(kS, kS);
    Canvas cream = glyph.Silhouette(t.Color("cream"));
    // Stamps the cream silhouette at 16 steps around a circle of 3.5 pixels to thicken the
    // outline. Offsets round to whole pixels, so step 0 moves by (4, 0) and step 2 by (2, 2).
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        rim.Draw(cream, static_cast<int>(std::lround(3.5f * std::cos(a))),
                 static_cast<int>(std::lround(3.5f * std::sin(a))));
    }
    Canvas out(kS, kS);
    // The shadow is made from the finished rim, so it follows the sticker's full outline.
    out.Draw(rim.Silhouette(t.Color("shadow")).Blurred(3), 0, 3);
    out.Draw(rim, 0, 0);
    out.Draw(glyph, 0, 0);
    return out;
}

}  // namespace

void EconomyPictures::AddTo(AtlasBuilder& a, const Theme& t, const EmojiSource& emoji) {
    a.Add("wheel_board", WheelBoard(t));
    a.Add("wheel_highlight", WheelHighlight(t));
    a.Add("wheel_go", WheelGo(t, "red"));
    a.Add("wheel_go_video", WheelGo(t, "blue"));
    a.Add("redpacket_big", RedpacketBig(t));
    a.Add("button_open", OpenButton(t));
    a.Add("day_card", DayCard(t, false), {30, 56, 30, 30});
    a.Add("day_card_signed", DayCard(t, true), {30, 56, 30, 30});
    // Margin 4 plus corner radius 22 is 26, so insets of 30 keep the rounded corners unstretched.
    // For the tag below, 1 + 14 = 15 fits in 16.
    a.Add("tab_amount", AmountTab(t, false), {30, 30, 30, 30});
    a.Add("tab_amount_on", AmountTab(t, true), {30, 30, 30, 30});
    a.Add("tag_red", Tag(t), {16, 16, 16, 16});
    a.Add("check_box", CheckBox(t, false));
    a.Add("check_mark", CheckBox(t, true));
    a.Add("glow_rays", GlowRays(t));
    a.Add("disc_dark", DarkDisc());
    a.Add("icon_video", VideoIcon(t));
    a.Add("icon_phone", Sticker(emoji, t, 0x1F4F1, 0x1F381));
    a.Add("icon_thanks", Sticker(emoji, t, 0x1F60A, 0x1F340));
    a.Add("icon_hand", Sticker(emoji, t, 0x1F447, 0x1F446));
    a.Add("icon_gift", Sticker(emoji, t, 0x1F381, 0x1F4B0));
    // The lucky wheel's own picture, so that no other window's icon stands for it.
    a.Add("icon_wheel", Sticker(emoji, t, 0x1F3B0, 0x1F3AF));
}

}  // namespace assetgen
