/*
 * Checks the world map from both sides: C++ tests move the camera and compare the shown and held
 * floor slices with a model of the grid, and scripts exercise the Lua surface. The fixture writes
 * a square map with three levels of detail and leaves out some slice files on purpose. Slices
 * arrive later than the call that asks for them, so tests settle the resources before they judge
 * the floor. A slice out of view is kept for a while before it is given back.
 */
#include "bindings/ScriptTest.h"
#include "platform/engine/render/MeshRenderer.h"
#include "support/TestMapSlg.h"

#include <fmt/format.h>

#include <random>

namespace Trunel::Testing {
namespace {

class WorldMap : public ::testing::Test, public TestMapSlg, public Script {
protected:
    using Script::Run;
    // Divisible by the slice sizes 8, 16 and 32, so the levels have 64, 16 and 4 slices with no
    // remainder.
    static constexpr int Side = 64;

    WorldMap()
    {
        WriteData(MakeData(Side).Text());
        ForEachSlice([&](int lod, int idx, const MapRect&) {
            if (!IsMissing(idx))
                WriteSlice(lod, idx);
        });
    }

    // Hits slices 10, 21, 32, 43 and 54 of level 0, slice 10 of level 1 and none of level 2.
    static bool IsMissing(int idx) { return idx % 11 == 10; }

    static void ForEachSlice(const std::function<void(int lod, int idx, const MapRect& area)>& visit)
    {
        for (int lod = 0; lod < 3; ++lod) {
            // Slices are numbered row by row. At level 1 the size is 16 and the count 4, so slice
            // 6 is column 2 of row 1, with its corner at (32, 16).
            const int size = 8 << lod, count = Side / size;
            for (int idx = 0; idx < count * count; ++idx) {
                const Vector2 corner(idx % count * size, idx / count * size);
                visit(lod, idx, {corner, corner + Vector2(size)});
            }
        }
    }

    MapRect View() const
    {
        const auto [left, bottom, right, top] = Map.GetCameraViewRect();
        return {{left, bottom}, {right, top}};
    }

    /// The floor may lag behind the camera by `slack` units.
    void ExpectTheSlicesOfTheEnlargedView(float slack) const
    {
        ForEachSlice([&](int lod, int idx, const MapRect& area) {
            const auto* slice =
                Engine::SceneObject::Find(fmt::format("/MapStage/Floor/Lod{0}/Slice_Lod{0}_{1}", lod, idx));
            // A slice may have no object yet, or keep one with its renderer off; both count as not
            // shown.
            const bool isShown = slice && slice->GetComponent<Engine::MeshRenderer>()->IsEnabled();
            const bool couldShow = lod == Map.GetShowLod() && !IsMissing(idx);
            // The floor should reach 8 units past the view, and the slack is granted in favour of
            // what is found. With a slack of 2, a slice 9 units away passes either way, one 5
            // units away must be shown and one 11 units away must not.
            const MapRect enlarged = View().Expand(Vector2(isShown ? 8 + slack : 8 - slack));
            EXPECT_EQ(isShown, couldShow && area.Overlaps(enlarged)) << "level " << lod << ", slice " << idx;
        });
    }
};

TEST_F(WorldMap, ARandomTourStaysOnTheMapShowsWhatIsInViewAndLeavesNothingBehind)
{
    ASSERT_EQ(Load(30, 30), std::nullopt);
    // A fixed seed and plain remainders repeat the same tour with any standard library, whereas
    // the results of the standard distributions may differ between libraries.
    std::mt19937 random(8);
    const auto between = [&](float low, float high) { return low + (high - low) * (random() % 1000) / 1000; };
    for (int step = 0; step < 240; ++step) {
        const auto action = random() % 4;
        const Vector2 delta{between(-25, 25), between(-25, 25)};
        // Actions 2 and 3 both move the camera, so about half the steps do. The position given
        // with a level runs from -18 up to 82, past both edges of the 64 units, so that keeping
        // the view on the map is put to the test.
        if (action == 0)
            Map.SetCameraOrthSize(between(1, 30));
        else if (action == 1)
            Map.ShowLodWithCameraPos(static_cast<int>(random() % 3), 32 + 2 * delta.x, 32 + 2 * delta.y);
        else
            Map.MoveCameraDeltaPos(delta.x, delta.y);
        const MapRect map = MapRect{Vector2(0), Vector2(Side)}.Expand(Vector2(0.001F));
        ASSERT_TRUE(map.Contains(View().LeftBottom) && map.Contains(View().RightTop)) << "step " << step;

        // Some slices are at hand, some arrive while the camera has moved on, and some have been given back.
        Step(static_cast<int>(random() % 2), 4);
        if (random() % 4 == 0) {
            Resources.Settle();
            // Showing a level with a position must bring the floor exactly up to date; after a
            // zoom or a move it may lag by up to 2 units.
            ExpectTheSlicesOfTheEnlargedView(action == 1 ? 0.001F : 2);
            Resources->GC();
        }
    }
    EXPECT_TRUE(Map.ResetMapSlg());
    // Slices still on their way must land before the count, after which only the scene itself may
    // be held, and once.
    Resources.Settle();
    EXPECT_EQ(Resources.Held(), (TestResources::Counts{{MapAssetPaths::GetRuntimeSceneAssetPath(MapName), 1}}));
}

TEST_F(WorldMap, ASliceThatHasLeftTheViewIsGivenBackInTimeAndShownAgainOnReturn)
{
    ASSERT_EQ(Load(0, 0), std::nullopt);
    Map.SetCameraGridPos(63, 63);
    Resources.Settle();
    EXPECT_TRUE(Resources.Held().contains(SlicePath(0, 0)));
    // The 210 steps of 0.1 add up to 21 on the clock, enough for the idle slice to be given back.
    // Slice 63 is in the corner under the camera and stays.
    Step(210, 0.1F);
    EXPECT_FALSE(Resources.Held().contains(SlicePath(0, 0)));
    EXPECT_TRUE(Resources.Held().contains(SlicePath(0, 63)));

    Map.SetCameraGridPos(0, 0);
    Resources.Settle();
    ExpectTheSlicesOfTheEnlargedView(0.001F);
}

TEST_F(WorldMap, AScriptMayRunTheFrameStepAtAnyTime)
{
    Run(R"(
        map = Trunel.GameEntry.GetComponent("MapSlgComponent")
        map:OnFrame()
        map:LoadMapSlg(0, 0, 0)
        map:OnFrame())");
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 0; }));
    Map.SetCameraGridPos(63, 63);
    Resources.Settle();
    ASSERT_TRUE(Resources.Held().contains(SlicePath(0, 0)));

    // With the engine's frames off, only the script's step gives the idle slice back, and only once it is due.
    Map.SetEnabled(false);
    // A hundred calls at the same moment must not age the slice, because idleness is measured by
    // the clock and not by the number of frame steps.
    Run("for _ = 1, 100 do map:OnFrame() end");
    Step(210, 0.1F);
    EXPECT_TRUE(Resources.Held().contains(SlicePath(0, 0)));
    Run("map:OnFrame()");
    EXPECT_FALSE(Resources.Held().contains(SlicePath(0, 0)));
    EXPECT_TRUE(Resources.Held().contains(SlicePath(0, 63)));

    EXPECT_TRUE(Map.ResetMapSlg());
    Run("map:OnFrame() expect(map:GetShowLod(), -1)");
}

