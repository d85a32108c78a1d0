/*
 * Paints the town's pictures out of simple shapes and saves the ones that scripts place.
 * Coordinates are pixels from the left-bottom corner with y upwards, and a later shape covers an
 * earlier one, so each drawing goes from shadow to body to details. DrawProps bundles houses,
 * trees and other props with their footprints for the map builder, which saves their sprites when
 * it first places them. DrawFigures saves the remaining pictures and the chime at once. SaveSprite
 * serves both paths and ties a picture to the map's scale.
 */
#include "art/town/Town.h"
#include "platform/base/ByteWriter.h"

#include <fmt/format.h>

#include <cmath>

namespace Trunel::Art::Town {
namespace {

const Color Ink = Rgb(0x3B3040);
const Color Shadow = Rgb(0x1E3020, 0.28F);
const Color Timber = Rgb(0x7A5233);

// The size follows the footprint that is returned at the end: 5 cells of 40 pixels plus 20 spare
// on either side make 240. Upwards, the margin of 12, 3 blocked rows and 2 hidden rows reach 212,
// so the chimney, which ends at 209, stays inside the rows that count as hidden.
Prop DrawHouse(std::string_view name, Color roof, Color wall)
{
    Canvas canvas(240, 216);
    canvas.Fill(Box({18, 4, 212, 60}, 16), Shadow, 8);
    canvas.Outlined(Box({24, 16, 192, 90}), VerticalGradient(50, wall, 130, Mix(wall, Ink, 0.3F)), Ink);
    canvas.Fill(Box({24, 16, 192, 12}), Rgb(0xA59C92));
    for (const float x : {24.0F, 88.0F, 146.0F, 210.0F})
        canvas.Fill(Box({x, 28, 6, 76}), Timber);
    canvas.Outlined(Box({104, 18, 32, 52}, 7), Rgb(0x9A6238), Ink).Fill(Circle({129, 42}, 2.5F), Rgb(0xFFD27A));
    for (const float x : {44.0F, 166.0F}) {
        canvas.Outlined(Box({x, 48, 30, 28}, 2), VerticalGradient(48, Rgb(0xFFE9A8), 76, Rgb(0x9CD2E6)), Ink);
        canvas.Fill(Box({x + 14, 48, 2, 28}), Ink).Fill(Box({x, 61, 30, 2}), Ink);
        canvas.Outlined(Box({x - 2, 40, 34, 6}, 2), Rgb(0xE5647A), Ink, 1);
    }
    // Tiles are 22 by 16 pixels, and each row is shifted by half a tile against the one below: y =
    // 100 is row 6 and shifts by 3 whole tiles, y = 116 is row 7 and shifts by 3.5. The first
    // parts of a tile become dark joints, and the rest takes one noise value per tile. The last
    // term darkens the eaves, by about 0.11 at y = 92 and almost nothing at the ridge.
    const Paint tiles = [=](Vector2 point) {
        const Vector2 tile(point.x / 22 + std::floor(point.y / 16) / 2, point.y / 16);
        const Vector2 inTile = glm::fract(tile);
        return Mix(roof, Ink,
                   (inTile.y < 0.14F || inTile.x < 0.06F ? 0.3F : 0.12F * Noise(glm::floor(tile), 4)) +
                       (190 - point.y) / 900);
    };
    // The roof starts at 92 while the wall reaches 106, so it must come after the wall to cover
    // its top edge. The chimney in turn comes after the roof.
    canvas.Outlined(Polygon({{10, 92}, {230, 92}, {206, 186}, {34, 186}}), tiles, Ink);
    canvas.Outlined(Line({34, 186}, {206, 186}, 6), Mix(roof, {}, 0.25F), Ink);
    canvas.Outlined(Box({164, 160, 22, 44}, 2), Rgb(0xB8AEA4), Ink)
        .Outlined(Box({161, 202, 28, 7}, 2), Rgb(0x8E857D), Ink);
    return {name, {5, 3}, 2, canvas};
}

Prop DrawLeafyTree(std::string_view name, Color leaves)
{
    Canvas canvas(132, 164);
    canvas.Fill(Ellipse({68, 24}, {46, 15}), Shadow, 6).Outlined(Box({57, 22, 18, 56}, 4), Timber, Ink);
    // The four circles should read as one crown. Their grown copies are all inked first and the
    // leaves are filled in a second pass, which covers the ink between the boughs and leaves only
    // the outer contour. One loop doing both would draw outlines across the crown.
    const Shape crown[] = {Circle({38, 88}, 30), Circle({94, 88}, 30), Circle({66, 82}, 30), Circle({66, 118}, 39)};
    for (const Shape& bough : crown)
        canvas.Fill(Grow(bough, 2), Ink);
    for (const Shape& bough : crown)
        canvas.Fill(bough, VerticalGradient(40, Mix(leaves, Ink, 0.4F), 125, leaves));
    // x and y are the centre of a patch of light, z is its radius.
    for (const Vector3& light : {Vector3(54, 130, 15), Vector3(33, 97, 10), Vector3(88, 104, 8)})
        canvas.Fill(Circle(light, light.z), Mix(leaves, Rgb(0xFFFBD0), 0.28F));
    return {name, {1, 1}, 2, canvas};
}

Prop DrawPine()
{
    Canvas canvas(112, 176);
    canvas.Fill(Ellipse({58, 24}, {40, 13}), Shadow, 6).Outlined(Box({49, 22, 14, 34}, 3), Timber, Ink);
    // Each tier is 58 high but only 32 above the last, so it hides the tip of the tier below by 26
    // pixels. Tier 0 spans 46 to 104 with a half width of 48, tier 2 spans 110 to 168 with 30.
    // Going upwards is what puts the upper tier in front.
    for (const float tier : {0.0F, 1.0F, 2.0F}) {
        const float y = 46 + 32 * tier;
        const float half = 48 - 9 * tier;
        canvas.Outlined(Grow(Polygon({{56 - half, y}, {56 + half, y}, {56, y + 58}}), 2),
                        VerticalGradient(y, Rgb(0x2F7552), y + 58, Rgb(0x56A56A)), Ink);
    }
    return {"Pine", {1, 1}, 2, canvas};
}

Prop DrawFountain()
{
    const Color stone = Rgb(0xC9C6CE);
    const Color water = Rgb(0x74C6DA);
    Canvas canvas(148, 156);
    // The basin is the same wide ellipse twice, 12 pixels apart: the darker lower one shows as the
    // wall under the rim.
    canvas.Fill(Ellipse({77, 60}, {66, 52}), Shadow, 6).Outlined(Ellipse({74, 62}, {62, 48}), Rgb(0x9793A3), Ink);
    canvas.Outlined(Ellipse({74, 74}, {62, 46}), stone, Ink).Outlined(Ellipse({74, 74}, {50, 35}), water, Ink, 1);
    canvas.Fill(Ellipse({74, 72}, {27, 17}), Rgb(0xB5E3EE)).Outlined(Box({67, 66, 14, 46}, 5), stone, Ink);
    canvas.Outlined(Ellipse({74, 112}, {25, 13}), stone, Ink).Fill(Ellipse({74, 113}, {19, 8}), water);
    canvas.Fill(Line({74, 114}, {74, 138}, 6), Rgb(0xEAFAFC));
    for (const Vector2& drop :
         {Vector2(63, 141), Vector2(85, 141), Vector2(55, 131), Vector2(93, 131), Vector2(74, 147)})
        canvas.Fill(Circle(drop, 3.5F), Rgb(0xEAFAFC));
    return {"Fountain", {3, 3}, 0, canvas};
}

Prop DrawLamp()
{
    Canvas canvas(64, 132);
    // The glow comes before the post and the lantern, or it would wash over them.
    canvas.Fill(Ellipse({33, 26}, {14, 6}), Shadow, 4).Fill(Circle({32, 98}, 16), Rgb(0xFFE9A8, 0.6F), 26);
    canvas.Fill(Line({32, 28}, {32, 90}, 5), Ink).Fill(Box({25, 24, 14, 9}, 3), Ink);
    canvas.Outlined(Box({25, 89, 14, 17}, 3), Rgb(0xFFE08A), Ink).Fill(Polygon({{20, 106}, {44, 106}, {32, 117}}), Ink);
    return {"Lamp", {1, 1}, 0, canvas};
}

Prop DrawRock()
{
    Canvas canvas(64, 60);
    canvas.Fill(Ellipse({34, 19}, {25, 9}), Shadow, 4);
    canvas.Outlined(Grow(Polygon({{14, 22}, {50, 21}, {46, 38}, {32, 47}, {18, 39}}), 4),
                    VerticalGradient(18, Rgb(0x8E8B98), 48, Rgb(0xCFCCD4)), Ink);
    return {"Rock", {1, 1}, 0, canvas};
}

/// Faces right.
Canvas DrawPerson(Color coat, Color hat)
{
    Canvas canvas(48, 76);
    canvas.Fill(Ellipse({24, 8}, {15, 5}), Shadow, 3);
    canvas.Fill(Line({19, 10}, {19, 20}, 7), Ink).Fill(Line({29, 10}, {29, 20}, 7), Ink);
    canvas.Outlined(Box({13, 17, 22, 23}, 7), coat, Ink).Fill(Box({13, 23, 22, 3}), Timber);
    canvas.Outlined(Circle({24, 49}, 12), Rgb(0xF9D5B0), Ink);
    // Both eyes lie right of the head's centre at 24, which is what makes the figure face right.
    canvas.Fill(Line({26, 46}, {26, 49}, 3), Ink).Fill(Line({32, 46}, {32, 49}, 3), Ink);
    canvas.Outlined(Box({15, 56, 18, 12}, 6), hat, Ink).Outlined(Line({10, 57}, {39, 57}, 4), hat, Ink);
    return canvas;
}

/// The atlas page of the hero's skeleton: the body, and beside it a leg and a hat.
Canvas DrawHeroParts()
{
    // Two halves of 48 pixels, each with the layout of DrawPerson: the hat's box at 63 is 48 + 15.
    // The skeleton finds its parts by their place on the page, so moving one here needs the same
    // change there.
    Canvas canvas(96, 76);
    canvas.Outlined(Box({13, 17, 22, 23}, 7), Rgb(0x3F7FD6), Ink).Fill(Box({13, 23, 22, 3}), Timber);
    canvas.Outlined(Circle({24, 49}, 12), Rgb(0xF9D5B0), Ink);
    canvas.Fill(Line({26, 46}, {26, 49}, 3), Ink).Fill(Line({32, 46}, {32, 49}, 3), Ink);
    canvas.Fill(Line({72, 10}, {72, 20}, 7), Ink);
    canvas.Outlined(Box({63, 56, 18, 12}, 6), Rgb(0xE0564E), Ink)
        .Outlined(Line({58, 57}, {87, 57}, 4), Rgb(0xE0564E), Ink);
    return canvas;
}

/// Half a second of a fading tone, as a WAV file of one 16-bit channel.
Bytes MakeChime()
{
    constexpr int Rate = 22050;
    constexpr int Samples = Rate / 2;
    ByteWriter file;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text)
            file.WriteByte(static_cast<std::uint8_t>(letter));
    };
    tag("RIFF");
    // The size counts what follows this field: 36 bytes of header and two for each sample, here 36
    // + 22050 = 22086.
    file.WriteInt32(36 + 2 * Samples);
    tag("WAVEfmt ");
    // The chunk's size; plain samples in one channel; samples and bytes a second; bytes and bits a sample.
    for (const int field : {16, 1 | (1 << 16), Rate, 2 * Rate, 2 | (16 << 16)})
        file.WriteInt32(field);
    tag("data");
    file.WriteInt32(2 * Samples);
    for (int i = 0; i < Samples; ++i) {
        const float time = static_cast<float>(i) / Rate;
        // A sine of 880 turns a second. After half a second the decay has reached exp(-5), or 0.7
        // percent, so the sound can stop there without a click.
        const float level = std::sin(glm::radians(360 * 880 * time)) * std::exp(-10 * time);
        // The peak of 9000 stays well within 16 bits. The cast keeps the bit pattern of negative
        // samples, so -1 is written as 0xFFFF.
        file.Write(static_cast<std::uint16_t>(Math::RoundToInt(9000 * level)));
    }
    return file.Finish();
}

