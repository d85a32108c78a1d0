/*
 * Checks effect components by building small scenes from JSON templates, stepping an engine with
 * chosen frame times, and comparing transforms, colours, seeds and material offsets with worked
 * values. The base fixture registers the component types before a template names them, and places
 * the tagged camera that the billboards turn by. A derived fixture adds template files on disk and
 * a tool object with four buttons, so that the effect player is driven by clicks. An effect may
 * appear some frames after its click, so those tests step until a console line shows up.
 */
#include "platform/base/Json.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "presentation/effects/Billboards.h"
#include "presentation/effects/Curve.h"
#include "presentation/effects/CustomRenderPassFeature.h"
#include "presentation/effects/ParticleControls.h"
#include "presentation/effects/RendererControls.h"
#include "presentation/tools/AnimCurve.h"
#include "presentation/tools/EffectPlayer.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using Testing::Near;

class EffectBehaviourTest : public testing::Test, public Testing::TestEngine {
protected:
    EffectBehaviourTest()
    {
        // Templates name their components by string, so these types have to be known before the
        // first Build.
        Engine::ComponentTypes::Register<BillboardYZ, BillboardYZColor, SetSeedParticles, MyParticleSystemComponent,
                                         UVscroll, EffectPlayer, ViDeva::AnimCurve>();
        View.GetSceneObject().SetTag("MainCamera");
        // The y and z, 3 and -4, make a vector of length 5, and together with an x of 12 one of
        // length 13. The expected directions of the billboard tests rest on these numbers.
        View.GetTransform().SetPosition({7, 3, -4});
    }

    // The template is dropped at the end of the statement, while the object stays in the scene, so
    // the returned reference does not depend on the template.
    static SceneObject& Build(std::string_view json)
    {
        return std::make_shared<Engine::Template>(Json::Parse(json))->Instantiate();
    }

    /// Which of the next frames turn the object, counted from 1.
    std::vector<int> FindTurns(Engine::Transform& transform, int frames)
    {
        std::vector<int> turns;
        for (int frame = 1; frame <= frames; ++frame) {
            // The rotation is cleared before every step, so a forward other than +z afterwards can
            // only come from this frame. A component that turns the object to exactly +z would go
            // unnoticed.
            transform.SetEulerAngles(Vector3(0));
            Step();
            if (!Near(transform.GetForward(), {0, 0, 1}))
                turns.push_back(frame);
        }
        return turns;
    }

    // TestEngine is a base class, so the engine is up when this initialiser adds the camera, and
    // the camera exists when the constructor body tags and moves it.
    Engine::Camera& View = Add<Engine::Camera>();
};

TEST_F(EffectBehaviourTest, ABillboardTurnsOnceOrInEveryTenthFrameByWhereTheCameraWas)
{
    Engine::Transform& once = Build(R"({"Transform": {"Scale": [2, 3, 4]},
        "Components": [{"Type": "BillboardYZ", "IsInitScript": true, "IsFixOddScal": true}]})")
                                  .GetTransform();
    // The turn has happened within Build, before any step. The direction runs from the camera to
    // the object with x dropped: (0, 0 - 3, 0 + 4) / 5.
    EXPECT_TRUE(Near(once.GetForward(), {0, -0.6F, 0.8F}));
    EXPECT_EQ(once.GetLocalScale(), Vector3(1));
    EXPECT_THAT(FindTurns(once, 12), testing::IsEmpty());

    Engine::Transform& often = Build(R"({"Components": [{"Type": "BillboardYZ", "Dir": [12, 9, 9]}]})").GetTransform();
    // The camera moves only after this first turn, so a billboard that read its position afresh
    // would give itself away below.
    EXPECT_THAT(FindTurns(often, 5), ElementsAre(1));
    View.GetTransform().SetPosition({0, 50, 0});
    // Counting starts again at 1 here, so 6 and 16 are the 11th and 21st frames since the object
    // was built, ten apart from the first turn.
    EXPECT_THAT(FindTurns(often, 16), ElementsAre(6, 16));
    // The x comes from Dir, while its two nines give way to the camera's earlier y and z, 3 and
    // -4, not to the 50 and 0 set above. The length is sqrt(144 + 9 + 16) = 13. This check needs
    // frame 16 to be a turning one, because FindTurns clears the rotation before each step.
    EXPECT_TRUE(Near(often.GetForward(), Vector3(12, 3, -4) / 13.0F));
}