TEST_F(WorldMap, AMalformedFileFailsTheLoad)
{
    const std::string good(MakeData(Side).Text());
    constexpr std::size_t LodCountAt = 45, RowLengthAt = 53;
    // The broken files have, in turn, another version byte, a missing last byte and two lengths of
    // 2,147,483,647. Such a length must end in a FormatError, not in an attempt to reserve that
    // much.
    for (const std::string& file : {"\2" + good.substr(1), good.substr(0, good.size() - 1),
                                    std::string(good).replace(LodCountAt, 4, "\xff\xff\xff\x7f"),
                                    std::string(good).replace(RowLengthAt, 4, "\xff\xff\xff\x7f")}) {
        EXPECT_THROW(MapSlgDataSerializer::Unserialize(AsBytes(file)), FormatError);
    }
    WriteData("\2" + good.substr(1));
    EXPECT_EQ(Load(0, 0), "Error MapSlg Data Version!");
    EXPECT_EQ(Map.GetShowLod(), -1);
}

TEST_F(WorldMap, AScriptLoadsZoomsAndShows)
{
    Run(R"(
        Util, heard = Trunel.MapSlgUtil, {}
        function hear(...) table.insert(heard, table.concat({ ... }, " ")) end
        expectError("No world map", Util.ShowLod, 0)
        Util.AddSwitchLodByCameraOrthSizeChangeEvent(function(lod) hear("switch", lod) end)
        Util.AddShowLodCompleteEvent(function(_, lod, userData) hear("shown", lod, userData) end)
        Util.LoadMapSlg(0, 20, 30, function(_, ...) loaded = { ... } end, nil, "mine"))");
    // The zoom overtakes the load's own slices.
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 0; }));
    // Level 0 is still waiting for its slices here. The zoom switches to level 1, so level 0 does
    // not report completion and the log has only "shown 1".
    Run("Util.SetCameraOrthSize(9)");
    Resources.Settle();
    // The scene is dropped from loaded, and unpacking stops at 6 because the seventh value is the
    // duration, which varies. An orthographic size of 9 makes the view 18 high and, at this
    // aspect, 36 wide, so around cell (20, 30) it covers columns 2 to 38 and rows 21 to 39.
    Run(R"(
        expect({ table.unpack(loaded, 1, 6) }, { 64, 64, 32, 32, 64, 64 })
        expect(loaded[8], "mine")
        expect(heard, { "switch 1", "shown 1" })
        expect({ Util.GetCameraViewGridRect() }, { 2, 21, 38, 39 })
        expectError("no such level", Util.ShowLod, 3)
        heard = {}
        Util.ShowLodWithCameraGridPos(0, 60, 60, function() hear("overtaken") end)
        Util.ShowLodWithCameraGridPos(0, 60, 2, function(_, lod, userData) hear("mine", lod, userData) end, "x")
        expect(heard, {}))");
    // Nothing was heard inside the calls. The second request replaces the first, whose callback is
    // then not run.
    Resources.Settle();
    Run(R"(expect(heard, { "mine 0 x", "shown 0 x" }))");
}

