#pragma once

#include "map2d/Map2DComponent.h"
#include "support/resource/TestResources.h"

namespace Trunel::Testing {

/// A free map whose cells are one unit wide, with its left-bottom corner on the origin and a slice for each 8 by 8
/// cells.
Map2DData MakeMap2DData(int gridWidth, int gridHeight);
/// The same from a picture, top row first: '#' is blocked and '~' transparent.
Map2DData DrawMap2DData(const std::vector<std::string>& rows);

/// Takes an engine to the scene of the map "Field", with the 2D map's component initialised.
class Map2DField {
public:
    static constexpr std::string_view MapName = "Field";
    static constexpr const char* SceneAssetName = "Assets/Resources/Scene/Field/Field_Runtime.scene";
    static constexpr int SliceGridNum = 8;

    /// `settings` are the component's, as in the app's configuration.
    explicit Map2DField(TestEngine& engine, const Value& settings = {});

    /// Writes the data file and the floor's template.
    void WriteData(const Map2DData& data) const;
    /// Also writes every slice, in its own colour, and every decoration.
    void WriteMap(const Map2DData& data) const;
    static Engine::Pixel GetSliceColor(int sliceIdx);

    /// Steps frames until the load has ended. Returns its error, if any.
    NullableString Load(Map2DGridPosition bornGridPos, bool isAutoBindCamera = true);

    Engine::Camera& Camera() const { return *Resources.Scenes().GetMainCamera(); }
    Map2DWalkComponent& MainWalker() const;

    TestResources Resources;
    Map2DComponent& Map;

private:
    TestEngine& m_Engine;
};

/// The field on an engine of its own, whose camera sees 16 by 8 units.
struct TestMap2D : TestEngine, Map2DField {
    explicit TestMap2D(const Value& settings = {}) : TestEngine({.ScreenSize = {160, 80}}), Map2DField(*this, settings)
    {
    }
};

} // namespace Trunel::Testing
