/*
 * Lays out the town and writes its assets. A Builder gathers the map's data while it saves floor
 * slices, sprites and decorate templates, and Finish writes the gathered data last. The blocked
 * cells are the state that the steps share: LayFloor marks water, Place marks props, and HasRoomAt
 * reads both. That is why the floor comes before the streets, and the streets before the woods.
 */
#include "art/town/Town.h"

#include "art/Subjects.h"
#include "map2d/data/Map2DAssetPaths.h"
#include "map2d/data/Map2DDataSerializer.h"

#include <fmt/format.h>

#include <map>
#include <random>

namespace Trunel::Art::Town {
namespace {

/// Puts together the map's data, and writes its assets on the way.
class Builder {
public:
    explicit Builder(const Output& output) : m_Output(output)
    {
        m_Data.SetMapSize(Cells.Width * CellPixels, Cells.Height * CellPixels, CellPixels);
        m_Data.SetPixelsPerUnit(CellPixels);
        m_Data.SetCenterPos(Vector2(Cells.Width, Cells.Height) / 2.0F);
    }

    void LayFloor()
    {
        FloorSliceGrid slices;
        slices.SetFloorSliceNum(Slices);
        for (int idx = 0; idx < Slices.GetCount(); ++idx) {
            // The middle of the slice in cells: slice (2, 1) gives (16, 8) + 4 = (20, 12).
            slices.SetFloorSliceData(idx, Slices.GetPos(idx) * SliceCells + SliceCells / 2);
            Save(Map2DAssetPaths::GetFloorSliceSpriteAssetPath(MapName, idx),
                 DrawFloorSlice(Slices.GetPos(idx)).EncodePng());
        }
        m_Data.SetFloorSliceSize(SliceCells * CellPixels);
        m_Data.SetFloor(m_Data.GetGridRect(), std::move(slices));

        for (int idx = 0; idx < Cells.GetCount(); ++idx) {
            const Ground ground = GetGround(m_Data.GetPosByGridPos(Cells.GetPos(idx)));
            // Distances are negative inside the water, so 0.2 also blocks a narrow strip of shore.
            // A point in the water stays open where a road crosses it.
            if (ground.Water < 0.2F && !ground.IsBridge())
                m_Data.AddBlockGridIdx(idx);
        }
    }

    // The footprint is centred on the cell and grows upwards from it. A house of 5 by 3 with 2
    // hidden rows covers columns -2 to 2: rows 0 to 2 are blocked, rows 3 and 4 only marked
    // transparent. Nothing here checks for overlap, so callers choose free cells.
    void Place(const Prop& prop, Vector2Int cell)
    {
        const TileLayout covered{prop.Footprint.x, prop.Footprint.y + prop.HiddenRows};
        for (int idx = 0; idx < covered.GetCount(); ++idx) {
            const Vector2Int at = cell + covered.GetPos(idx) - Vector2Int(covered.Width / 2, 0);
            covered.GetPos(idx).y < prop.Footprint.y ? m_Data.AddBlockGrid(at) : m_Data.AddTransparentGrid(at);
        }

        const Vector2 pixelSize = prop.Picture.GetImage().GetSize();
        const Vector2 pivot(pixelSize.x / 2, Prop::Margin + CellPixels / 2);
        // An empty path means that this prop is placed for the first time; later ones of the same
        // name share the sprite.
        std::string& sprite = m_SpritePaths[prop.Name];
        if (sprite.empty())
            sprite = SaveSprite(m_Output, prop.Name, prop.Picture, pivot);

        // What stands further up the map is further from the camera; the scripts give their figures the same depth.
        const Vector2 pos = m_Data.GetPosByGridPos(cell);
        // The template takes the current count as its number, so it must be saved before
        // AddDecorateData below raises that count. Otherwise files and data entries would no
        // longer match.
        Save(Map2DAssetPaths::GetDecorateTemplateAssetPath(MapName, m_Data.GetDecorateNum()),
             AsBytes(fmt::format(R"({{ "Name": "{}", "Transform": {{ "Position": [{}, {}, {}] }}, )"
                                 R"("Components": [{{ "Type": "SpriteRenderer", "Sprite": "{}" }}] }})",
                                 prop.Name, pos.x, pos.y, pos.y / 100, sprite)));
        m_Data.AddDecorateData({pos - pivot / float{CellPixels}, pos + (pixelSize - pivot) / float{CellPixels}});
    }

