/*
 * Drives a small skeleton through the script functions and checks the outcome in C++, by the
 * pixels drawn, the pose and the materials. The fixture sets up a camera and a skeleton in the
 * skin `red`, and gives scripts the instance id by which the functions find it. Animation tests
 * advance time with Step and read the x of the single bone: `walk` moves it from 0 to 40 in one
 * second, so x tells how far the animation is.
 */
#include "bindings/ScriptTest.h"
#include "platform/base/Json.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "presentation/battle/ZtTweenComponent.h"
#include "presentation/skeleton/SkeletonUtil.h"
#include "support/Pixels.h"

namespace Trunel {
namespace {

// Both slots show an attachment named `a`, but `hat` has one for `head` alone, so mixed over `red`
// it changes one of the two squares. Its Corner picks another quarter of the page, which gives
// that square its own colour.
constexpr std::string_view SkeletonDocument = R"({
    "Bounds": [-50, 0, 100, 200], "Materials": ["Assets/Resources/Page.material"], "Bones": [{ "Name": "root" }],
    "Slots": [{ "Name": "body", "Bone": "root", "Attachment": "a" }, { "Name": "head", "Bone": "root", "Attachment": "a" }],
    "Skins": [
        { "Name": "red", "Attachments": [{ "Slot": "body", "Name": "a", "Size": [20, 20] },
                                         { "Slot": "head", "Name": "a", "Size": [20, 20], "Offset": [0, 20] }] },
        { "Name": "hat", "Attachments": [{ "Slot": "head", "Name": "a", "Corner": [20, 0], "Size": [20, 20], "Offset": [0, 20] }] }],
    "Animations": [{ "Name": "walk", "Keys": [{ "Time": 0, "Bone": "root" }, { "Time": 0.5, "Event": "step" },
                                              { "Time": 1, "Bone": "root", "Position": [40, 0] }] }] })";

// ScriptTest would start the engine with its defaults. The pixel counts need a screen of known
// size, so the same bases are listed here, in the same order.
class SkeletonBindingsTest : public testing::Test, public Testing::TestEngine, public Testing::Script {
protected:
    using Script::Run;

    SkeletonBindingsTest() : TestEngine({.ScreenSize{200, 200}})
    {
        auto& camera = Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the height is 1 unit, so the 200 pixels show 2 units. Each 20 by 20 attachment then
        // covers 400 pixels.
        camera.SetOrthographicSize(1);
        camera.GetTransform().SetPosition({0, 0, -10});
        const auto page = std::make_shared<Engine::Material>(Engine::Shader::Get(Engine::ShaderKind::Flash));
        page->SetMainTexture(Testing::SharpTexture(Testing::QuartersImage(40)));
        Figure.SetData(
            Skeletons::SkeletonData::Read(Json::Parse(SkeletonDocument), [&](const std::string&) { return page; }));
        SetGlobal("id", Figure.GetSceneObject().GetInstanceID());
        Run("util = Trunel.SkeletonUtil util.SetSkinByInstanceID(id, 'red')");
    }

    static int Count(Engine::Pixel colour) { return Testing::CountPixels(Engine::Graphics::CaptureScreen(), colour); }

    Skeletons::SkeletonAnimation& Figure = Add<Skeletons::SkeletonAnimation>();
};

TEST_F(SkeletonBindingsTest, ARepackedSkinDrawsTheSamePixelsAndHarmsNoOtherSkin)
{
    auto& mixer = *Figure.GetSceneObject().GetComponent<SkeletonUtil::Mixer>();
    // Repacks `red` before the mix, to show that mixing still finds the attachments of the source
    // skins. The name `unknown` in the mix matches none and is passed over.
    mixer.OptimizeSkin();
    Run("util.SetMixSkinByInstanceID(id, 'red', { 'unknown', 'hat' })");
    EXPECT_EQ(Count(Testing::Red), 400);
    EXPECT_EQ(Count(Testing::Green), 400);
    const Engine::Image mixed = Engine::Graphics::CaptureScreen();
    mixer.OptimizeSkin();
    const auto firstAtlas = Figure.GetSkin()->Find(0, "a")->Page->GetMainTexture();
    // Each repack must destroy the atlas of the one before; the pointer taken above keeps the
    // object for the check.
    mixer.OptimizeSkin();
    EXPECT_TRUE(firstAtlas->IsDestroyed());
    EXPECT_EQ(Figure.GetSkin()->Name, "RepackedSkin");
    EXPECT_TRUE(Engine::Graphics::CaptureScreen() == mixed);

    const auto lastAtlas = Figure.GetSkin()->Find(0, "a")->Page->GetMainTexture();
    Engine::DestroyImmediate(&Figure.GetSceneObject());
    EXPECT_TRUE(lastAtlas->IsDestroyed());
}