/// Three cells of crates.
Canvas DrawBarricade()
{
    Canvas canvas(56, 148);
    canvas.Fill(Box({8, 3, 45, 122}, 8), Shadow, 5);
    // The crates are 40 pixels apart, one cell, but 54 high. Drawing from the top down lets each
    // nearer crate cover the back of the one behind it.
    for (const float y : {88.0F, 48.0F, 8.0F}) {
        canvas.Outlined(Box({10, y, 36, 54}, 2), Rgb(0xE0B377), Ink)
            .Outlined(Box({10, y, 36, 26}, 2), Rgb(0xB9854E), Ink, 1.5F);
        canvas.Fill(Line({14, y + 4}, {42, y + 22}, 3), Timber).Fill(Line({14, y + 22}, {42, y + 4}, 3), Timber);
    }
    return canvas;
}

/// One pixel clears one unit of fog. It is white even where it is clear, or its filtered rim would paint fog back.
Engine::Image DrawFogBrush()
{
    constexpr TileLayout Pixels{26, 26};
    Engine::Image brush({Pixels.Width, Pixels.Height});
    for (int idx = 0; idx < Pixels.GetCount(); ++idx) {
        // The centre lies between pixels 12 and 13. Opacity is full up to 7.5, a half at 10 and
        // zero from 12.5, so even the middle of an edge, at 12.51, is clear.
        const float radius = glm::distance(Vector2(Pixels.GetPos(idx)), Vector2(12.5F));
        brush.GetPixels()[idx] = Engine::Pixel::From(Rgb(0xFFFFFF, 1 - glm::smoothstep(7.5F, 12.5F, radius)));
    }
    return brush;
}

} // namespace