TEST_F(EffectBehaviourTest, ATintedBillboardLosesItsRedAsItRises)
{
    SceneObject& object = Build(
        R"({"Components": [{"Type": "BillboardYZColor"}, {"Type": "SpriteRenderer", "Color": [0.9, 0.5, 0.25, 0.75]}]})");
    // Turns come 20 frames apart and frame 41 is one of them, so each Step(20) below takes in one
    // turn and ends on it.
    EXPECT_THAT(FindTurns(object.GetTransform(), 41), ElementsAre(1, 21, 41));
    // The order of the heights matters. At 4 the red stays as it was: 0.9 from the template at
    // first, then the 0.25 left over from height 30. At 5 it is set to 1, and at 80 it has reached
    // 0. The first entry spells out std::pair because the element type is deduced from it.
    for (const auto& [height, red] : {std::pair(4, 0.9F), {30, 0.25F}, {4, 0.25F}, {5, 1.0F}, {80, 0.0F}}) {
        object.GetTransform().SetPosition({0, height, 0});
        Step(20);
        EXPECT_EQ(object.GetComponent<Engine::SpriteRenderer>()->GetColor(), (Color{red, 0.5F, 0.25F, 0.75F}))
            << height;
    }
}

TEST_F(EffectBehaviourTest, ParticleSystemsShareASeedAndAPlayRateAndReportTheirEnd)
{
    SceneObject& object = Build(R"({
        "Components": [{"Type": "ParticleSystem", "Looping": false, "Burst": 3, "Rate": 0},
                       {"Type": "MyParticleSystemComponent"},
                       {"Type": "SetSeedParticles", "Particles": [".", "Sparks"], "ParticleSeed": 42}],
        "Children": [{"Name": "Sparks", "Components": [{"Type": "ParticleSystem"}]}]})");
    const auto systems = object.GetComponentsInChildren<Engine::ParticleSystem>();
    auto& control = *object.GetComponent<MyParticleSystemComponent>();
    auto& seeds = *object.GetComponent<SetSeedParticles>();
    int finishes = 0;
    control.OnSystemFinished.Add([&] { ++finishes; });
    control.SetPlayRate(2);
    EXPECT_EQ(control.GetPlayRate(), 2);
    // The rate can be read back at once, but it reaches the systems in a later frame, as the check
    // after the steps shows.
    EXPECT_EQ(systems[1]->GetSimulationSpeed(), 1);

    Step(4, 0.1F);
    EXPECT_EQ(finishes, 0);
    // The end falls between 0.4 and 0.7 seconds of game time, and by then it has been reported
    // exactly once.
    Step(3, 0.1F);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(systems[1]->GetSimulationSpeed(), 2);
    EXPECT_EQ(systems[1]->GetRandomSeed(), 42);

    // One of the two systems is gone from here on, so the next frame must pass the seed and the
    // rate to the remaining one without stumbling over the lost entry.
    Engine::DestroyImmediate(systems[0]);
    // A fixed generator makes the drawn seed the same in every run, so the comparison with 42
    // cannot fail by chance.
    Engine::Random::Shared() = Engine::Random(1);
    seeds.ForceNewSeed = true;
    control.SetPlayRate(0.5F);
    Step();
    // The request is used up by the frame that draws the new seed.
    EXPECT_FALSE(seeds.ForceNewSeed);
    EXPECT_NE(seeds.ParticleSeed, 42);
    EXPECT_EQ(systems[1]->GetRandomSeed(), seeds.ParticleSeed);
    EXPECT_EQ(systems[1]->GetSimulationSpeed(), 0.5F);
}

TEST_F(EffectBehaviourTest, ScrollingFollowsGameTimeAndLeavesTheSharedMaterialAlone)
{
    auto& renderer = *Build(R"({"Components": [{"Type": "MeshRenderer"}, {"Type": "UVscroll", "ScrollSpeedY": -2}]})")
                          .GetComponent<Engine::MeshRenderer>();
    const auto shared = std::make_shared<Engine::Material>();
    renderer.SetMaterial(shared);
    Engine::Time::SetTimeScale(0.5F);
    Step(4, 0.25F);
    // Four frames of 0.25 seconds at half time scale are 0.5 seconds of game time, so a speed of
    // -2 gives -1. The x of 0.25 comes from a default speed of 0.5, since the template sets only
    // y.
    EXPECT_EQ(renderer.GetMaterial()->GetTextureOffset("_MainTex"), Vector2(0.25F, -1));
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0));
}

