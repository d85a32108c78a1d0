/*
 * Builds maps as plain data, writes them out as the assets that the 2D map component loads, and
 * drives a load to its end. The constructor brings up the resources first, then the map component
 * with its settings, and last a scene with the camera and the map's stage. A test then makes a
 * Map2DData, hands it to WriteData or WriteMap, and calls Load, which steps the engine until a
 * callback has answered. The field keeps references to the engine and the map component, so the
 * engine has to outlive it.
 */
#include "support/map2d/TestMap2D.h"

#include "kernel/core/GameEntry.h"
#include "map2d/data/Map2DAssetPaths.h"
#include "map2d/decorate/Map2DDecorateComponent.h"
#include "map2d/walk/Map2DWalkerManager.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Fields.h"
#include "presentation/sprites/SpriteComponent.h"

#include <gtest/gtest.h>

namespace Trunel::Testing {
namespace {

// An orthographic size of 4 is half the visible height, so the camera sees 8 units upwards.
constexpr std::string_view FieldScene = R"({ "Objects": [
    { "Name": "Camera", "Tag": "MainCamera", "Transform": { "Position": [0, 0, -10] },
      "Components": [{ "Type": "Camera", "Orthographic": true, "OrthographicSize": 4 }] },
    { "Name": "MapStage", "Children": [{ "Name": "Floor" }, { "Name": "Decorate" }, { "Name": "Walker" }] }
] })";

// One pixel per unit makes a slice image of 8 by 8 pixels cover exactly 8 by 8 cells. The material
// named here is the one that WriteData writes.
constexpr std::string_view FloorTemplate = R"({ "Name": "Slice", "Transform": { "Position": [0, 0, 3] }, "Components": [
    { "Type": "MeshFilter" }, { "Type": "MeshRenderer" },
    { "Type": "SpriteComponent", "PixelsPerUnit": 1, "Material": "Assets/Resources/Floor.material" }
] })";

// An engine that already has a map component keeps it, so GameEntry is asked before one is added.
Map2DComponent& GetOrAddMap(TestEngine& engine)
{
    auto* existing = GameEntry::GetComponent<Map2DComponent>();
    return existing ? *existing : engine.Add<Map2DComponent>();
}

} // namespace

Map2DData MakeMap2DData(int gridWidth, int gridHeight)
{
    // A cell of 10 with 10 pixels per unit comes out one unit wide.
    constexpr int GridSize = 10;
    constexpr int Side = Map2DField::SliceGridNum;
    Map2DData data;
    data.SetMapSize(gridWidth * GridSize, gridHeight * GridSize, GridSize);
    data.SetPixelsPerUnit(GridSize);
    // The centre lies at half the size, which puts the left-bottom corner on the origin.
    data.SetCenterPos(Vector2(gridWidth, gridHeight) * 0.5F);

    // Rounds up, so a partly covered slice still counts: 20 cells need (20 + 7) / 8 = 3 slices.
    const TileLayout layout{(gridWidth + Side - 1) / Side, (gridHeight + Side - 1) / Side};
    FloorSliceGrid slices;
    slices.SetFloorSliceNum(layout);
    // A slice is placed by its centre: the one at (1, 0) gets (1 * 8 + 4, 0 * 8 + 4) = (12, 4).
    for (int idx = 0; idx < layout.GetCount(); ++idx)
        slices.SetFloorSliceData(idx, Vector2(layout.GetPos(idx) * Side + Side / 2));
    // The floor spans whole slices and can reach beyond the grid: 20 cells lie on a floor 24 wide.
    data.SetFloor({{0, 0}, {layout.Width * Side, layout.Height * Side}}, std::move(slices));
    return data;
}