std::string SaveSprite(const Output& output, std::string_view name, const Canvas& picture, Vector2 pivot)
{
    const std::string path = fmt::format("Scene/{}/Sprites/{}", MapName, name);
    // The sprite file wants the pivot as a share of the picture: {24, 12} in a picture of 48 by 76
    // becomes 0.5 and about 0.158.
    const Vector2 share = pivot / Vector2(picture.GetImage().GetSize());
    output.Save(path + ".png", picture);
    output.Save(
        path + ".sprite",
        AsBytes(fmt::format(R"({{ "Texture": "Assets/Resources/{}.png", "Pivot": [{}, {}], "PixelsPerUnit": {} }})",
                            path, share.x, share.y, CellPixels)));
    return fmt::format("Assets/Resources/{}.sprite", path);
}

Props DrawProps()
{
    // The order of the trees matters: the planting code picks them by index, with the pine at 0,
    // Oak at 1 and Maple at 2.
    return {
        .Houses = {DrawHouse("RedHouse", Rgb(0xD9694F), Rgb(0xF8EBD0)),
                   DrawHouse("BlueHouse", Rgb(0x5C86B8), Rgb(0xF3EEE6)),
                   DrawHouse("StrawHouse", Rgb(0xDDB05A), Rgb(0xF1DCC0))},
        .Trees = {DrawPine(), DrawLeafyTree("Oak", Rgb(0x5BAA4E)), DrawLeafyTree("Maple", Rgb(0xE8994A))},
        .Fountain = DrawFountain(),
        .Lamp = DrawLamp(),
        .Rock = DrawRock(),
    };
}

void DrawFigures(const Output& output)
{
    // Saved without a sprite file, as the page is cut up by the skeleton.
    output.Save(fmt::format("Scene/{}/Sprites/HeroParts.png", MapName), DrawHeroParts());
    output.Save(fmt::format("Scene/{}/Sprites/Chime.wav", MapName), MakeChime());
    SaveSprite(output, "Guard", DrawPerson(Rgb(0xB0463F), Rgb(0xC9C6CE)), {24, 12});
    // The pivot falls on the middle crate, whose front spans 48 to 74, so the sprite is placed by
    // the middle one of its cells.
    SaveSprite(output, "Barricade", DrawBarricade(), {28, 66});

    Canvas marker(40, 40);
    marker.Fill(Ellipse({20, 20}, {16, 11}), Rgb(0xFFFFFF, 0.45F))
        .Outlined(Ellipse({20, 20}, {5, 3.5F}), Color(), Ink, 1);
    SaveSprite(output, "Marker", marker, {20, 20});
    output.Save(fmt::format("Scene/{}/Sprites/FogBrush.png", MapName), DrawFogBrush().EncodePng());
}

} // namespace Trunel::Art::Town
