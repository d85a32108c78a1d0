/*
 * Loads maps through the map component and checks who is answered, in what order, and that nothing
 * stays behind. A load reads the data, sets up the map and, when asked to, binds the camera;
 * callers get their own callback and listeners hear the events, both written into one list of
 * reports. The fixture notes what the scene holds before any map is loaded, and tests that reset,
 * fail or destroy compare with that afterwards. Loading is spread over frames, so the tests step
 * the engine until a condition holds.
 */
#include "map2d/camera/Map2DCameraMoveComponent.h"
#include "map2d/data/Map2DAssetPaths.h"
#include "platform/engine/core/Tasks.h"
#include "support/map2d/TestMap2D.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Map2DLoad : public ::testing::Test, public TestMap2D {
protected:
    Map2DLoad()
    {
        Data.AddDecorateData({{1, 1}, {2, 2}});
        Data.AddDecorateData({{44, 28}, {45, 29}});
        WriteMap(Data);
        Map.LoadMap2DSuccess.Add([this] { Reports.emplace_back("loaded"); });
        Map.LoadMap2DFailure.Add([this] { Reports.emplace_back("load failed"); });
        Map.BindMap2DCameraSuccess.Add([this](auto&, auto& e) { Reports.push_back("bound" + e.UserData.ToString()); });
        Map.BindMap2DCameraFailure.Add([this](auto&, auto&) { Reports.emplace_back("bind failed"); });
    }

    MapCallbacks Recording()
    {
        return {[this](auto& name, float, auto& data) { Reports.push_back(data.ToString() + ": " + name); },
                [this](auto&, auto& message, auto& data) { Reports.push_back(data.ToString() + ": " + message); }};
    }

    // Lets outstanding loads and two more frames pass before comparing, so a late arrival would be
    // found as well.
    void ExpectNothingLeft()
    {
        Resources.Settle();
        Step(2);
        EXPECT_EQ(Resources.Held(), m_HeldByTheScene);
        for (const char* part : {"Floor", "Decorate", "Walker"})
            EXPECT_THAT(MapStage::Find("MapStage", part)->GetChildren(), IsEmpty()) << part;
        EXPECT_FALSE(Console.Contains("Reference"));
    }

    Map2DData Data = MakeMap2DData(48, 32);
    std::vector<std::string> Reports;

private:
    // Taken while the members are initialised, before any map is loaded, so it counts just what
    // the scene itself uses.
    TestResources::Counts m_HeldByTheScene = Resources.Held();
};

TEST_F(Map2DLoad, AnswersItsCallerThenRaisesLoadThenBindAndRefusesOthersWhileTheDataLoads)
{
    Map.LoadMap2D(20, 10, true, Recording(), "first");
    Map.LoadMap2D(0, 0, false, Recording(), "second");
    EXPECT_FALSE(Map.ResetMap2D());
    // The refusal of "second" is the first report, so the wait ends with the next one; finding all
    // four then means that the answer, the load event and the bind event fall into one step.
    ASSERT_TRUE(StepUntil([&] { return Reports.size() > 1; }));
    EXPECT_THAT(Reports, ElementsAre("second: Load Map2D Data Error: Map2D Data is Loading!",
                                     std::string("first: ") + SceneAssetName, "loaded", "bound"));
    EXPECT_EQ(Camera().GetTransform().GetPosition(), Vector3(20.5F, 10.5F, -10));
    EXPECT_TRUE(Console.Contains("[Trunel] Unserialize Map2D Data Done: Field, MapGridSize: (48, 32)"));
}

TEST_F(Map2DLoad, WithoutBindingLeavesTheCameraToTheScriptsWhoseLatestBindIsAnswered)
{
    ASSERT_EQ(Load({0, 0}, false), std::nullopt);
    EXPECT_EQ(Map.GetGridPosByScreenPos(1, 1), std::tuple(-1, -1));
    Map.BindCamera(&Camera(), Recording(), 1);
    Camera().SetOrthographicSize(9);
    // Replaces the bind still under way: the first one gets neither an answer nor an event.
    Map.BindCamera(&Camera(), Recording(), 2);
    Resources.Settle();
    EXPECT_THAT(Reports, ElementsAre("loaded", StartsWith("2: "), "bound2"));
}

TEST_F(Map2DLoad, EachStepThatFailsEndsTheLoadWithOneResult)
{
    const std::string dataPath = Map2DAssetPaths::GetDataAssetPath(MapName, "Map2D");
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { Resources.Write(dataPath, "\2"); }, "[Trunel] Error Map2D Data Version!"},
        {[&] { Resources.Write(dataPath, "\1short"); }, "[Trunel] Load Field Map2D Data Error: Unexpected end"},
        {[&] { std::filesystem::remove(AppDir / "Resources/Scene/Field/Field_Map2D.bytes"); },
         "[Trunel] Load Map2D Data Failure: Field"},
        {[&] { Resources.Write(Map2DAssetPaths::GetFloorSliceTemplateAssetPath(MapName), "{"); },
         "[Trunel] Load Floor Slice Template Error: "},
    };
    for (const auto& [breakMap, log] : faults) {
        WriteData(Data);
        breakMap();
        Console.Clear();
        EXPECT_NE(Load({0, 0}), std::nullopt);
        EXPECT_TRUE(Console.Contains(log)) << log;
        EXPECT_TRUE(Map.ResetMap2D());
        ExpectNothingLeft();
        EXPECT_THAT(std::exchange(Reports, {}), ElementsAre("load failed"));
        // Throws out cached assets so that the next round reads the changed files.
        Resources->GC();
    }

    WriteData(Data);
    Engine::DestroyImmediate(&Camera());
    EXPECT_EQ(Load({0, 0}), "Map2D Bind Camera Error: Can't Find MainCamera!");
    // The load itself counts as failed when the camera it should bind is missing, and both events
    // are raised.
    EXPECT_THAT(Reports, ElementsAre("load failed", "bind failed"));
}

