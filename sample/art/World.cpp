/*
 * Paints a map at three levels of detail and writes it as square slices, together with the map
 * data that describes them. Every pixel's colour comes from its altitude, which depends only on
 * its place in the world. Slices therefore meet without seams, and the coast lies in the same
 * place at every level.
 */
#include "art/Subjects.h"
#include "mapslg/MapSlgData.h"

namespace Trunel::Art {
namespace {

constexpr std::string_view WorldName = "World";
constexpr int WorldSlicePixels = 256;
constexpr int WorldPixels = 8 * WorldSlicePixels;
constexpr int WorldCellPixels = 64;
constexpr float WorldPixelsPerUnit = 50;
constexpr float SeaLevel = 0.42F;

/// An island: the land sinks towards the edges.
float GetAltitude(Vector2 point)
{
    const float fromMiddle = glm::length(point / static_cast<float>(WorldPixels) - 0.5F);
    // The sinking is 0 in the middle, 0.4 halfway along an edge and 0.8 in a corner. A corner thus
    // reaches at most 1 + 0.2 - 0.8 = 0.4, which is below the sea level.
    return Noise(point / 330.0F, 21, 4) + 0.2F - 1.6F * fromMiddle * fromMiddle;
}

Color PaintTerrain(float altitude)
{
    if (altitude < SeaLevel)
        return Mix(Rgb(0x1F4E8C), Rgb(0x58B0D8), 1 + (altitude - SeaLevel) * 6);
    const Color lowland = Mix(Rgb(0xE9DBA6), Rgb(0x7DBB55), (altitude - SeaLevel - 0.02F) * 80);
    const Color forest = Mix(lowland, Rgb(0x3C8347), (altitude - 0.62F) * 60);
    // Each later Mix covers the one before once the altitude passes its threshold: forest from
    // 0.62, rock from 0.74, snow from 0.84.
    return Mix(Mix(forest, Rgb(0x8E857D), (altitude - 0.74F) * 50), Rgb(0xF4F4F8), (altitude - 0.84F) * 50);
}

/// Up close the cells show, further out the contours, and furthest out it is a chart on parchment.
Color PaintWorld(int lod, Vector2 point)
{
    const float altitude = GetAltitude(point);
    if (lod == 0) {
        const Vector2 inCell = glm::mod(point, static_cast<float>(WorldCellPixels));
        return Mix(PaintTerrain(altitude), Rgb(0x1B1530), std::min(inCell.x, inCell.y) < 1 ? 0.25F : 0);
    }
    if (lod == 1)
        return PaintTerrain(SeaLevel + (std::floor((altitude - SeaLevel) * 20) + 0.5F) / 20);
    const Color paper = Mix(Rgb(0xB9C4B0), Rgb(0xEAD9AE), (altitude - SeaLevel) * 400);
    // Ink on the coast, fading into the paper within 1/160 of altitude on either side.
    return Mix(Rgb(0x5B4630), paper, std::abs(altitude - SeaLevel) * 160);
}

} // namespace

void DrawWorld(const Output& output)
{
    const auto save = [&](const std::string& assetPath, const Bytes& file) {
        // Output adds the resource folder itself, so the prefix is cut off. The paths must begin
        // with it.
        output.Save(assetPath.substr(std::string_view("Assets/Resources/").size()), file);
    };
    MapSlgData data;
    data.SetMapSize(WorldPixels, WorldPixels, WorldCellPixels);
    data.SetPixelsPerUnit(WorldPixelsPerUnit);
    data.SetFloorSliceSize(WorldSlicePixels);
    data.SetFloorRect(data.GetGridRect());

    for (int lod = 0; lod < 3; ++lod) {
        // Each level halves the slices along a side and doubles the world pixels per picture
        // pixel: 64, 16 and 4 slices cover the same 2048 pixels.
        const auto scale = static_cast<float>(1 << lod);
        const TileLayout layout{8 >> lod, 8 >> lod};
        data.AddLod(3.6F + 2.7F * static_cast<float>(lod), layout, scale * WorldSlicePixels / WorldPixelsPerUnit,
                    scale);
        for (int idx = 0; idx < layout.GetCount(); ++idx) {
            const Vector2 corner(layout.GetPos(idx) * WorldSlicePixels);
            Canvas slice(WorldSlicePixels, WorldSlicePixels);
            slice.Fill([&](Vector2 point) { return PaintWorld(lod, (corner + point) * scale); });
            save(MapSlgAssetPaths::GetFloorLodSliceSpriteAssetPath(WorldName, lod, idx), slice.GetImage().EncodePng());
        }
    }
    save(MapAssetPaths::GetDataAssetPath(WorldName, MapSlgDataSerializer::Kind), WriteMapSlgData(data));
}

} // namespace Trunel::Art
