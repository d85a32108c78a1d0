/*
 * Follows a world map from the request to load it, through its data file, its slice template and
 * the binding of the camera, to the floor slices on display. Loading runs over several frames, so
 * the tests step until an answer or a log line shows the stage they want, and then fail, reset,
 * destroy or redirect the map there. Callers and events write into one list, which shows who was
 * answered and in what order. The resources held are compared with those of the bare scene to find
 * anything left behind.
 */
#include "platform/engine/core/Tasks.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Fields.h"
#include "support/TestMapSlg.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Binary mode keeps the bytes as they are. The empty braces are the end-of-stream iterator, and a
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The world map "Realm" of 64 by 64 cells, whose every slice is there, and a record of what its caller and its
/// events heard.
class MapSlgLoad : public ::testing::Test, public TestMapSlg {
protected:
    static constexpr int Side = 64;

    MapSlgLoad()
    {
        WriteData(MakeData(Side).Text());
        // Slices are 8 units wide at level 0 and double with each level, so the 64 units take 8 by
        // 8, then 4 by 4, then 2 by 2 of them.
        for (int lod = 0; lod < 3; ++lod) {
            for (int idx = 0; idx < (Side >> (3 + lod)) * (Side >> (3 + lod)); ++idx)
                WriteSlice(lod, idx);
        }
        // The unnamed float is the duration, left out because it differs from run to run.
        Map.LoadMapSlgSuccess.Add([this](const std::string& scene, float width, float height, float x, float y,
                                         int gridWidth, int gridHeight, float, const UserData& data) {
            Heard.push_back("loaded " + scene + Text(width, height, x, y, gridWidth, gridHeight, data));
        });
        Map.LoadMapSlgFailure.Add([this](auto&, auto& error, auto& data) {
            Heard.push_back(fmt::format("load failed: {} ({})", error, data.ToString()));
        });
        Map.ShowMapSlgLodComplete.Add([this](auto&, int lod, auto& data) {
            Heard.push_back(fmt::format("shown {} ({})", lod, data.ToString()));
        });
        Map.SwitchMapSlgLodByCamera.Add([this](int lod) { Heard.push_back(fmt::format("switched to {}", lod)); });
    }

    // Puts a space before each value. User data goes in brackets, so that empty data still shows
    // as "()", and floating-point numbers are written without trailing zeros.
    template <class... Results>
    static std::string Text(Results... results)
    {
        std::string text;
        const auto add = [&](const auto& result) {
            if constexpr (std::is_same_v<std::decay_t<decltype(result)>, UserData>)
                text += " (" + result.ToString() + ")";
            else if constexpr (!std::is_floating_point_v<std::decay_t<decltype(result)>>)
                text += fmt::format(" {}", result);
            else
                text += fmt::format(" {:g}", result);
        };
        (add(results), ...);
        return text;
    }

    /// Leaves out the duration, which is the machine's.
    LoadMapSlgCallbacks Recording(std::string who)
    {
        return {[this, who](const std::string& scene, float width, float height, float x, float y, int gridWidth,
                            int gridHeight, float, const UserData& data) {
                    Heard.push_back(who + ": " + scene + Text(width, height, x, y, gridWidth, gridHeight, data));
                },
                [this, who](const std::string& scene, const std::string& error, const UserData& data) {
                    Heard.push_back(who + ": " + scene + " " + error + Text(data));
                }};
    }

    ShowMapSlgLodCompleteCallback Showing(std::string who)
    {
        return [this, who](auto&, int lod, const UserData& data) { Heard.push_back(who + Text(lod, data)); };
    }

    /// Only the scene is still held, no slice is on the floor, and the floors are inactive.
    void ExpectNothingLeft()
    {
        // Requests still under way are finished first, as a slice that arrives after the end would
        // otherwise be missed; the two frames then let the rest of the clean-up happen.
        Resources.Settle();
        Step(2);
        EXPECT_EQ(Resources.Held(), m_HeldByTheScene);
        for (int lod = 0; lod < 3; ++lod)
            EXPECT_EQ(Floor(lod).GetChildren().size(), 0U) << lod;
    }

