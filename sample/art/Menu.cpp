/*
 * Paints the menu's pictures: two buttons from one function, differing in size and colours, and a
 * crest. Each is built on a canvas in layers, from back to front, and saved as a PNG.
 */
#include "art/Subjects.h"

#include <cmath>
#include <numbers>

namespace Trunel::Art {
namespace {

Canvas DrawButton(int width, int height, Color bottom, Color top)
{
    const Vector2 size(width, height);
    const Shape face = Box({4, 8, size.x - 8, size.y - 12}, 14);
    Canvas canvas(width, height);
    // The shadow lies 5 pixels lower than the face and shows beneath it.
    canvas.Fill(Box({4, 3, size.x - 8, size.y - 12}, 14), Rgb(0x10101F, 0.5F), 4);
    canvas.Outlined(face, VerticalGradient(8, bottom, size.y, top), Rgb(0x221A2E));
    canvas.Fill(Line({20, size.y - 10}, {size.x - 20, size.y - 10}, 3), Rgb(0xFFFFFF, 0.3F));
    return canvas;
}

Canvas DrawCrest()
{
    const Shape shield = Polygon({{48, 16}, {78, 44}, {80, 96}, {16, 96}, {18, 44}});
    std::vector<Vector2> star;
    for (int corner = 0; corner < 10; ++corner) {
        // Ten corners, 36 degrees apart from straight up. The radius alternates between 26 and 11,
        // which makes five points.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(corner) / 5;
        star.push_back(Vector2(48, 64) + Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 ? 11.0F : 26.0F));
    }
    Canvas canvas(96, 112);
    canvas.Outlined(Grow(shield, 6), VerticalGradient(10, Rgb(0x8E2F3C), 100, Rgb(0xD1495B)), Rgb(0xF3C969), 5);
    canvas.Fill(Polygon(star), Rgb(0xFFE9B0));
    return canvas;
}

} // namespace

void DrawMenu(const Output& output)
{
    output.Save("UiKit/Common/button.png", DrawButton(320, 76, Rgb(0xC9702E), Rgb(0xF0A848)));
    output.Save("UiKit/Common/small_button.png", DrawButton(190, 60, Rgb(0x3D4C86), Rgb(0x6478BE)));
    output.Save("UiKit/Menu/crest.png", DrawCrest());
}

} // namespace Trunel::Art
