#pragma once

#include "map2d/Map2DComponent.h"
#include "support/resource/TestResources.h"

namespace Trunel::Testing {

/// A free map whose cells are one unit wide, with its left-bottom corner on the origin and a slice for each 8 by 8
/// cells.
Map2DData MakeMap2DData(int gridWidth, int gridHeight);
/// The same from a picture, top row first: '#' is blocked and '~' transparent.
Map2DData DrawMap2DData(const std::vector<std::string>& rows);

/// An engine with the 2D map's component, in the scene of the map "Field". Its camera sees 16 by 8 units.
class TestMap2D : public TestEngine {
public:
    static constexpr std::string_view MapName = "Field";
    static constexpr const char* SceneAssetName = "Assets/Resources/Scene/Field/Field_Runtime.scene";
    static constexpr int SliceGridNum = 8;

    /// `settings` are the component's, as in the app's configuration.
    explicit TestMap2D(const Value& settings = {});

    /// Writes the data file and the floor's template.
    void WriteData(const Map2DData& data) const;
    /// Also writes every slice, in its own colour, and every decoration.
    void WriteMap(const Map2DData& data) const;
    static Engine::Pixel GetSliceColor(int sliceIdx);

    /// Steps frames until the load has ended. Returns its error, if any.
    NullableString Load(Map2DGridPosition bornGridPos, bool isAutoBindCamera = true);

    Engine::Camera& Camera() const { return *Resources.Scenes().GetMainCamera(); }
    Map2DWalkComponent& MainWalker() const;

    TestResources Resources{*this};
    Map2DComponent& Map;
};

} // namespace Trunel::Testing
