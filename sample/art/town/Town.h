#pragma once

#include "art/Output.h"
#include "map/TileLayout.h"

// The map Town. Positions are in cells from its left-bottom corner, and a cell is one world unit.
namespace Trunel::Art::Town {

constexpr std::string_view MapName = "Town";
constexpr TileLayout Cells{128, 80};
constexpr int CellPixels = 40;
constexpr int SliceCells = 8;
constexpr TileLayout Slices{Cells.Width / SliceCells, Cells.Height / SliceCells};

const Vector2 SquareCenter{64.5F, 40.5F};
constexpr float SquareRadius = 6;

/// How far a point is from each kind of ground, negative inside. A road that crosses water is a bridge.
struct Ground {
    float Water;
    float Road;
    float Field;
    /// How lush the grass is, from 0 to 1. Trees grow where it is high.
    float Lushness;

    bool IsBridge() const { return Road < 0 && Water < 0.9F; }
};

Ground GetGround(Vector2 pos);

/// Something that stands on the ground. It is placed by the cell in the middle of its front row.
struct Prop {
    std::string_view Name;
    /// The cells that it blocks.
    Vector2Int Footprint;
    /// How many more rows it hides from the viewer.
    int HiddenRows;
    Canvas Picture;
    /// Pixels of the picture below the front row.
    static constexpr int Margin = 12;
};

struct Props {
    std::vector<Prop> Houses;
    std::vector<Prop> Trees;
    Prop Fountain;
    Prop Lamp;
    Prop Rock;
};

Props DrawProps();
/// The sprites that the town's scripts place, and the fog's brush.
void DrawFigures(const Output& output);
Engine::Image DrawFloorSlice(Vector2Int slicePos);

/// Saves the picture, and a sprite of it whose pivot is `pivot` pixels from its left-bottom corner. Returns the
/// sprite's asset path.
std::string SaveSprite(const Output& output, std::string_view name, const Canvas& picture, Vector2 pivot);

} // namespace Trunel::Art::Town