    static Engine::Transform& Floor(int lod)
    {
        // Both finds are dereferenced unchecked, so the scene with its three floors has to be
        // loaded.
        return *MapStage::Find("MapStage", "Floor")->Find(fmt::format("Lod{}", lod));
    }

    const std::string SceneAssetName = MapAssetPaths::GetRuntimeSceneAssetPath(MapName);
    std::vector<std::string> Heard;

private:
    // Taken while the members are built, before any test loads a map, so it counts what the scene
    // alone holds.
    TestResources::Counts m_HeldByTheScene = Resources.Held();
};

TEST_F(MapSlgLoad, AnswersItsCallerThenItsHandlersAndRefusesOthersWhileTheDataLoads)
{
    EXPECT_EQ(Map.GetCameraViewRect(), std::tuple(0.0F, 0.0F, 0.0F, 0.0F));
    Map.LoadMapSlgSuccess.Add([this](auto&&...) { Heard.push_back("loaded again"); });
    Map.LoadMapSlg(0, 20, 30, Recording("first"), "mine");
    // A load asked for during another is refused to its own caller alone: it raises no failure
    // event and leaves the first load running. A reset is refused at this stage too.
    Map.LoadMapSlg(0, 0, 0, Recording("second"), "theirs");
    EXPECT_FALSE(Map.ResetMapSlg());
    EXPECT_TRUE(Console.Contains("[Trunel] Reset MapSlg Error: MapSlg Data is Loading!"));
    ASSERT_TRUE(StepUntil([&] { return Heard.size() > 1; }));
    // Size, centre and number of cells: 64 units each way around 32,32, in 64 by 64 cells.
    const std::string loaded = " 64 64 32 32 64 64 (mine)";
    EXPECT_THAT(std::exchange(Heard, {}),
                ElementsAre("second: " + SceneAssetName + " Load MapSlg Data Error: MapSlg Data is Loading! (theirs)",
                            "first: " + SceneAssetName + loaded, "loaded " + SceneAssetName + loaded, "loaded again"));
    EXPECT_TRUE(Console.Contains("[Trunel] Load MapSlg Data Error: MapSlg Data is Loading!"));
    EXPECT_TRUE(Console.Contains("[Trunel] Unserialize MapSlg Data Done: Realm, MapGridSize: (64, 64)"));
    EXPECT_EQ(Map.GetShowLod(), 0);
    // The load takes a cell and not a position, so the camera is centred on cell 20,30 and keeps
    // its depth.
    EXPECT_EQ(Engine::Camera::GetMain()->GetTransform().GetPosition(), Vector3(20.5F, 30.5F, -10));

    // What a later load says reaches only its own caller.
    std::filesystem::remove(AppDir / "Resources/Scene/Realm/Realm_MapSlg.bytes");
    // Drops the data kept in memory, so that the next load goes to the file and finds it gone.
    Resources->GC();
    Map.LoadMapSlg(0, 0, 0, Recording("third"), "later");
    ASSERT_TRUE(StepUntil([&] { return !Heard.empty(); }));
    ASSERT_EQ(Heard.size(), 2U);
    EXPECT_THAT(Heard[0], ::testing::StartsWith("third: " + SceneAssetName));
    EXPECT_THAT(Heard[1], ::testing::StartsWith("load failed: "));
    EXPECT_THAT(Heard[1], ::testing::EndsWith("(later)"));
}