    /// Whether the cell is open grass, with nothing standing near it or where a crown would hide it.
    bool HasRoomAt(Vector2Int cell) const
    {
        // Columns -2 to 2 and rows -2 to 3 around the cell. Near the map's edge this also asks
        // about cells outside the map.
        constexpr TileLayout Around{5, 6};
        for (int idx = 0; idx < Around.GetCount(); ++idx) {
            if (m_Data.IsBlockGrid(cell + Around.GetPos(idx) - 2))
                return false;
        }
        const Ground ground = GetGround(m_Data.GetPosByGridPos(cell));
        return ground.Road > 2 && ground.Field > 1.5F;
    }

    void Finish() const
    {
        Save(Map2DAssetPaths::GetDataAssetPath(MapName, Map2DDataSerializer::Kind), WriteMap2DData(m_Data));
    }

private:
    void Save(std::string_view assetPath, ByteSpan file) const
    {
        // Asset paths carry a prefix that Output doesn't take. A path without "Scene/" makes
        // substr throw.
        m_Output.Save(assetPath.substr(assetPath.find("Scene/")), file);
    }

    const Output& m_Output;
    Map2DData m_Data;
    // The keys are views of the props' names, which are string literals and so outlast the map.
    std::map<std::string_view, std::string> m_SpritePaths;
};

void BuildStreets(Builder& town, const Props& props)
{
    // The conversion drops the fractions and gives cell (64, 40). The fountain is 3 rows deep and
    // placed by its front row, so one row down centres it there.
    const Vector2Int square = SquareCenter;
    town.Place(props.Fountain, square - Vector2Int(0, 1));
    for (const Vector2Int& offset : {Vector2Int(-4, -4), Vector2Int(4, -4), Vector2Int(-4, 4), Vector2Int(4, 4)})
        town.Place(props.Lamp, square + offset);

    const Vector2Int plots[] = {{55, 43}, {70, 46}, {59, 48}, {48, 43},  {56, 32},  {70, 27},
                                {49, 34}, {70, 53}, {52, 60}, {45, 50},  {59, 21},  {70, 21},
                                {51, 21}, {32, 46}, {88, 42}, {109, 46}, {105, 30}, {64, 64}};
    for (std::size_t i = 0; i < std::size(plots); ++i)
        town.Place(props.Houses[i % props.Houses.size()], plots[i]);

    const Vector2Int gardens[] = {{60, 31}, {68, 33}, {52, 37}, {51, 45}, {81, 35}, {82, 44}, {55, 49}};
    // Alternates between trees 1 and 2; the pine at 0 is left to the woods.
    for (std::size_t i = 0; i < std::size(gardens); ++i)
        town.Place(props.Trees[1 + i % 2], gardens[i]);
}

void PlantWoods(Builder& town, const Props& props)
{
    // A fixed seed and plain remainders instead of a standard distribution give the same woods on
    // every platform.
    std::minstd_rand random(5);
    for (int attempt = 0; attempt < 2600; ++attempt) {
        const Vector2Int cell = Cells.GetPos(static_cast<int>(random() % Cells.GetCount()));
        const int fromEdge = std::min({cell.x, cell.y, Cells.Width - 1 - cell.x, Cells.Height - 1 - cell.y});
        const bool isWood = fromEdge < 5 || GetGround(cell).Lushness > 0.58F;
        const auto luck = random() % 100;
        // Outside the woods only luck 0 to 14 goes on, 15 in 100. The height test keeps the two
        // hidden rows of a tree on the map: the highest cell is 77, which hides 78 and 79.
        if ((!isWood && luck > 14) || cell.y + 2 >= Cells.Height || !town.HasRoomAt(cell))
            continue;
        if (luck < 4)
            town.Place(props.Rock, cell);
        else
            town.Place(props.Trees[luck < 8 ? 2 : luck < 45 ? 1 : 0], cell);
    }
}

} // namespace
} // namespace Trunel::Art::Town

void Trunel::Art::DrawTown(const Output& output)
{
    const Town::Props props = Town::DrawProps();
    Town::Builder town(output);
    town.LayFloor();
    Town::BuildStreets(town, props);
    Town::PlantWoods(town, props);
    town.Finish();
    Town::DrawFigures(output);
}