TEST_F(Map2DLoad, ScriptsSeeTheOldMapUntilTheNewOneIsWholeAndTheOldOnesAssetsAreGivenBack)
{
    ASSERT_EQ(Load({2, 2}), std::nullopt);
    const Engine::Handle firstWalker = MainWalker().GetSceneObject();
    const std::string other = "Assets/Resources/Scene/Cave/Cave_Runtime.scene";
    Resources.Write(other, "{}");
    Resources.Write("Assets/Resources/Scene/Cave/Cave_Map2D.bytes", WriteMap2DData(MakeMap2DData(300, 200)).Text());
    Resources.Scenes().LoadScene(other);
    ASSERT_TRUE(StepUntil([&] { return Resources.Scenes().IsSceneLoaded(other); }));

    Map.LoadMap2D(0, 0, false);
    ASSERT_TRUE(StepUntil([&] {
        const bool isLoading = Map.GetContext().DataManager->IsLoading();
        // Cell (1, 1) has index 1 + 48 = 49 on the old map and 1 + 300 = 301 on the new one, so
        // the number tells which map answers.
        EXPECT_EQ(Map.GetGridIdxByPos(1, 1), isLoading ? 49 : 301);
        return !isLoading;
    }));
    EXPECT_TRUE(Map.ResetMap2D());
    Resources.Scenes().UnloadScene(other);
    // The walker of the first map is removed by hand, since ExpectNothingLeft wants no children
    // left under "Walker".
    Engine::Destroy(firstWalker.Get());
    Step(3);
    ExpectNothingLeft();
}

/// A visit is a load, a walk and a jump across the map. It is cut short after so many assets have arrived,
/// either between two frames or from inside the answer.
TEST_F(Map2DLoad, AResetAtAnyMomentLeavesNothingBehindAndNoLateAnswerGetsThrough)
{
    int answersLeft = 0;
    bool resetsInsideAnswer = false;
    bool isOver = false;
    bool hasLanded = false;
    const auto tryReset = [&] {
        // Waits until the chosen number of answers has come, or the jump has landed first, and
        // leaves it to a later call when the reset is refused, as it is while the data loads.
        if (isOver || (answersLeft > 0 && !hasLanded) || !Map.ResetMap2D())
            return;
        isOver = true;
        // Whatever is reported after this is a late answer, which is why the list must be empty at
        // the end of the round.
        Reports.clear();
        ReferencePool::ClearAll();
    };
    Resources->LoadAssetSuccess.Add([&](auto&, auto&) {
        --answersLeft;
        if (resetsInsideAnswer)
            tryReset();
    });
    bool hasJustLoaded = false;
    const auto visit = [&] {
        if (std::exchange(hasJustLoaded, false) && !isOver) {
            MainWalker().WalkTo(9, 9);
            MainWalker().JumpTo(44, 28, [&](auto...) { hasLanded = true, Reports.emplace_back("landed"); });
        }
        tryReset();
        return isOver;
    };

    // Each number of answers is tried twice: rounds 6 and 7 both wait for three, but only 7 may
    // reset inside an answer. After 48 rounds it goes on until a visit lands before its reset, so
    // that the whole visit has been covered.
    for (int round = 0; !hasLanded || round < 48; ++round) {
        SCOPED_TRACE(round);
        answersLeft = round / 2;
        resetsInsideAnswer = round % 2 == 1;
        isOver = hasLanded = false;
        Map.LoadMap2D(2, 2, true, {[&](auto&&...) { hasJustLoaded = true; }, nullptr});
        ASSERT_TRUE(StepUntil(visit, 0.001F));
        ExpectNothingLeft();
        EXPECT_THAT(Reports, IsEmpty());
        // Every third round finds the assets still cached, and so is answered inside its requests.
        if (round % 3 != 0)
            Resources->GC();
    }
}

TEST_F(Map2DLoad, DestroyingTheComponentInMidLoadGivesEverythingBack)
{
    Map.LoadMap2D(2, 2, true, Recording());
    // Makes sure a task is under way when the component goes.
    ASSERT_TRUE(StepUntil([] { return Engine::Tasks::GetPendingCount() > 0; }));
    Engine::DestroyImmediate(&Map);
    ExpectNothingLeft();
    EXPECT_THAT(Reports, IsEmpty());
}

/// The field loaded over a start scene whose own main camera goes on running.
struct Map2DOverStartScene : ::testing::Test, TestEngine {
    static Engine::Camera& MakeStartCamera()
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
        object.SetTag("MainCamera");
        return object.AddComponent<Engine::Camera>();
    }

    Map2DOverStartScene() : TestEngine({.ScreenSize = {160, 80}}) {}

    // Comes before the field, so that a camera tagged "MainCamera" already exists when the field
    // is set up.
    Engine::Camera& StartCamera = MakeStartCamera();
    Map2DField Field{*this};
};

TEST_F(Map2DOverStartScene, BindsTheCameraOfTheFieldsOwnScene)
{
    Field.WriteMap(MakeMap2DData(48, 32));
    EXPECT_EQ(Field.Load({20, 10}), std::nullopt);
    EXPECT_EQ(Field.Camera().GetName(), "Camera");
    EXPECT_EQ(Field.Camera().GetTransform().GetPosition(), Vector3(20.5F, 10.5F, -10));
    EXPECT_EQ(StartCamera.GetTransform().GetPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(StartCamera.GetSceneObject().GetComponent<Map2DCameraMoveComponent>(), nullptr);
}

} // namespace
} // namespace Trunel::Testing
