/*
 * Paints the title's backdrop from back to front: the sky, a glowing disc, two ridges, a castle on
 * its hill and a dark ridge in front. Every layer hides part of the one before, so their order
 * makes the depth.
 */
#include "art/Subjects.h"

namespace Trunel::Art {
namespace {

constexpr int TitleWidth = 1280;
constexpr int TitleHeight = 720;

/// Everything below a wavy line.
Shape Ridge(float height, float swing, float waveLength, std::uint32_t seed)
{
    // The distance is measured straight down, not to the nearest point of the line, so steep
    // slopes get a slightly narrower soft edge. Noise stays within 0 to 1, so the line never
    // leaves the box.
    return {{0, 0, TitleWidth, height + swing},
            [=](Vector2 point) { return point.y - height - swing * Noise({point.x / waveLength, 0}, seed, 3); }};
}

void DrawCastle(Canvas& canvas, Vector2 foot, Color stone)
{
    // `offset` and `height` are taken from the castle's foot. The roof starts one pixel below the
    // tower's top, which leaves no gap.
    const auto tower = [&](float offset, float width, float height) {
        const Vector2 top = foot + Vector2(offset, height);
        canvas.Fill(Box({top.x - width / 2, foot.y, width, height}), stone);
        canvas.Fill(Polygon({top + Vector2(-width * 0.7F, -1), top + Vector2(width * 0.7F, -1),
                             top + Vector2(0, width * 1.3F)}),
                    stone);
        canvas.Fill(Box({top.x - 3, top.y - 28, 6, 14}, 3), Rgb(0xFFD27A));
    };
    canvas.Fill(Box({foot.x - 100, foot.y, 200, 110}), stone);
    for (int merlon = 0; merlon < 10; ++merlon)
        canvas.Fill(Box({foot.x - 96 + 20 * static_cast<float>(merlon), foot.y + 108, 11, 12}), stone);
    tower(-100, 34, 150);
    tower(100, 34, 140);
    tower(-15, 50, 205);
    tower(38, 28, 172);
}

Canvas DrawBackdrop()
{
    Canvas canvas(TitleWidth, TitleHeight);
    canvas.Fill(VerticalGradient(220, Rgb(0xF7B77E), TitleHeight, Rgb(0x25305E)));
    // The glow is full up to 30 pixels from the middle and fades out at 270.
    canvas.Fill(Circle({300, 340}, 150), Rgb(0xFFE3A8, 0.45F), 240).Fill(Circle({300, 340}, 56), Rgb(0xFFF1CF), 3);
    canvas.Fill(Ridge(220, 170, 230, 3), VerticalGradient(150, Rgb(0xC98F8B), 380, Rgb(0x85688F)));
    canvas.Fill(Ridge(150, 130, 300, 11), VerticalGradient(80, Rgb(0x7C6488), 280, Rgb(0x524A78)));
    DrawCastle(canvas, {1020, 120}, Rgb(0x2E2C52));
    // The hill has the castle's colour and covers its foot, so both form one silhouette.
    canvas.Fill(Ellipse({1020, 0}, {520, 175}), Rgb(0x2E2C52));
    canvas.Fill(Ridge(50, 90, 420, 5), Rgb(0x1B1C38));
    return canvas;
}

} // namespace

void DrawTitle(const Output& output)
{
    output.Save("Start/Backdrop.png", DrawBackdrop());
}

} // namespace Trunel::Art
