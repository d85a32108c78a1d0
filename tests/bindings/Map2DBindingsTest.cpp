/*
 * Drives the 2D map from Lua and checks that calls reach the map and its walkers and that events
 * and callbacks come back in the right order with the right arguments. The fixture combines a test
 * map with a script, whose handlers append to a shared Lua log. Loading and camera binding finish
 * in later frames, so the tests step the engine until the script has seen them, then compare the
 * log and empty it.
 */
#include "bindings/ScriptTest.h"
#include "bindings/probe/Samples.h"
#include "support/map2d/TestMap2D.h"

namespace Trunel::Testing {
namespace {

// The walker is sampled inside this setup, while the local field that holds its map is still in
// scope.
const SampleSource Map2DSamples({"Trunel.Map2DComponent", "Trunel.Map2DComponentUtil", "Trunel.Map2DWalkComponent"},
                                [](TestEngine& engine, Script& script) {
                                    Map2DField field(engine);
                                    field.WriteMap(DrawMap2DData({"....", ".#~.", "...."}));
                                    field.Resources.Settle();
                                    field.Map.ResetMap2D();
                                    EXPECT_EQ(field.Load({0, 0}, false), std::nullopt);
                                    script.SetGlobal("walker", field.MainWalker());
                                    script.Run("sample(walker)");
                                });

// Script is the last base, so it is built after the map and torn down before it. The using line
// settles which Run is meant, since testing::Test has one too.
class Map2DBindings : public ::testing::Test, public TestMap2D, public Script {
protected:
    using Script::Run;

