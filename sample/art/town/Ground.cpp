/*
 * Works out what the ground is at a place and paints it into floor slices. GetGround gives signed
 * distances, in cells, to water, roads and fields, along with a lushness. DrawFloorSlice samples
 * these on a coarse lattice, blends them for each pixel and passes them to PaintGround, which lays
 * grass, field, water and road over each other. Everything depends on the position in the town
 * alone, so neighbouring slices fit together.
 */
#include "art/town/Town.h"

#include <array>

namespace Trunel::Art::Town {
namespace {

constexpr int SlicePixels = SliceCells * CellPixels;

const std::vector<Shape>& GetRoads()
{
    // Built at the first call and kept, as GetGround asks for the roads at every point.
    static const std::vector<Shape> roads = [] {
        const std::vector<std::vector<Vector2>> routes{
            {{6, 47}, {22, 46}, {38, 40.5F}, {92, 40.5F}, {104, 44}, {122, 42}},
            {{62, 5}, {64.5F, 18.5F}, {64.5F, 56}, {58, 66}, {57, 75}},
            {{39, 20.5F}, {48, 18.5F}, {90, 18.5F}, {100, 26}, {104, 44}},
            {{38, 40.5F}, {40, 54}, {50, 57.5F}, {63, 58}},
        };
        std::vector<Shape> shapes{Circle(SquareCenter, SquareRadius)};
        for (const auto& route : routes) {
            // One line for each leg of a route. The round ends close the gaps at the bends.
            for (std::size_t i = 1; i < route.size(); ++i)
                shapes.push_back(Line(route[i - 1], route[i], 3));
        }
        return shapes;
    }();
    return roads;
}

Vector3 Tone(std::uint32_t rgb)
{
    // Channels run from 0 to 255 here, not from 0 to 1. Bits above the lowest 24 must be 0, as red
    // is not masked.
    return {rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF};
}

/// Lays `tone` where the distance, in cells, is negative.
void Lay(Vector3& pixel, float distance, Vector3 tone, float softPixels = 1.5F)
{
    // The distance is turned into pixels, and the edge is `softPixels` wide with its middle on the
    // outline.
    pixel = glm::mix(pixel, tone, std::clamp(0.5F - distance * CellPixels / softPixels, 0.0F, 1.0F));
}

/// A random spot in the cell, and a random number from 0 to 1 to decide what is there.
struct Speck {
    Vector2 Offset;
    float Luck;