TEST_F(MapSlgLoad, EachStepThatFailsEndsTheLoadWithOneAnswerAndLeavesTheMapToTheReset)
{
    const std::string dataFile = (AppDir / "Resources/Scene/Realm/Realm_MapSlg.bytes").string();
    // What to break, the level to start at, and the log line that names the failing stage. The
    // second entry has a valid version byte and then ends too early; the last breaks no file, but
    // asks for level 3 where the levels are 0 to 2.
    const std::tuple<std::function<void()>, int, const char*> faults[] = {
        {[&] { std::filesystem::remove(dataFile); }, 0, "[Trunel] Load Realm MapSlg Data Error: "},
        {[&] { WriteData("\1short"); }, 0, "[Trunel] Load Realm MapSlg Data Error: "},
        {[&] { Resources.Write(MapAssetPaths::GetFloorSliceTemplateAssetPath(MapName), "{"); }, 0,
         "[Trunel] Load Floor Slice Template Error: "},
        {[] {}, 3, "[Trunel] Load MapSlg Error: MapSlg Bind Camera Error: No Such Lod!"},
    };
    const std::string goodTemplate = ReadText(AppDir / "Resources/Scene/Realm/Floor/Realm_Floor.template");
    for (const auto& [breakMap, bornLod, log] : faults) {
        // Each round starts from good files and an empty cache, so only its own fault can be the
        // cause.
        WriteData(MakeData(Side).Text());
        Resources.Write(MapAssetPaths::GetFloorSliceTemplateAssetPath(MapName), goodTemplate);
        Resources->GC();
        breakMap();
        Console.Clear();
        Map.LoadMapSlg(bornLod, 0, 0, Recording("caller"), "mine");
        ASSERT_TRUE(StepUntil([&] { return !Heard.empty(); })) << log;
        EXPECT_TRUE(Console.Contains(log)) << log;
        EXPECT_TRUE(Console.Contains("[Trunel] Load MapSlg Error: ")) << log;
        ASSERT_EQ(Heard.size(), 2U) << log;
        EXPECT_THAT(Heard[0], ::testing::StartsWith("caller: " + SceneAssetName + " ")) << log;
        EXPECT_THAT(Heard[1], ::testing::StartsWith("load failed: ")) << log;
        // No level counts as shown after a failure, even before the reset.
        EXPECT_EQ(Map.GetShowLod(), -1);
        Heard.clear();
        EXPECT_TRUE(Map.ResetMapSlg());
        ExpectNothingLeft();
    }

    Resources.Write(MapAssetPaths::GetFloorSliceTemplateAssetPath(MapName), goodTemplate);
    Resources->GC();
    // This fault comes last because rewriting files does not bring the camera back.
    Engine::DestroyImmediate(&Engine::Camera::GetMain()->GetSceneObject());
    Map.LoadMapSlg(0, 0, 0, Recording("caller"), "mine");
    ASSERT_TRUE(StepUntil([&] { return !Heard.empty(); }));
    EXPECT_THAT(Heard,
                ElementsAre("caller: " + SceneAssetName + " MapSlg Bind Camera Error: Can't Find MainCamera! (mine)",
                            "load failed: MapSlg Bind Camera Error: Can't Find MainCamera! (mine)"));
    EXPECT_EQ(Map.GetShowLod(), -1);
    EXPECT_TRUE(Map.ResetMapSlg());
}

TEST_F(MapSlgLoad, AResetAfterTheDataHasComeEndsTheLoadWithoutAnAnswer)
{
    // The log lines mark the two stages that follow the data. From here on a reset is accepted,
    // while during the reading of the data it is refused.
    for (const char* stage : {"[Trunel] Start Load Floor Slice Template!", "[Trunel] Start Bind MapSlg Camera!"}) {
        Console.Clear();
        Map.LoadMapSlg(0, 10, 10, Recording("caller"));
        ASSERT_TRUE(StepUntil([&] { return Console.Contains(stage); })) << stage;
        ASSERT_THAT(Heard, IsEmpty()) << stage;
        EXPECT_TRUE(Map.ResetMapSlg());
        EXPECT_EQ(Map.GetShowLod(), -1);
        ExpectNothingLeft();
        EXPECT_THAT(Heard, IsEmpty()) << stage;
    }
    // Two abandoned loads must not keep a later one from working.
    EXPECT_EQ(Load(10, 10), std::nullopt);
}