TEST_F(EffectBehaviourTest, FilesNameTheRenderFeatureAndHoldCurves)
{
    // Both registrations come before the loads, because a pipeline file finds its features by name
    // and the curve file needs its format. "Bloom" is not registered here, so that whole file is
    // refused with a null result.
    Engine::RenderFeatures::Register<CustomRenderPassFeature>();
    ViDeva::Curve::RegisterFormat();
    AppDir.Write("Resources/Good.pipeline", R"({"Features": ["CustomRenderPassFeature"]})");
    AppDir.Write("Resources/Bad.pipeline", R"({"Features": ["Bloom"]})");
    AppDir.Write("Resources/Rise.curve", R"({"Keys": [{"Time": 0, "Value": 0}, {"Time": 2, "Value": 6}]})");

    std::vector<Engine::RenderPass*> queue;
    const auto pipeline = Engine::BuiltInResources::Load<Engine::PipelineSettings>("Good");
    pipeline->GetFeatures().at(0)->AddRenderPasses(View, queue);
    EXPECT_EQ(queue.at(0)->GetEvent(), Engine::RenderPassEvent::AfterOpaques);
    EXPECT_EQ(Engine::BuiltInResources::Load("Bad"), nullptr);
    EXPECT_TRUE(Console.Contains("There is no render feature \"Bloom\"."));
    // Half way between the keys (0, 0) and (2, 6).
    EXPECT_EQ(Engine::BuiltInResources::Load<ViDeva::Curve>("Rise")->Shape.Evaluate(1), 3);
}

TEST_F(EffectBehaviourTest, AKeyPressRunsTheCurveMoverOnce)
{
    Engine::Transform& moved = Build(R"({"Components": [{"Type": "AnimCurve", "TotalTime": 1, "TargetKey": 32,
        "StartPosition": [2, 0, 0], "EndPosition": [10, 0, 0], "AnimationCurve": {"Keys": [
            {"Time": 0, "Value": 0}, {"Time": 0.5, "Value": 1.5}, {"Time": 1, "Value": 0.5}]}}]})")
                                   .GetTransform();
    // Putting the object back to the origin first tells a frame in which the mover wrote the
    // position from one in which it did not: an idle mover leaves 0.
    const auto stepFromOrigin = [&] {
        moved.SetPosition(Vector3(0));
        Step(1, 0.25F);
        return moved.GetPosition().x;
    };
    EXPECT_EQ(stepFromOrigin(), 0);
    for (int round = 0; round < 2; ++round) {
        // Press and release both arrive before the same frame, and the press must still count. Key
        // 32 in the template is this space key.
        Engine::Input::PostKey(Engine::KeyCode::Space, true);
        Engine::Input::PostKey(Engine::KeyCode::Space, false);
        // The curve gives 0.75, 1.5, 1 and 0.5 at the four quarters of the second. From 2 to 10
        // that is 8, then 14 held at the end position 10, then 10, then 6. The final 0 shows that
        // the mover has stopped, and the second round that it can start again.
        for (const int x : {8, 10, 10, 6, 0})
            EXPECT_EQ(stepFromOrigin(), x);
    }
}

class EffectPlayerTest : public EffectBehaviourTest {
protected:
    EffectPlayerTest()
    {
        for (const char* name : {"a/Smoke", "b", "c"})
            DataDir.Write(fmt::format("Assets/Resources/Effects/{}.template", name), "");
        // Not a template, so it must be missing from the player's list.
        DataDir.Write("Assets/Resources/Effects/notes.txt", "");
        // "b" is in the project, but not in the app.
        AppDir.Write("Resources/Effects/a/Smoke.template",
                     R"({"Name": "Smoke", "Transform": {"Position": [3, 3, 3]}})");
        AppDir.Write("Resources/Effects/c.template", "{}");
    }