TEST_F(SkeletonBindingsTest, WithAutomaticRepackingASkinIsShownRepackedAndLooksTheSame)
{
    const Engine::Image plain = Engine::Graphics::CaptureScreen();
    Run(R"(
        local _, object = Trunel.EngineUtil.GetLuaSceneObjectByInstanceID(id)
        mixer = object:GetComponent(Trunel.SkeletonMixSkinComponent)
        assert(not mixer.IsAutoOptimizeSkin)
        mixer:SetAutoOptimizeSkin(true)
        assert(mixer.IsAutoOptimizeSkin)
        mixer:SetSkin("red"))");
    EXPECT_EQ(Figure.GetSkin()->Name, "RepackedSkin");
    EXPECT_TRUE(Engine::Graphics::CaptureScreen() == plain);

    // Without repacking, the skin shown is the plain mix, even with nothing to mix in.
    Run("mixer:SetAutoOptimizeSkin(false) mixer:SetMixSkins('red', nil)");
    EXPECT_EQ(Figure.GetSkin()->Name, "MixSkin");
    EXPECT_TRUE(Engine::Graphics::CaptureScreen() == plain);
}

TEST_F(SkeletonBindingsTest, TrackEventsComeInOrderWhileTheBonesMove)
{
    Run(R"(
        heard = {}
        for flag = 1, 5 do
            util.SetSkeletonAnimationEventByInstanceID(id, flag, function(name) heard[#heard + 1] = flag .. name end)
        end
        util.SetSkeletonAnimationEventEventByInstanceID(id, function(name, key) heard[#heard + 1] = name .. key end)
        expectError("no animation", util.SetAnimationNameByInstanceID, id, "fly", 1)
        util.SetAnimationNameByInstanceID(id, "walk", 1))");
    Step(5, 0.25F);
    // Five steps make 1.25 s, so the one-second `walk` is 0.25 s into its second pass: 40 * 0.25 =
    // 10.
    EXPECT_FLOAT_EQ(Figure.GetPose().Bones[0].Position.x, 10);
    Run("util.StopAnimationNameByInstanceID(id, 0.5)");
    Step(1, 0.25F);
    // The walk has gone on to 0.5 s, where x is 20, and the fade of 0.5 s is half over, which
    // leaves 10.
    EXPECT_FLOAT_EQ(Figure.GetPose().Bones[0].Position.x, 10);
    Step(1, 0.25F);
    // `step` is heard once, from the first pass, as the second reaches it during the fade.
    // `<empty>` is the name of what the track fades to.
    Run("expect(heard, { '1walk', 'walkstep', '5walk', '2walk', '1<empty>', '3walk', '4walk', '3<empty>', '4<empty>' "
        "})");
}

TEST_F(SkeletonBindingsTest, HandlersCountPerSubscriptionAndNeedAMixer)
{
    auto& bare = Add<Skeletons::SkeletonAnimation>();
    SetGlobal("bare", bare.GetSceneObject().GetInstanceID());
    // `error` raises when it is called, so these lines show that flag 6 and a skeleton without a
    // mixer are passed over: neither subscription may ever fire.
    Run(R"(
        starts = 0
        function started() starts = starts + 1 end
        util.SetSkeletonAnimationEventByInstanceID(id, 1, started)
        util.SetSkeletonAnimationEventByInstanceID(id, 1, started)
        util.SetSkeletonAnimationEventByInstanceID(id, 6, error)
        util.SetSkeletonAnimationEventByInstanceID(bare, 1, error)
        util.SetAnimationNameByInstanceID(id, "walk", 2))");
    Step(1, 0.25F);
    EXPECT_EQ(Eval<int>("starts"), 2);
    EXPECT_EQ(bare.GetSceneObject().GetComponent<SkeletonUtil::Mixer>(), nullptr);

    // Removing takes off one of the two subscriptions, so the next start adds a single call: 2 + 1
    // = 3.
    Run(R"(
        util.RemoveSkeletonAnimationEventByInstanceID(id, 1, started)
        util.SetAnimationNameByInstanceID(id, "walk", 2))");
    Step(1, 0.25F);
    EXPECT_EQ(Eval<int>("starts"), 3);
    Run("util.SetSkinByInstanceID(bare, 'none')");
    EXPECT_NE(bare.GetSceneObject().GetComponent<SkeletonUtil::Mixer>(), nullptr);
}

TEST_F(SkeletonBindingsTest, SubstituteMaterialsAndSortingAreSetForThisSkeletonAlone)
{
    Run(R"(
        util.ChangeCustomMaterialOverrideByInstanceID(id, -1)
        util.SetCustomMaterialFloatByInstanceID(id, "_Whiteness", 0.25)
        util.SetCustomMaterialBoolByInstanceID(id, "_Glow", 1)
        util.SetCustomMaterialBoolByInstanceID(id, "_Glow", 2)
        util.SetCustomMaterialColorByInstanceID(id, "_Color", 1, 0, 0, 0.5)
        util.SetSkeletonSortLayerByInstanceID(id, "Foreground")
        util.SetSkeletonSortingOrderByInstanceID(id, 7))");
    // Both slots draw with the one page material, so there is one substitute. Its `_Glow` is still
    // 1 although 2 was set last.
    ASSERT_EQ(Figure.GetSubstitutes().size(), 1U);
    const auto [source, copy] = *Figure.GetSubstitutes().begin(); // a copy: the entry goes below
    EXPECT_NE(source, copy);
    EXPECT_EQ(copy->GetFloat("_Whiteness"), 0.25F);
    EXPECT_EQ(copy->GetFloat("_Glow"), 1);
    EXPECT_EQ(copy->GetColor("_Color"), (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(source->GetFloat("_Whiteness"), 0);
    EXPECT_EQ(Figure.GetSortingLayerName(), "Foreground");
    EXPECT_EQ(Figure.GetSortingOrder(), 7);

    Run("util.DeleteCustomMaterialOverrideByInstance(id)");
    EXPECT_TRUE(Figure.GetSubstitutes().empty());
    EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(SkeletonBindingsTest, SizeRatesAndReverse)
{
    // The first size is that of the document's bounds and ignores the scale of 2. The second is a
    // hundredth of them, scaled: 100 / 100 * 2 = 2 and 200 / 100 * 2 = 4.
    Run(R"(
        local _, object = Trunel.EngineUtil.GetLuaSceneObjectByInstanceID(id)
        object:SetLocalScale(2, 2, 1)
        expect({ util.GetSkeletonWorldSizeAndPivot(object) }, { 100, 200, 0.5, 1 })
        expect({ util.GetSkeletonLocalSizeAndPivot(object) }, { 2, 4, 0.5, 1 })
        util.SetAnimationNameByInstanceID(id, "walk", 1)
        util.SetSkeletonAnimationRateByInstanceID(id, 2)
        util.SetTraceAnimationRateByInstanceID(id, 0, 1.5))");
    Step(1, 0.25F);
    // The two rates multiply: 0.25 s * 2 * 1.5 = 0.75 s, and 40 * 0.75 = 30.
    EXPECT_FLOAT_EQ(Figure.GetPose().Bones[0].Position.x, 30);
    Run("util.SetSkeletonReverseByInstanceID(id, 1)");
    // Reversed, 0.75 s becomes 1 - 0.75 = 0.25 s, and the pose follows without another step.
    EXPECT_FLOAT_EQ(Figure.GetPose().Bones[0].Position.x, 10);
}

TEST_F(SkeletonBindingsTest, TheTimeScaleReadsBackHoweverItWasSet)
{
    Run(R"(
        local _, object = Trunel.EngineUtil.GetLuaSceneObjectByInstanceID(id)
        skeleton = object:GetComponent(Engine.SkeletonAnimation)
        expect(skeleton.TimeScale, 1)
        util.SetSkeletonAnimationRateByInstanceID(id, 2)
        expect(skeleton.TimeScale, 2)
        skeleton.TimeScale = 0.5
        expect(skeleton.TimeScale, 0.5)
        util.SetAnimationNameByInstanceID(id, "walk", 1))");
    Step(1, 0.5F);
    // The 0.5 set last has replaced the rate of 2: 0.5 s * 0.5 = 0.25 s, so x is 10.
    EXPECT_FLOAT_EQ(Figure.GetPose().Bones[0].Position.x, 10);
}

TEST_F(SkeletonBindingsTest, AHitFlashTurnsTheSubstituteMaterialsWhite)
{
    Add<ViDeva::ZtTweenComponent>().InitComponent();
    Run(R"(
        tweens = Trunel.GameEntry.GetComponent("ZtTweenComponent")
        local preset = Engine.SceneObject("Hit"):AddComponent(Engine.TweenPreset)
        preset.Duration = 0.5
        tweens:AddCurve("hit", preset)
        util.ChangeCustomMaterialOverrideByInstanceID(id, -1)
        tweens:RegisterSkeletonOnHitMaterialTween(id, "hit"))");
    Step(3, 0.25F);
    // At 0.75 s the tween of 0.5 s is over, and both squares, 2 * 400 pixels, are still white.
    EXPECT_EQ(Count(Testing::White), 800);
    // Taking the tween off before it has run gives the squares their red back.
    Run("tweens:RegisterSkeletonOnHitMaterialTween(id, 'hit') tweens:UnRegisterSkeletonOnHitMaterialTween(id)");
    Step(3, 0.25F);
    EXPECT_EQ(Count(Testing::Red), 800);

    const auto replaced = Figure.GetSubstitutes().begin()->second;
    Run("util.ChangeCustomMaterialOverrideByInstanceID(id, -1)");
    EXPECT_TRUE(replaced->IsDestroyed());
}

} // namespace
} // namespace Trunel