TEST_F(MapSlgLoad, AShowAnswersOnlyTheLatestRequestAndAZoomIntoAnotherLevelDropsIt)
{
    std::filesystem::remove(AppDir / "Resources/Scene/Realm/Floor/Lod0/Realm_Floor_Lod0_0.png");
    ASSERT_EQ(Load(-5, 100), std::nullopt);
    // A slice that fails is blank, and does not fail the load.
    EXPECT_TRUE(Console.Contains("[Trunel] Load Lod0 0 Floor Slice Error: "));
    EXPECT_EQ(Engine::SceneObject::Find("/MapStage/Floor/Lod0/Slice_Lod0_0"), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("/MapStage/Floor/Lod0/Slice_Lod0_1"), nullptr);
    // The camera starts at the origin, held inside the map: LOD 0 sees 4 units up and 8 across.
    EXPECT_EQ(Engine::Camera::GetMain()->GetTransform().GetPosition(), Vector3(8, 4, -10));
    Heard.clear();

    // Neither place has been in view, so both shows wait for their slices.
    Map.ShowLodWithCameraPos(1, 4, 60, Showing("first"), "one");
    // The second show replaces the first, whose callback and event are both dropped; what is shown
    // at the end is level 2 only.
    Map.ShowLodWithCameraPos(2, 60, 4, Showing("second"), "two");
    EXPECT_THAT(Heard, IsEmpty());
    Resources.Settle();
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("second 2 (two)", "shown 2 (two)"));
    EXPECT_FALSE(Floor(1).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Floor(2).GetSceneObject().IsActiveSelf());

    // A show whose slices are at hand completes inside the call.
    Map.ShowLod(2, Showing("at hand"));
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("at hand 2 ()", "shown 2 ()"));

    Map.ShowLodWithCameraPos(0, 56, 56, Showing("dropped"), "three");
    // Size 9 belongs to level 1. The switch is reported at once, and the level's completion
    // follows when its slices are there, with empty user data because no caller asked for it.
    Map.SetCameraOrthSize(9);
    EXPECT_THAT(Heard, ElementsAre("switched to 1"));
    Resources.Settle();
    EXPECT_THAT(Heard, ElementsAre("switched to 1", "shown 1 ()"));
    EXPECT_EQ(Map.GetShowLod(), 1);
    EXPECT_FALSE(Floor(0).GetSceneObject().IsActiveSelf());
}

TEST_F(MapSlgLoad, CellsAreAnsweredInsideTheGridAndOutsideItByMinusOne)
{
    ASSERT_EQ(Load(32, 32), std::nullopt);
    EXPECT_EQ(Map.GetGridUnitSize(), 1);
    EXPECT_EQ(Map.GetGridPosByPos(0, 10), std::tuple(0, 10));
    EXPECT_EQ(Map.GetGridPosByPos(10, 0), std::tuple(10, 0));
    EXPECT_EQ(Map.GetGridPosByPos(64, 10), std::tuple(-1, -1));
    EXPECT_EQ(Map.GetGridPosByPos(10, 64), std::tuple(-1, -1));
    EXPECT_EQ(Map.GetPosByGridPos(63, 0), std::tuple(63.5F, 0.5F));
    EXPECT_EQ(Map.GetPosByGridPos(64, 0), std::tuple(0.0F, 0.0F));
    // The camera is at 32.5,32.5 and sees 8 units to each side and 4 up and down. The cells below
    // are those that contain the two corners.
    EXPECT_EQ(Map.GetCameraViewRect(), std::tuple(24.5F, 28.5F, 40.5F, 36.5F));
    EXPECT_EQ(Map.GetCameraViewGridRect(), std::tuple(24, 28, 40, 36));
    // Held to what the map can show: at twice as wide as high, 64 units across leave 32 up, so the
    // size becomes 16. The view then starts at 32.5 - 16 = 16.5, which is row 16.
    Map.SetCameraOrthSize(100);
    // The view is as wide as the map, so its top-right corner is on the grid's edge.
    EXPECT_EQ(Map.GetCameraViewGridRect(), std::tuple(0, 16, -1, -1));
}

