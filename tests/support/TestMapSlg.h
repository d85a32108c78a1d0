/*
 * Builds a small world map for tests: the constructor writes a scene and a slice template as JSON
 * resources and steps the engine until the scene is loaded. A test then writes map data and slice
 * pictures with the helpers, and calls Load, which turns the component's callbacks into a plain
 * return value.
 */
#pragma once

#include "mapslg/MapSlgComponent.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "presentation/sprites/SpriteComponent.h"
#include "scene/SceneComponent.h"
#include "support/TestEngine.h"
#include "support/resource/TestResources.h"

namespace Trunel::Testing {

/// An engine in the scene of the world map "Realm": a square of cells one unit wide, from the origin on. The slices of
/// its three levels are 8, 16 and 32 units wide, and shown from the camera sizes 4, 8 and 12 on.
struct TestMapSlg : TestEngine {
    static constexpr std::string_view MapName = "Realm";

    TestMapSlg() : TestEngine({.ScreenSize = {160, 80}})
    {
        // Registered before the load, since the template below names this component type by a
        // string.
        Engine::ComponentTypes::Register<SpriteComponent>();
        Resources.Write("Assets/Resources/Floor.material", "{}");
        Resources.Write(MapAssetPaths::GetFloorSliceTemplateAssetPath(MapName), R"({ "Name": "Slice", "Components": [
            { "Type": "MeshFilter" }, { "Type": "MeshRenderer" },
            { "Type": "SpriteComponent", "PixelsPerUnit": 1, "Material": "Assets/Resources/Floor.material" }] })");
        const std::string scene = MapAssetPaths::GetRuntimeSceneAssetPath(MapName);
        Resources.Write(scene, R"({ "Objects": [
            { "Tag": "MainCamera", "Transform": { "Position": [0, 0, -10] },
              "Components": [{ "Type": "Camera", "Orthographic": true }] },
            { "Name": "MapStage", "Children": [
                { "Name": "Floor", "Children": [{ "Name": "Lod0" }, { "Name": "Lod1" }, { "Name": "Lod2" }] }] }] })");
        Resources.Scenes().LoadScene(scene);
        // gtest's fatal assertions cannot be used in a constructor, so a timeout is reported by
        // throwing.
        if (!StepUntil([&] { return !Resources.Scenes().IsSceneLoading(scene); }))
            throw std::runtime_error("The scene did not load.");
    }

    static Bytes MakeData(int side)
    {
        // `side` is in units, while map and slice sizes are in pixels at 10 per unit: a side of 32
        // gives a map of 320, and the slice size of 80 is 8 units.
        MapSlgData data;
        data.SetMapSize(side * 10, side * 10, 10);
        data.SetPixelsPerUnit(10);
        data.SetCenterPos(Vector2(side / 2));
        data.SetFloorSliceSize(80);
        data.SetFloorRect({Vector2(0), Vector2(side)});
        // For a side of 32 the levels get 4 by 4 slices of 8 units, 2 by 2 of 16 and 1 by 1 of 32.
        // The division drops remainders, so only multiples of 32 are covered exactly on each
        // level.
        for (int lod = 0; lod < 3; ++lod)
            data.AddLod(4 + 4 * lod, {side / (8 << lod), side / (8 << lod)}, 8 << lod, 1);
        return WriteMapSlgData(data);
    }

    static std::string SlicePath(int lod, int idx)
    {
        return MapSlgAssetPaths::GetFloorLodSliceSpriteAssetPath(MapName, lod, idx);
    }

    void WriteData(std::string_view file) const
    {
        Resources.Write(MapAssetPaths::GetDataAssetPath(MapName, "MapSlg"), file);
    }

    void WriteSlice(int lod, int idx) const
    {
        // At the template's one pixel per unit, a picture of 8, 16 or 32 pixels just fills its
        // slice.
        Resources.Write(SlicePath(lod, idx),
                        Engine::Image(Vector2Int(8 << lod), {255, 255, 255, 255}).EncodePng().Text());
    }

    /// Steps frames until the load has ended. Returns its error, if any.
    NullableString Load(int gridX, int gridY)
    {
        // The outer optional tells whether a callback came, the inner value whether it brought an
        // error. The callbacks share ownership, so one that comes after the wait has given up
        // still writes to a live object.
        const auto answer = std::make_shared<std::optional<NullableString>>();
        Map.LoadMapSlg(0, gridX, gridY,
                       {[answer](auto&&...) { answer->emplace(); },
                        [answer](auto&, const std::string& error, auto&) { answer->emplace(error); }});
        return StepUntil([&] { return answer->has_value(); }) ? **answer : "Never answered";
    }

    // Declared before Map, and so created first; the constructor's body relies on both being
    // there.
    TestResources Resources{*this};
    MapSlgComponent& Map = Add<MapSlgComponent>();
};

} // namespace Trunel::Testing