    explicit Speck(Vector2 pos)
    {
        const Vector2Int cell = pos;
        std::uint32_t hash = static_cast<std::uint32_t>(Cells.GetIdx(cell)) * 0x9E3779B1U;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
        hash ^= hash >> 13;
        // From the spot to `pos`. The spot lies between 0.25 and 0.75 of the cell both ways, which
        // leaves room for small marks. All pixels of a cell get the same hash and so agree on it.
        Offset = pos - Vector2(cell) - 0.25F - Vector2(hash & 0xFF, hash >> 8 & 0xFF) / 512.0F;
        Luck = static_cast<float>(hash >> 16 & 0xFF) / 256;
    }
};

Vector3 PaintGrass(const Ground& ground, const Speck& speck)
{
    Vector3 pixel = Tone(0x93C763);
    // Darker where the lushness passes 0.44, and darker again from 0.58.
    Lay(pixel, (0.44F - ground.Lushness) * 20, Tone(0x86BE5C));
    Lay(pixel, (0.58F - ground.Lushness) * 20, Tone(0x76B256));
    if (speck.Luck < 0.3F) {
        // Three blades.
        const float across = std::abs(speck.Offset.x);
        // Taking `across` without its sign mirrors the slanted blade, which gives one upright
        // blade and one on each side.
        const float blades = std::min(across, std::abs(across - 0.07F - 0.4F * speck.Offset.y)) - 0.018F;
        Lay(pixel, std::max(blades, std::abs(speck.Offset.y) - 0.08F), pixel * 0.86F);
    } else if (speck.Luck < 0.36F) {
        // A luck from 0.3 to 0.34 gives a pale flower and up to 0.36 a pink one. Other cells stay
        // plain.
        Lay(pixel, glm::length(speck.Offset) - 0.09F, Tone(speck.Luck < 0.34F ? 0xFFFBEF : 0xF7A8C4));
        Lay(pixel, glm::length(speck.Offset) - 0.035F, Tone(0xF5C542));
    }
    return pixel;
}

Vector3 PaintWater(const Ground& ground, const Speck& speck)
{
    Vector3 pixel = Tone(0xDDF4F2);
    // The base tone is left as a rim along the shore. Deeper tones begin 0.12, 0.9 and 3 cells in,
    // the last two with wide, soft edges.
    Lay(pixel, ground.Water + 0.12F, Tone(0x74C6DA));
    Lay(pixel, ground.Water + 0.9F, Tone(0x57AED3), 8);
    Lay(pixel, ground.Water + 3, Tone(0x4899C8), 8);
    if (speck.Luck < 0.3F)
        Lay(pixel, glm::length(speck.Offset * Vector2(0.14F, 1)) - 0.03F, Tone(0xB5E3EE));
    return pixel;
}

/// Rings of stones around the fountain.
Vector3 PaintSquare(Vector2 offset)
{
    const float rings = glm::length(offset) * 1.5F;
    const float ring = std::floor(rings);
    // A whole number of stones in every ring, 4 in the innermost and 5 more in each next one, so
    // none is cut where the angle wraps around.
    const float stones = (std::atan2(offset.y, offset.x) / glm::two_pi<float>() + 0.5F) * (5 * ring + 4);
    const Vector2 inStone = glm::abs(glm::fract(Vector2(rings, stones)) - 0.5F);
    Vector3 pixel = Tone(0xB3A893);
    const Vector3 stone =
        Tone(ring == 8 ? 0xC2B7A6 : 0xDAD2C0) * (0.94F + 0.08F * Noise({ring, std::floor(stones)}, 2));
    Lay(pixel, (std::max(inStone.x, inStone.y) - 0.46F) / 1.5F, stone);
    return pixel;
}

Vector3 PaintRoad(Vector2 pos, const Ground& ground, const Speck& speck)
{
    if (ground.IsBridge()) {
        Vector3 pixel = Tone(0x8A5F3A);
        // Two planks to a cell, with dark gaps between them. The next line lays a rail over the
        // outer quarter cell.
        Lay(pixel, (std::abs(glm::fract(pos.x * 2) - 0.5F) - 0.45F) / 2, Tone(0xC99A62));
        Lay(pixel, -0.25F - ground.Road, Tone(0x7A5233));
        return pixel;
    }
    if (glm::distance(pos, SquareCenter) < SquareRadius)
        return PaintSquare(pos - SquareCenter);
    Vector3 pixel = Tone(0xCDB27E);
    Lay(pixel, ground.Road + 0.18F, Tone(0xE3CC9A));
    if (speck.Luck < 0.35F)
        Lay(pixel, glm::length(speck.Offset * Vector2(0.7F, 1)) - 0.06F, Tone(0xCDB27E));
    return pixel;
}

Vector3 PaintGround(Vector2 pos, const Ground& ground)
{
    const Speck speck(pos);
    Vector3 pixel = PaintGrass(ground, speck);
    // The limits here lie a little beyond where a layer begins, so its soft edge is kept while
    // distant pixels skip the work. Water has the largest, since its sand reaches 0.6 cells out.
    if (ground.Field < 0.1F) {
        Lay(pixel, ground.Field, Tone(0xA9824F));
        Lay(pixel, std::max(ground.Field + 0.25F, std::abs(glm::fract(pos.y) - 0.5F) - 0.33F), Tone(0xE9C75C));
    }
    if (ground.Water < 0.7F) {
        Lay(pixel, ground.Water - 0.6F, Tone(0xEADBA8));
        Lay(pixel, ground.Water, PaintWater(ground, speck));
    }
    // Comes last, so that a road crosses water instead of ending at it.
    if (ground.Road < 0.1F)
        Lay(pixel, ground.Road, PaintRoad(pos, ground, speck));
    return pixel;
}

} // namespace

Ground GetGround(Vector2 pos)
{
    // The river's middle swings 3.5 cells to either side of x = 79, and the river is 2.4 cells
    // wide each way.
    const float river = std::abs(pos.x - 79 - 3.5F * std::sin(pos.y / 8 - 0.4F)) - 2.4F;
    // Scaling x by 0.8 makes the lake 10 cells wide and 8 high from its middle.
    const float lake = glm::length((pos - Vector2(25, 22)) * Vector2(0.8F, 1)) - 8;
    Ground ground{
        .Water = std::min(river, lake) + 2 * (Noise(pos / 5.0F, 31, 2) - 0.5F),
        .Road = 100,
        .Field = 100,
        .Lushness = Noise(pos / 9.0F, 12, 3),
    };
    for (const Shape& road : GetRoads())
        ground.Road = std::min(ground.Road, road.Distance(pos));
    static const std::array fields{Box({88, 46, 12, 8}, 1), Box({102, 49, 10, 9}, 1), Box({85, 26, 10, 9}, 1)};
    for (const Shape& field : fields)
        ground.Field = std::min(ground.Field, field.Distance(pos));
    return ground;
}

Engine::Image DrawFloorSlice(Vector2Int slicePos)
{
    // The ground changes slowly, so it is worked out on a lattice and blended in between.
    constexpr int Step = 8;
    // One point more than there are steps, so the last pixels also have a neighbour to the right
    // and above. Adjoining slices compute the same values on their common edge.
    constexpr TileLayout Lattice{SlicePixels / Step + 1, SlicePixels / Step + 1};
    const Vector2 corner = slicePos * SliceCells;
    std::vector<Vector4> lattice;
    lattice.reserve(Lattice.GetCount());
    for (int idx = 0; idx < Lattice.GetCount(); ++idx) {
        const Ground ground = GetGround(corner + Vector2(Lattice.GetPos(idx) * Step) / float{CellPixels});
        lattice.emplace_back(ground.Water, ground.Road, ground.Field, ground.Lushness);
    }

    Engine::Image image({SlicePixels, SlicePixels});
    const std::span<Engine::Pixel> pixels = image.GetPixels();
    for (int idx = 0; idx < SlicePixels * SlicePixels; ++idx) {
        const Vector2Int at(idx % SlicePixels, idx / SlicePixels);
        const Vector4* below = &lattice[Lattice.GetIdx(at / Step)];
        const Vector4* above = below + Lattice.Width;
        // Pixels are sampled at their centres: the first of a step takes 1/16 of the next point.
        const Vector2 share = (Vector2(at % Step) + 0.5F) / float{Step};
        const Vector4 blend =
            glm::mix(glm::mix(below[0], below[1], share.x), glm::mix(above[0], above[1], share.x), share.y);
        const glm::u8vec3 tone =
            PaintGround(corner + (Vector2(at) + 0.5F) / float{CellPixels}, {blend.x, blend.y, blend.z, blend.w}) + 0.5F;
        pixels[idx] = {tone.r, tone.g, tone.b, 255};
    }
    return image;
}

} // namespace Trunel::Art::Town