TEST_F(MapSlgLoad, AHandlerMayShowALevelOrResetTheMapFromInsideTheAnswer)
{
    // The handler asks for another level while the load is still giving its answers, and its
    // request has to outlast the load's own level.
    Map.LoadMapSlgSuccess.Add([this](auto&&...) { Map.ShowLod(2, Showing("from the handler")); });
    ASSERT_EQ(Load(10, 10), std::nullopt);
    Resources.Settle();
    EXPECT_THAT(Heard, ::testing::Contains("from the handler 2 ()"));
    EXPECT_EQ(Map.GetShowLod(), 2);

    // The reset runs inside the report of a finished show, so the code that raised the event comes
    // back to a map that is gone.
    Map.ShowMapSlgLodComplete.Add([this](auto&&...) { EXPECT_TRUE(Map.ResetMapSlg()); });
    Map.ShowLodWithCameraPos(1, 60, 60);
    Map.ShowLod(2);
    Resources.Settle();
    EXPECT_EQ(Map.GetShowLod(), -1);
    ExpectNothingLeft();
}

TEST_F(MapSlgLoad, TheSettingsSetTheMarginAroundTheViewAndWhenIdleSlicesAreGivenBack)
{
    // No margin, a check every second, and slices given back after two idle seconds. The settings
    // go in before the load, so that they hold from its first slices on.
    Engine::Fields::Load(Map, ValueMap{{"LoadExpandFloorSliceNum", 0},
                                       {"CheckRecycleFloorSliceIntervalSec", 1},
                                       {"RecycleFloorSliceIdleSec", 2}});
    // Level 0 sees 16 by 8 units from the corner, and its slices are 8 units wide.
    ASSERT_EQ(Load(0, 0), std::nullopt);
    Resources.Settle();
    const auto isHeld = [&](int lod, int idx) { return Resources.Held().contains(SlicePath(lod, idx)); };
    // The view's right and top edges lie exactly on slice borders at 16 and 8, so the slices that
    // begin there, column 2 and row 1, count as seen. Column 3 and row 2 do not.
    EXPECT_TRUE(isHeld(0, 0) && isHeld(0, 2) && isHeld(0, 8 + 2));
    EXPECT_FALSE(isHeld(0, 3) || isHeld(0, 16));
    // The other levels have the same rectangle ready.
    EXPECT_TRUE(isHeld(1, 0) && isHeld(2, 0));
    EXPECT_FALSE(isHeld(1, 2));

    Map.SetCameraGridPos(63, 63);
    Resources.Settle();
    // After 1.5 s slice 0 has not been idle long enough. After 3.5 s both the two idle seconds and
    // the wait for the next check are over.
    Step(15, 0.1F);
    EXPECT_TRUE(isHeld(0, 0));
    Step(20, 0.1F);
    EXPECT_FALSE(isHeld(0, 0));
    EXPECT_TRUE(isHeld(0, 63));

    // A texture that came for a hidden level is shown as soon as its level is.
    const std::string slice = "/MapStage/Floor/Lod1/Slice_Lod1_15";
    EXPECT_TRUE(isHeld(1, 15));
    EXPECT_EQ(Floor(1).GetChildren().size(), 0U);
    Map.ShowLod(1);
    EXPECT_NE(Engine::SceneObject::Find(slice), nullptr);
    // What a change of level hides is not idle.
    Step(40, 0.1F);
    EXPECT_TRUE(isHeld(0, 63));
}