    Map2DBindings()
    {
        WriteMap(MakeMap2DData(48, 32));
        SetGlobal("figure", Engine::SceneObject::Create("Figure"));
        SetGlobal("figureId", Engine::SceneObject::Find("Figure")->GetInstanceID());
        // Each call of recorder makes a new function: recorder("lua")(2, "x") appends { "lua", 2,
        // "x" }. take hands out the log and starts an empty one.
        Run(R"(
            map, Util, log = Trunel.GameEntry.GetComponent("Map2DComponent"), Trunel.Map2DComponentUtil, {}
            function recorder(name) return function(...) log[#log + 1] = { name, ... } end end
            function take() local taken = log; log = {}; return taken end
        )");
    }
};

// The stage name is changed before the load, which then places the main walker under Decorate. The
// dropped handler is added through the component and removed through Util, so it also shows that
// both reach the same event.
TEST_F(Map2DBindings, AScriptLoadsTheMapAndAsksAboutItsGrid)
{
    Run(R"(
        expect(Trunel.Map2DComponent.WalkerSceneObjectName, "Walker")
        Trunel.Map2DComponent.WalkerSceneObjectName = "Decorate"
        local ticket, dropped = {}, recorder("dropped")
        map.LoadMap2DSuccess:Add(dropped)
        Util.RemoveLoadMapSuccessCB(dropped)
        Util.AddLoadMapSuccessCB(recorder("loaded"))
        map.BindMap2DCameraSuccess:Add(function(sender, e) bound = sender == map and e.RuntimeSceneAssetName end)
        map:LoadMap2D(20, 10, true, Trunel.LoadMap2DCallbacks(function(_, _, data) assert(data == ticket) end), ticket)
    )");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("bound"); }));
    EXPECT_NE(MapStage::Find("MapStage", "Decorate/MainWalker"), nullptr);
    // The screen centre, pixel (80, 40), falls on the camera's cell (20, 10). Index 50 in rows of
    // 48 is column 2 of row 1, with its middle at (2.5, 1.5). A cell covers about 2.22 pixels, so
    // the half height of 40 pixels spans 18 rows: row 27 is in view, row 29 is not.
    Run(R"(
        expect(take(), { { "loaded" } })
        expect(bound, map:GetRuntimeSceneAssetName("Assets/Resources/Scene/Field.scene"))
        expect({ Util.GetMapRect() }, { 0, 0, 48, 32 })
        expect({ map:GetGridPosByScreenPos(80, 40) }, { 20, 10 })
        expect({ map:GetPosByGridPos(map:GetGridPosByGridIdx(50)) }, { 2.5, 1.5 })
        -- 160 by 80 pixels, of which a cell is taken to cover 10 * 80 / 3.6 / 100.
        expect({ Util.IsGridPosInCameraScene(20, 27), Util.IsGridPosInCameraScene(20, 29) }, { 1, 0 })
        expect(Util.IsSceneObjectInCameraSceneByInstanceID(figureId), 0)
        map:BindMainWalker(figure)
        expect(Util.IsSceneObjectInCameraSceneByInstanceID(figureId), 1)

        local stamp = figure:AddComponent(Trunel.Map2DDynamicGridsComponent)
        stamp:InitGridFlags()
        expectError("no cell 2", stamp.UpdateGridFlags, stamp, { 1, 2 }, "\1\3")
        Util.AddDynamicGridsSceneObjectByInstanceID(5, 5, figureId)
        map:AddDynamicBlockGridIdxs({ 7 })
        expect({ map:IsBlockGrid(1, 5), map:IsBlockGrid(2, 5), Util.IsTransparentGrid(2, 5), map:IsBlockGridIdx(7) },
               { false, true, 1, true })
    )");
}

TEST_F(Map2DBindings, TheCameraIsBoundInEachOfItsThreeForms)
{
    ASSERT_EQ(Load({0, 0}, false), std::nullopt);
    Run(R"(
        map.BindMap2DCameraSuccess:Add(function(_, e) log[#log + 1] = tostring(e.UserData) end)
        local mine = Trunel.BindMap2DCameraCallbacks(function(_, _, data) log[#log + 1] = "mine " .. data end, nil)
        map:BindCamera(Engine.Camera.Main, mine, "x"))");
    // Binding with callbacks logs twice, first the caller's own callback and then the event. The
    // two shorter forms raise only the event, with nil as user data.
    ASSERT_TRUE(StepUntil([&] { return Eval<int>("#log") == 2; }));
    Run("map:BindCamera()");
    ASSERT_TRUE(StepUntil([&] { return Eval<int>("#log") == 3; }));
    Run("map:BindCamera(Engine.Camera.Main)");
    ASSERT_TRUE(StepUntil([&] { return Eval<int>("#log") == 4; }));
    Run(R"(expect(take(), { "mine x", "x", "nil", "nil" }))");
}

TEST_F(Map2DBindings, WalkersAreDrivenByObjectOrById)
{
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    Run(R"(
        expect({ Util.AddOtherWalkerByInstanceId("Guard", figureId, 3, 4, 0) }, { 0, 0 })
        id = Util.SetOtherWalkableByInstance(figureId, 1)
        walker = map:SetOtherWalkable(figure, true)
        for flag = 0, 7 do Util.AddMap2DWalkCB(id, flag, recorder(flag)) end
        walker:SetGridWalkSpeed(100)
        walker:WalkTo(3, 9, recorder("arrived"))
        expect(Util.GetWalkingPathPoints(id), { { x = 3.5, y = 9.5 } })
    )");
    // The five cells from row 4 to row 9 are covered in this single step at speed 100, so the
    // arrival is in the log already.
    Step(1, 0.1F);
    // After the reset the old id still gets empty answers, whereas the kept walker object raises
    // an error. The id of the figure is refused because a walker is known by its component's id.
    Run(R"(
        Util.Map2DJumpTo(id, 3, 9)
        expect(take(), { { 4, 0, 1, 0, 0 }, { 1, 0, 0, 0, 0 }, { 3, 3, 9, 0, 0 }, { "arrived", false, 3, 9, false },
                         { 2, 3, 9, 0, 0 }, { 5, 0, 0, 0, 0 }, { 6, 3, 9, 0, 0 } })
        expect(Util.GetWalkingPathGrids(id), nil)
        expectError("not the id of a Map2DWalkComponent", Util.Map2DStopWalk, figureId)
        Util.ResetMap2D()
        expect({ Util.GetWalkingPathGrids(id), Util.GetCurPosY(id) }, { {}, 0 })
        expectError("destroyed", walker.WalkTo, walker, 1, 1)
    )");
}

TEST_F(Map2DBindings, OnlyRectanglesFromLuaRaiseTheSecondCullingEvent)
{
    ASSERT_EQ(Load({0, 0}), std::nullopt);
    // Both rectangles raise the general event, but only the second, added from Lua, raises the
    // other one, which carries no user data. A rectangle's own callback runs before the general
    // event.
    Run(R"(
        map.Map2DCullingStateChange:Add(function(_, e) recorder("any")(e.CullingID, e.State, e.UserData) end)
        Util.AddMap2DFromLuaCullingStateChange(recorder("lua"))
        map:AddCullingData(1, 1, 2, 2, "a", recorder("own"))
        map:AddCullingDataFromLua(1, 1, 2, 2, "b")
        map:RefreshCameraCulling()
        local Show = Trunel.Map2DCullingState.Show
        expect(take(), { { "own", 1, Show, "a", false }, { "any", 1, Show, "a" }, { "any", 2, Show, "b" }, { "lua", 2, Show } })
    )");
}

} // namespace
} // namespace Trunel::Testing
