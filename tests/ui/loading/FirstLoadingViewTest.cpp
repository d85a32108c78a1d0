/*
 * Checks the first loading view by raising the start-up's progress events by hand and stepping
 * frames of chosen length. What a test looks at is the bar's value, the texts, the captured
 * screen, and whether the handle to the view still leads to something. No real start-up runs, so a
 * test can report stages in an order of its own.
 */
#include "ui/loading/FirstLoadingView.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/file/FileComponent.h"
#include "platform/base/Json.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "startup/ProcedureComponent.h"
#include "support/Pixels.h"
#include "support/TestEngine.h"
#include "ui/loading/LoadingViewLayout.h"

#include <gtest/gtest.h>

namespace Trunel {
namespace {

using namespace Testing;

// TestEngine is a base, so it is ready before the member initialisers add components to it.
class FirstLoadingViewTest : public testing::Test, public TestEngine {
protected:
    // Narrower than the layout's reference, so the canvas changes its width as it is fitted.
    FirstLoadingViewTest() : TestEngine({.ScreenSize{240, 360}})
    {
        Engine::ComponentTypes::Register<FirstLoadingView>();
    }

    void Open()
    {
        View = GetOrCreateFirstLoadingView();
        Step();
    }

    void Report(const ProcedureComponent::ProgressEvent& event, float progress)
    {
        RaiseEvent(event, Procedures, progress);
    }

    // The element has to exist and carry a text, because nothing is checked on the way.
    std::string TextOf(std::string_view name) const
    {
        return View->GetTransform().Find(name)->GetSceneObject().GetComponent<Engine::CanvasText>()->GetText();
    }