TEST_F(MapSlgLoad, DestroyingTheComponentInAnyStepGivesEverythingBackAndAnswersNobody)
{
    // The data being read, the template being loaded and the camera being bound. The first has no
    // log line here and is recognised by its pending task.
    const std::function<bool()> steps[] = {
        [] { return Engine::Tasks::GetPendingCount() > 0; },
        [&] { return Console.Contains("[Trunel] Start Load Floor Slice Template!"); },
        [&] { return Console.Contains("[Trunel] Start Bind MapSlg Camera!"); },
    };
    // After the first round Map refers to a destroyed component, so the loop works through this
    // pointer and gives it a fresh component for the next stage.
    MapSlgComponent* map = &Map;
    for (const auto& hasReached : steps) {
        Console.Clear();
        map->LoadMapSlg(0, 10, 10, Recording("caller"));
        ASSERT_TRUE(StepUntil(hasReached));
        ASSERT_THAT(Heard, IsEmpty());
        Engine::DestroyImmediate(map);
        ExpectNothingLeft();
        EXPECT_THAT(Heard, IsEmpty());
        map = &Add<MapSlgComponent>();
    }
}

TEST_F(MapSlgLoad, TheOtherLevelsArePreloadedForTheLatestViewAndNotForOneThatWasPassedThrough)
{
    Engine::Fields::Load(Map, ValueMap{{"LoadExpandFloorSliceNum", 0}});
    ASSERT_EQ(Load(0, 0), std::nullopt);
    Resources.Settle();
    const auto isHeld = [&](int lod, int idx) { return Resources.Held().contains(SlicePath(lod, idx)); };
    // Up at the left, then at once down at the right.
    Map.SetCameraGridPos(8, 56);
    Map.SetCameraGridPos(56, 30);
    Resources.Settle();
    EXPECT_TRUE(isHeld(0, 57)) << "the first pass still loads its own slices";
    EXPECT_FALSE(isHeld(1, 12) || isHeld(1, 13));
    EXPECT_TRUE(isHeld(1, 7) && isHeld(1, 11));
}

TEST_F(MapSlgLoad, ScriptsSeeTheOldMapUntilTheNewOneHasBeenRead)
{
    ASSERT_EQ(Load(10, 10), std::nullopt);
    constexpr std::string_view Isle = "Isle";
    const std::string isleScene = MapAssetPaths::GetRuntimeSceneAssetPath(Isle);
    // An empty scene, the data and a template are enough here: no slices are written for this map,
    // and a slice that fails does not fail a load.
    Resources.Write(isleScene, "{}");
    Resources.Write(MapAssetPaths::GetDataAssetPath(Isle, MapSlgDataSerializer::Kind), MakeData(32).Text());
    Resources.Write(MapAssetPaths::GetFloorSliceTemplateAssetPath(Isle),
                    ReadText(AppDir / "Resources/Scene/Realm/Floor/Realm_Floor.template"));
    Resources.Scenes().LoadScene(isleScene);
    ASSERT_TRUE(StepUntil([&] { return Resources.Scenes().IsSceneLoaded(isleScene); }));

    Heard.clear();
    // The call names no scene; the answer below shows that it loads the map of the scene that was
    // loaded last.
    Map.LoadMapSlg(0, 1, 1, Recording("isle"));
    // The new map is half the size of the old one.
    ASSERT_TRUE(StepUntil([&] {
        const bool isRead = Console.Contains("[Trunel] Unserialize MapSlg Data Done: Isle");
        EXPECT_EQ(Map.GetGridPosByPos(40, 40), isRead ? std::tuple(-1, -1) : std::tuple(40, 40));
        return !Heard.empty();
    }));
    EXPECT_THAT(Heard.at(0), ::testing::StartsWith("isle: " + isleScene + " 32 32 16 16 32 32"));
    EXPECT_TRUE(Map.ResetMapSlg());
    // The second scene has to go first, since the comparison expects only what the fixture's own
    // scene holds.
    Resources.Scenes().UnloadScene(isleScene);
    ExpectNothingLeft();
}

} // namespace
} // namespace Trunel::Testing
