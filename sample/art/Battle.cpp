/*
 * Paints the battle pictures in code and saves each as a PNG. Each drawing function makes a canvas
 * of its own, paints it from back to front and returns it, so the order of the calls decides what
 * covers what. Positions are fixed pixels within that canvas and have to change together with its
 * size. Noise takes fixed seeds, so every run gives the same pictures.
 */
#include "art/Subjects.h"

#include <cmath>

namespace Trunel::Art {
namespace {

const Color FigureOutline = Rgb(0x221A2E);

void DrawPine(Canvas& canvas, Vector2 foot, float height)
{
    // The softness of 6 blurs the ellipse into a shadow, and the trunk then covers its middle.
    canvas.Fill(Ellipse(foot, {height * 0.3F, height * 0.07F}), Rgb(0x0B1A18, 0.35F), 6);
    canvas.Fill(Line(foot, foot + Vector2(0, height * 0.3F), height * 0.09F), Rgb(0x4A3328));
    for (const float tier : {0.0F, 1.0F, 2.0F}) {
        // The tiers overlap: for a height of 100 their bases lie at 15, 37 and 59 and their tips
        // at 57, 79 and 101. Each is painted over the one below, and its dark base stands out
        // against that one's lighter tip.
        const Vector2 base = foot + Vector2(0, height * (0.15F + 0.22F * tier));
        const Vector2 half(height * (0.3F - 0.06F * tier), 0);
        const Vector2 tip = base + Vector2(0, height * 0.42F);
        canvas.Fill(Polygon({base - half, base + half, tip}),
                    VerticalGradient(base.y, Rgb(0x17402F), tip.y, Rgb(0x2F7350)));
    }
}

void DrawTent(Canvas& canvas, Vector2 foot, Color cloth)
{
    // Offsets from the foot, in pixels, as a tent has one fixed size.
    const auto at = [&](float x, float y) { return foot + Vector2(x, y); };
    canvas.Fill(Ellipse(foot, {84, 14}), Rgb(0x0B1A18, 0.4F), 8);
    // The pole starts at 90, below the tent's top at 100, so the cloth painted later hides its
    // lower end.
    canvas.Fill(Line(at(0, 90), at(0, 132), 3), FigureOutline);
    canvas.Fill(Polygon({at(1, 110), at(34, 121), at(1, 132)}), cloth);
    canvas.Outlined(Polygon({at(-70, 0), at(70, 0), at(0, 100)}), cloth, FigureOutline);
    canvas.Fill(Polygon({at(-20, 0), at(20, 0), at(0, 62)}), FigureOutline);
}

/// At dusk, so that the lightning shows.
Canvas DrawBattlefield()
{
    Canvas canvas(1280, 720);
    canvas.Fill([](Vector2 point) {
        const float patches = Noise(point / Vector2(110, 50), 11, 2);
        const Color grass = Mix(Rgb(0x2C5A3C), Rgb(0x477A48), patches);
        // The distance from the road's middle at y = 270, in units of 215 pixels, shifted by up to
        // a quarter either way to make the edge ragged. Where the noise is 0.5, the road ends at
        // 0.9 * 215, about 194 pixels from the middle, and the grass is full at about 217.
        const float offRoad = std::abs(point.y - 270) / 215 + (patches - 0.5F) * 0.5F;
        return Mix(Mix(Rgb(0x5E5040), Rgb(0x76644A), patches), grass, (offRoad - 0.9F) * 9);
    });
    // 27 pines 49 pixels apart reach from 0 to 1274, the whole width. Noise at whole coordinates
    // is one random value for each column, so heights run from 120 to 170.
    for (int i = 0; i < 27; ++i) {
        const auto column = static_cast<float>(i);
        DrawPine(canvas, {column * 49, 610 - 34 * static_cast<float>(i % 2)}, 120 + 50 * Noise({column, 0}, 5));
    }
    DrawTent(canvas, {150, 490}, Rgb(0x4F7FD9));
    DrawTent(canvas, {1130, 490}, Rgb(0xB0413E));
    return canvas;
}

/// A shadow and two legs, on which a figure of 120 x 130 pixels stands.
Canvas StartFigure(Color legs)
{
    // The legs come first, so that the body a caller paints next covers their upper ends.
    Canvas canvas(120, 130);
    canvas.Fill(Ellipse({60, 12}, {34, 8}), Rgb(0x10101F, 0.4F), 4);
    for (const float x : {49.0F, 71.0F})
        canvas.Outlined(Line({x, 17}, {x, 36}, 13), legs, FigureOutline);
    return canvas;
}

// Faces right: the visor's slit lies right of the helmet's middle. The blade is painted before the
// body and the shield last, over both body and arm side.
Canvas DrawKnight()
{
    Canvas canvas = StartFigure(Rgb(0x6B7591));
    canvas.Outlined(Line({90, 58}, {110, 112}, 7), Rgb(0xE8EEF7), FigureOutline);
    canvas.Outlined(Line({83, 67}, {101, 60}, 5), Rgb(0xF3C969), FigureOutline);
    canvas.Outlined(Box({38, 30, 46, 46}, 12), VerticalGradient(30, Rgb(0x30529C), 76, Rgb(0x5C8CE6)), FigureOutline);
    canvas.Outlined(Ellipse({50, 115}, {17, 8}), Rgb(0xD1495B), FigureOutline);
    canvas.Outlined(Circle({61, 91}, 22), VerticalGradient(70, Rgb(0x8792AD), 112, Rgb(0xDDE4F0)), FigureOutline);
    // Begins at the helmet's middle and stops short of its right edge at 83.
    canvas.Fill(Line({62, 90}, {80, 90}, 6), FigureOutline);
    canvas.Outlined(Circle({46, 50}, 17), Rgb(0xF3C969), FigureOutline).Fill(Circle({46, 50}, 6), Rgb(0x30529C));
    return canvas;
}

Canvas DrawMage()
{
    Canvas canvas = StartFigure(Rgb(0x3B2A63));
    canvas.Outlined(Line({96, 14}, {96, 98}, 5), Rgb(0x8A5A36), FigureOutline);
    // The glow is full up to 8 pixels from the middle and gone at 20, which still fits the canvas.
    canvas.Fill(Circle({96, 104}, 14), Rgb(0x7FD8FF, 0.7F), 12).Fill(Circle({96, 104}, 7), Rgb(0xE4F8FF));
    // Growing the polygon by 3 rounds its corners, as the distance around a corner is circular.
    canvas.Outlined(Grow(Polygon({{36, 24}, {84, 24}, {70, 68}, {50, 68}}), 3),
                    VerticalGradient(20, Rgb(0x4B3386), 70, Rgb(0x8460D1)), FigureOutline);
    canvas.Outlined(Circle({61, 80}, 16), Rgb(0xF2C9A0), FigureOutline);
    canvas.Fill(Polygon({{52, 74}, {67, 46}, {78, 74}}), Rgb(0xF4F4F8)).Fill(Circle({69, 81}, 2.5F), FigureOutline);
    canvas.Outlined(Polygon({{36, 88}, {84, 88}, {70, 97}, {52, 126}, {49, 97}}), Rgb(0x6A49B5), FigureOutline);
    return canvas;
}

// Faces left, with the eyes left of the head's middle and the pupils one pixel further. The ear
// comes before the head, which hides where it joins.
Canvas DrawGoblin()
{
    const Color skin = Rgb(0x86BF4A);
    Canvas canvas = StartFigure(Rgb(0x5C8A33));
    canvas.Outlined(Line({34, 46}, {16, 88}, 7), Rgb(0x8A5A36), FigureOutline);
    canvas.Outlined(Circle({15, 90}, 10), Rgb(0x8A5A36), FigureOutline);
    canvas.Outlined(Box({40, 28, 40, 36}, 12), Rgb(0xB0413E), FigureOutline);
    canvas.Outlined(Polygon({{70, 70}, {104, 94}, {70, 88}}), skin, FigureOutline);
    canvas.Outlined(Ellipse({58, 78}, {25, 20}), skin, FigureOutline);
    for (const float x : {44.0F, 59.0F})
        canvas.Fill(Circle({x, 82}, 5), Rgb(0xFFE9B0)).Fill(Circle({x - 1, 82}, 2.5F), FigureOutline);
    canvas.Fill(Line({43, 69}, {60, 68}, 3), FigureOutline);
    return canvas;
}

Canvas DrawOgre()
{
    // A paint works in canvas coordinates, so one gradient runs on through legs, belly and head
    // instead of starting again in each.
    const Paint skin = VerticalGradient(20, Rgb(0x4E7F5E), 170, Rgb(0x86B47C));
    Canvas canvas(160, 180);
    for (const float x : {60.0F, 102.0F})
        canvas.Outlined(Line({x, 16}, {x, 44}, 26), skin, FigureOutline);
    canvas.Outlined(Ellipse({82, 84}, {56, 52}), skin, FigureOutline);
    canvas.Outlined(Box({36, 32, 92, 26}, 9), Rgb(0xB0413E), FigureOutline);
    // The horns start at 150, inside the head that is painted after them.
    for (const float x : {48.0F, 86.0F})
        canvas.Outlined(Polygon({{x - 7, 150}, {x + 7, 150}, {x, 176}}), Rgb(0xFFE9B0), FigureOutline);
    canvas.Outlined(Ellipse({66, 134}, {34, 27}), skin, FigureOutline);
    canvas.Fill(Line({44, 120}, {76, 120}, 4), FigureOutline);
    for (const float x : {49.0F, 71.0F}) {
        canvas.Fill(Circle({x, 141}, 6), Rgb(0xFFD24A)).Fill(Circle({x - 1, 141}, 3), FigureOutline);
        // The teeth stand on the mouth's line and therefore come after it.
        canvas.Fill(Polygon({{x - 4, 119}, {x + 4, 119}, {x, 131}}), Rgb(0xFFFFFF));
    }
    return canvas;
}

/// The cross-section of a bolt: a white core in a blue glow.
Canvas DrawBolt()
{
    Canvas canvas(4, 32);
    canvas.Fill([](Vector2 point) {
        // 1 in the middle row and 0 at the top and bottom edges. It is the alpha of the blue, and
        // the white takes over from 0.55 and is full from 0.8, within about 3 pixels of the
        // middle. No column differs from another, so the picture can be stretched lengthwise.
        const float core = 1 - std::abs(point.y - 16) / 16;
        return Mix(Rgb(0x3F7BFF, core), Rgb(0xFFFFFF), (core - 0.55F) * 4);
    });
    return canvas;
}

Canvas DrawPrize()
{
    Canvas canvas(440, 330);
    // With its border of 5 the panel reaches from 1 to 439 across, just inside the canvas.
    canvas.Outlined(Box({6, 6, 428, 318}, 22), VerticalGradient(0, Rgb(0x2B2452), 330, Rgb(0x4B3F8F)), Rgb(0xF3C969),
                    5);
    canvas.Fill(Box({40, 40, 360, 180}), Rgb(0xFFF3D6));
    for (const Vector2& coin : {Vector2(92, 105), Vector2(148, 105), Vector2(120, 150)}) {
        canvas.Outlined(Circle(coin, 29), Rgb(0xF3B63F), Rgb(0x9A6420), 3);
        canvas.Outlined(Circle(coin, 17), Rgb(0xFFD873), Rgb(0xD9952B));
    }
    return canvas;
}

Canvas DrawFoil()
{
    Canvas canvas(360, 180);
    canvas.Fill([](Vector2 point) {
        // Diagonal bands that repeat every 14 * 2 pi, about 88 pixels, along either axis. The sine
        // is moved from -1 to 1 into the 0 to 1 that Mix takes.
        return Mix(Rgb(0x8C94A8), Rgb(0xC5CBD9), 0.5F + 0.5F * std::sin((point.x + point.y) / 14));
    });
    return canvas;
}

} // namespace

void DrawBattle(const Output& output)
{
    output.Save("Battle/Field.png", DrawBattlefield());
    output.Save("Battle/Knight.png", DrawKnight());
    output.Save("Battle/Mage.png", DrawMage());
    output.Save("Battle/Goblin.png", DrawGoblin());
    output.Save("Battle/Ogre.png", DrawOgre());
    output.Save("Battle/Bolt.png", DrawBolt());
    // Full up to 5 pixels from the middle and gone at 15, so the glow ends before the picture's
    // edge at 16.
    output.Save("Battle/Spark.png", Canvas(32, 32).Fill(Circle({16, 16}, 10), Rgb(0xFFFFFF), 10));
    output.Save("UiKit/Battle/prize.png", DrawPrize());
    output.Save("UiKit/Battle/foil.png", DrawFoil());
}

} // namespace Trunel::Art