    EffectPlayer& Start(std::string_view folder)
    {
        // This text keeps single braces because it goes in as an argument, while those in the
        // format string are doubled for fmt::format.
        const char* button = R"("Transform": {"Type": "RectTransform"}, "Components": [{"Type": "CanvasButton"}])";
        Tool =
            Build(fmt::format(R"({{"Components": [{{"Type": "EffectPlayer", "FolderPath": "{0}", "IntervalSeconds": 0.5,
            "PreviousButton": "0", "ReplayButton": "1", "NextButton": "2", "AutoPlayButton": "3"}}],
            "Children": [{{"Name": "0", {1}}}, {{"Name": "1", {1}}}, {{"Name": "2", {1}}}, {{"Name": "3", {1}}}]}})",
                              (DataDir / folder).string(), button));
        Step();
        return *Tool->GetComponent<EffectPlayer>();
    }

    static SceneObject* FindSmoke() { return SceneObject::Find("Smoke"); }

    // The values serve as indices into the tool's buttons and match the children named "0" to "3",
    // so this order, the template's button fields and its children have to change together.
    enum Button { Previous, Replay, Next, AutoPlay };
    void Click(Button button) const
    {
        Tool->GetComponentsInChildren<Engine::CanvasButton>().at(button)->Clicked.Raise();
    }

    // A second Start points this at the new tool, and Click then presses that one's buttons.
    Engine::Handle<SceneObject> Tool;
};

TEST_F(EffectPlayerTest, ItsButtonsGoRoundTheTemplatesAndEachEffectRisesAndGoes)
{
    const EffectPlayer& player = Start("Assets/Resources/Effects");
    // Files directly in the folder come before those of its subfolder, so Smoke is last, at index
    // 2. Stepping back from index 0 therefore lands on it.
    EXPECT_THAT(player.GetTemplatePaths(),
                ElementsAre("Assets/Resources/Effects/b.template", "Assets/Resources/Effects/c.template",
                            "Assets/Resources/Effects/a/Smoke.template"));
    Click(Previous);
    EXPECT_EQ(player.GetCurrentEffectIndex(), 2);
    ASSERT_TRUE(StepUntil([&] { return Console.Contains("Effect: Smoke"); }));
    const Engine::Handle<SceneObject> smoke = FindSmoke();
    // The template's own position (3, 3, 3) is not used.
    EXPECT_EQ(smoke->GetTransform().GetPosition(), Vector3(0));
    Step(5, 0.25F);
    // After 1.25 seconds the effect has risen 2.5, which is 2 units a second. It is gone by 2.25
    // seconds, and the handle then reads as empty.
    EXPECT_EQ(smoke->GetTransform().GetPosition(), Vector3(0, 2.5F, 0));
    Step(4, 0.25F);
    EXPECT_FALSE(smoke);

    Click(Replay);
    // Next follows before any frame has passed, so the replayed Smoke and the step to "b" are
    // under way together. "b" has no file in the app and reports "none", and Smoke must still
    // appear.
    Click(Next);
    EXPECT_EQ(player.GetCurrentEffectIndex(), 0);
    ASSERT_TRUE(StepUntil([&] { return Console.Contains("Effect: none") && FindSmoke(); }));
    // Destroying the tool has to take the effect it started along with it.
    Engine::DestroyImmediate(Tool.Get());
    Step();
    EXPECT_EQ(FindSmoke(), nullptr);
}

TEST_F(EffectPlayerTest, AutoPlayGoesOnAtEveryIntervalUntilItIsSwitchedOff)
{
    const EffectPlayer& player = Start("Assets/Resources/Effects");
    Click(AutoPlay);
    // The click moves on at once, to 1. With an interval of 0.5 seconds and frames of 0.25, every
    // second step moves on again, and index 2 is followed by 0.
    for (const int index : {1, 1, 2, 2, 0}) {
        EXPECT_EQ(player.GetCurrentEffectIndex(), index);
        Step(1, 0.25F);
    }
    Click(AutoPlay);
    // A full second would be two more intervals if auto play were still on.
    Step(4, 0.25F);
    EXPECT_EQ(player.GetCurrentEffectIndex(), 0);

    const EffectPlayer& empty = Start("Assets/Missing");
    // With no templates there is nothing to go round, so no button may move the index off 0, not
    // even Previous.
    for (const Button button : {Previous, Replay, Next, AutoPlay})
        Click(button);
    EXPECT_EQ(empty.GetCurrentEffectIndex(), 0);
}

} // namespace
} // namespace Trunel