TEST_F(WorldMap, TheComponentHasTheSameSurfaceWithItsShortFormsAndItsStageNames)
{
    Run(R"(
        map, heard = Trunel.GameEntry.GetComponent("MapSlgComponent"), {}
        function hear(...) table.insert(heard, table.concat({ ... }, " ")) end
        expect(Trunel.MapSlgComponent.FloorSceneObjectName, "Floor")
        expect(Trunel.MapSlgComponent.CitySceneObjectName, "City")
        Trunel.MapSlgComponent.DecorateSceneObjectName = "Props"
        expect(Trunel.MapSlgComponent.DecorateSceneObjectName, "Props")
        expect(map:GetShowLod(), -1)
        expect({ map:GetCameraViewRect() }, { 0, 0, 0, 0 })
        function onLoaded(scene, width, height, x, y, gridWidth, gridHeight, duration, userData)
            hear("loaded", width, height, gridWidth, gridHeight, tostring(userData))
        end
        map.LoadMapSlgSuccess:Add(onLoaded)
        map:LoadMapSlg(0, 10, 10))");
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 0; }));
    Resources.Settle();
    // The map ends at 64, so a position with y = 64 is already outside and gives -1, -1. The reset
    // follows ShowLod(1) in the same snippet, so no "shown" entry is expected later.
    Run(R"(
        expect(heard, { "loaded 64.0 64.0 64 64 nil" })
        map.LoadMapSlgSuccess:Remove(onLoaded)
        expect(map:GetGridUnitSize(), 1)
        expect({ map:GetGridPosByPos(10.5, 64) }, { -1, -1 })
        expect({ map:GetPosByGridPos(10, 20) }, { 10.5, 20.5 })
        map.ShowMapSlgLodComplete:Add(function(_, lod, userData) hear("shown", lod, tostring(userData)) end)
        map:ShowLod(1)
        map:SetCameraGridPos(40, 40)
        map:MoveCameraDeltaPos(2, 0)
        map:ChangeCameraDeltaOrthSize(-1)
        expect(map:ResetMapSlg(), true)
        expect(map:GetShowLod(), -1)
        map:LoadMapSlg(0, 1, 1, Trunel.LoadMapSlgCallbacks(function(...) hear("mine", select(9, ...)) end, nil), "x"))");
    Resources.Settle();
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 0; }));
    Resources.Settle();
    Run(R"(
        expect(heard, { "loaded 64.0 64.0 64 64 nil", "mine x" })
        expect(Trunel.MapSlgUtil.ResetMapSlg(), nil)
        Trunel.MapSlgUtil.LoadMapSlg(2, 3, 4))");
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 2; }));
    EXPECT_EQ(MapSlgStageNames::Get().DecorateSceneObjectName, "Props");
    // The names are shared by the whole process, so the changed one is put back for later tests.
    MapSlgStageNames::Get().DecorateSceneObjectName = "Decorate";
}

TEST_F(WorldMap, AnErrorThatComesBackThroughNestedShowsStaysTheSizeOfTheFirst)
{
    Run(R"(
        map = Trunel.GameEntry.GetComponent("MapSlgComponent")
        map:LoadMapSlg(0, 10, 10))");
    ASSERT_TRUE(StepUntil([&] { return Map.GetShowLod() == 0; }));
    // Without this the first show would wait for slices and return before its handler ran, and
    // nothing would nest.
    Resources.Settle();
    // The slices are there, so each show completes inside the call, and its handler shows again.
    Run(R"(
        depth = 0
        map.ShowMapSlgLodComplete:Add(function()
            depth = depth + 1
            map:ShowLod(0)
        end)
        ok, message = pcall(map.ShowLod, map, 0))");

    const auto message = Eval<std::string>("message");
    EXPECT_LT(message.size(), 200U) << message;
    EXPECT_THAT(message, testing::StartsWith("test:5: MapSlgComponent.ShowLod: "));
    EXPECT_EQ(message.find("ShowLod", message.find("ShowLod") + 1), std::string::npos) << message;
    EXPECT_EQ(message.find("traceback"), std::string::npos);
    // Each handler's error was reported once, with its own traceback.
    const std::vector<std::string> reports = TakeErrors();
    EXPECT_GT(Eval<int>("depth"), 50);
    // One report for each time the handler ran, however deep the nesting went.
    EXPECT_EQ(std::ssize(reports), Eval<int>("depth"));
    for (const std::string& report : reports) {
        EXPECT_THAT(report, testing::HasSubstr("\nstack traceback:\n"));
        EXPECT_LT(report.size(), 4096U);
    }
}

} // namespace
} // namespace Trunel::Testing