// Needs at least one row. The first row sets the width, so no other may be shorter.
Map2DData DrawMap2DData(const std::vector<std::string>& rows)
{
    Map2DData data = MakeMap2DData(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int idx = 0; idx < data.GetGridLayout().GetCount(); ++idx) {
        const Map2DGridPosition pos = data.GetGridPosByGridIdx(idx);
        // The picture starts at the top while y grows upwards, so the rows are read backwards: of
        // three rows, y = 0 reads rows[2].
        const char cell = rows[rows.size() - 1 - pos.y][pos.x];
        // A cell with another character stays free.
        if (cell == '#')
            data.AddBlockGrid(pos);
        else if (cell == '~')
            data.AddTransparentGrid(pos);
    }
    return data;
}

Map2DField::Map2DField(TestEngine& engine, const Value& settings)
    : Resources(engine), Map(GetOrAddMap(engine)), m_Engine(engine)
{
    // The floor's template names SpriteComponent as text, so the type is registered before a
    // template can be built.
    Engine::ComponentTypes::Register<SpriteComponent, Map2DDecorateComponent>();
    // The settings go in before InitComponent, so that the initialisation already sees them.
    Engine::Fields::Load(Map, settings);
    Map.InitComponent();

    Resources.Write(SceneAssetName, FieldScene);
    Resources.Scenes().LoadScene(SceneAssetName);
    // The scene loads over several frames. If it never arrives, the test is marked as failed but
    // the constructor still returns.
    EXPECT_TRUE(m_Engine.StepUntil([&] { return !Resources.Scenes().IsSceneLoading(SceneAssetName); }));
}

void Map2DField::WriteData(const Map2DData& data) const
{
    Resources.Write(Map2DAssetPaths::GetDataAssetPath(MapName, "Map2D"), WriteMap2DData(data).Text());
    Resources.Write(Map2DAssetPaths::GetFloorSliceTemplateAssetPath(MapName), FloorTemplate);
    Resources.Write("Assets/Resources/Floor.material", "{}");
}

void Map2DField::WriteMap(const Map2DData& data) const
{
    WriteData(data);
    for (const FloorSliceData& slice : data.GetFloorSlices().GetFloorSliceDatas()) {
        // One pixel stands for one cell, and the whole slice has a single colour.
        const Engine::Image image({SliceGridNum, SliceGridNum}, GetSliceColor(slice.SliceIdx));
        Resources.Write(Map2DAssetPaths::GetFloorSliceSpriteAssetPath(MapName, slice.SliceIdx),
                        image.EncodePng().Text());
    }
    for (const Map2DDecorateData& decorate : data.GetDecorateDatas()) {
        Resources.Write(Map2DAssetPaths::GetDecorateTemplateAssetPath(MapName, decorate.DecorateIdx),
                        R"({ "Components": [{ "Type": "SpriteRenderer" }] })");
    }
}

// The red channel carries the index, so a pixel on the screen tells which slice it came from. It
// holds 8 bits: slice 256 would look like slice 0.
Engine::Pixel Map2DField::GetSliceColor(int sliceIdx)
{
    return {static_cast<std::uint8_t>(sliceIdx), 200, 100, 255};
}

NullableString Map2DField::Load(Map2DGridPosition bornGridPos, bool isAutoBindCamera)
{
    // The outer optional says whether an answer came, the inner value which error it brought. The
    // callbacks share ownership, so an answer that arrives after the waiting has ended still finds
    // its place.
    const auto answer = std::make_shared<std::optional<NullableString>>();
    Map.LoadMap2D(bornGridPos.x, bornGridPos.y, isAutoBindCamera,
                  {[answer](auto&&...) { answer->emplace(); },
                   [answer](auto&, const std::string& errorMessage, auto&) { answer->emplace(errorMessage); }});
    return m_Engine.StepUntil([&] { return answer->has_value(); }) ? **answer : "Never answered";
}

// Needs a map whose main walker exists, since the pointer is followed without a check.
Map2DWalkComponent& Map2DField::MainWalker() const
{
    return *Map.GetContext().WalkerManager->GetMainWalker();
}

} // namespace Trunel::Testing