    ProcedureComponent& Procedures = Add<ProcedureComponent>();
    // Turns false once the view is destroyed, which is how the tests see it go.
    Engine::Handle<FirstLoadingView> View;
};

TEST_F(FirstLoadingViewTest, EachReportMovesTheBarInHalfASecondAndSetsTheTips)
{
    // The branch "stable" picks the section of the same name, and that leads to local.ini. All of
    // it is loaded before the view opens, so that the version is known by then.
    WriteConfig("ProjectEnv.txt", "[Env]\nBranch=stable");
    WriteConfig("UpdateConfig.txt", "[stable]\nProgramVersion=1.0.9\nLocalWebUpdateIniPath=/local.ini");
    DataDir.Write("local.ini", "[Config]\nPatchVersion=25");
    Add<FileComponent>().InitComponent();
    auto& config = Add<ConfigComponent>();
    config.InitComponent();
    config.InitWebUpdateConfig(nullptr);
    ASSERT_TRUE(StepUntil([&] { return config.GetWebPatchVersion().has_value(); }));

    Open();
    EXPECT_EQ(TextOf("Tips"), "启动中...");
    // In these rows the tips change only on a report of 0: InitProtoProgress at 0.5 keeps the old
    // text, and at 0 replaces it. The bar also goes backwards, from 0.45 to 0.4 and on to 0.32.
    // InitLuaProgress spans 0.5 to 0.9, so 0.75 gives 0.5 + 0.75 * 0.4 = 0.8.
    const struct {
        const ProcedureComponent::ProgressEvent& Event;
        float Progress;
        float Bar;
        const char* Tips;
    } steps[] = {
        {Procedures.InitWebConfigProgress, 0.5F, 0, "启动中..."},
        {Procedures.InitWebConfigProgress, 0, 0.08F, "初始化配置..."},
        {Procedures.InitWebConfigProgress, 1, 0.1F, "初始化配置..."},
        {Procedures.InitResourceCacheProgress, 0, 0.16F, "初始化配置..."},
        {Procedures.InitResourceProgress, 1, 0.3F, "初始化配置..."},
        {Procedures.InitProtoProgress, 0.5F, 0.45F, "初始化配置..."},
        {Procedures.InitProtoProgress, 0, 0.4F, "初始化资源..."},
        {Procedures.InitLocalizeProgress, 0, 0.32F, "初始化配置..."},
        {Procedures.InitLuaProgress, 0, 0.5F, "初始化资源..."},
        {Procedures.InitLuaProgress, 0.75F, 0.8F, "初始化资源..."},
    };
    for (const auto& [event, progress, bar, tips] : steps) {
        // Read before the report, as the start of the move. After 0.25 of its 0.5 seconds the bar
        // is halfway: from 0.1 to 0.16 it shows 0.13. The next 0.3 seconds overshoot the end, and
        // the bar has to stop at its target.
        const float before = View->GetProgress();
        Report(event, progress);
        Step(1, 0.25F);
        EXPECT_NEAR(View->GetProgress(), (before + bar) / 2, 1e-6);
        Step(1, 0.3F);
        EXPECT_NEAR(View->GetProgress(), bar, 1e-6);
        EXPECT_EQ(TextOf("Tips"), tips);
    }
    EXPECT_EQ(TextOf("Version"), "1.0.9.1.25");
}

TEST_F(FirstLoadingViewTest, TheBarGrowsFromItsLeftEdgeToItsFullWidth)
{
    Open();
    // A duration of 0 sets the bar at once, so no frame is needed before the capture. The bounds
    // are those of the bar's colour, with x as the left edge and z as the width.
    const auto barAt = [&](float value) {
        View->ProgressTo(value, 0);
        return BoundsOf(Engine::Graphics::CaptureScreen(), Engine::Pixel::From({0.98F, 0.75F, 0.25F}));
    };
    EXPECT_EQ(barAt(0).z, 0);
    // Half a bar ends in the middle of the 240 pixel screen: 31.5 + 177 / 2 = 120. The left edge
    // therefore stays where it is.
    EXPECT_NEAR(barAt(0.5F).x + barAt(0.5F).z, 120, 1);
    EXPECT_NEAR(barAt(1).x, 31.5, 0.5);
    EXPECT_NEAR(barAt(1).z, 177, 1);
}

TEST_F(FirstLoadingViewTest, GoesOnlyWhenLoadingIsDoneTheBarIsFullAndItMay)
{
    Open();
    // Left alone, the last stretch is slow: not full after 19 * 0.25 = 4.75 seconds, but full
    // after 5.5. The view then waits for TryDestroy.
    Report(Procedures.InitLuaProgress, 1);
    Step(19, 0.25F);
    EXPECT_LT(View->GetProgress(), 1);
    Step(3, 0.25F);
    EXPECT_EQ(View->GetProgress(), 1);
    View->TryDestroy();
    Step();
    EXPECT_FALSE(View);

    Open();
    // With TryDestroy right after the last report the bar fills in about a tenth of a second: the
    // view is there after 0.06 seconds and gone after 0.12.
    Report(Procedures.InitLuaProgress, 1);
    View->TryDestroy();
    Step(1, 0.06F);
    EXPECT_TRUE(View);
    Step(1, 0.06F);
    EXPECT_FALSE(View);

    Open();
    // Here TryDestroy comes before loading is done. The bar fills, yet the view stays and follows
    // later reports. The permission is remembered, so the view goes without a second call, but
    // only after the slow stretch.
    Report(Procedures.InitProtoProgress, 0);
    View->TryDestroy();
    Step(1, 0.11F);
    EXPECT_EQ(View->GetProgress(), 1);
    Report(Procedures.InitLuaProgress, 0);
    Step(3, 0.25F);
    Report(Procedures.InitLuaProgress, 1);
    Step(19, 0.25F);
    EXPECT_TRUE(View);
    Step(2, 0.25F);
    EXPECT_FALSE(View);
}

TEST_F(FirstLoadingViewTest, AScenesOwnViewOutlivesItMayLackEveryElementAndGoesByItself)
{
    Engine::Scene& start = Engine::Scenes::Create("Start.scene");
    Engine::Scenes::SetActive(start);
    // This view has no child elements, so TextOf can't be used on it. IsAutoDestroy takes the
    // place of TryDestroy.
    const Value objects = Json::Parse(
        R"([{"Components": [{"Type": "FirstLoadingView", "IsAutoDestroy": true, "IsShowLoadingBar": false}]}])");
    Engine::BuildObjects(objects.AsList(), start, nullptr);
    // The view from the scene is already there, so Open finds it instead of creating one. It has
    // to survive the end of its scene in the next line.
    Open();
    Engine::DestroyImmediate(&start);
    EXPECT_FALSE(View->GetBackgroundSprite());
    Report(Procedures.InitLuaProgress, 0);
    Report(Procedures.InitLuaProgress, 1);
    Step(21, 0.25F);
    EXPECT_FALSE(View);
    EXPECT_FALSE(Console.Contains("missing"));
}

} // namespace
} // namespace Trunel
