#include "bindings/ScriptTest.h"
#include "platform/base/Json.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "presentation/battle/ZtTweenComponent.h"
#include "presentation/tween/TweenComponent.h"

namespace Trunel {
namespace {

using TweenBindings = Testing::ScriptTest;

TEST_F(TweenBindings, ScriptsBuildRegisterAndHearTweens)
{
    Engine::ComponentTypes::Register<Tweens::TweenPreset>();
    const Value scene = Json::Parse(R"([{"Name": "Pop", "Components": [{"Type": "TweenPreset", "Duration": 2,
        "EaseCurve": {"Keys": [{"Time": 0, "Value": 0}, {"Time": 0.5, "Value": 2}, {"Time": 1, "Value": 1}]}}]}])");
    Engine::BuildObjects(scene.AsList(), Engine::Scenes::GetActive(), nullptr);
    Add<TweenComponent>();
    Run(R"(
        tweens = Trunel.GameEntry.GetComponent("TweenComponent")
        expectError("not been initialised", tweens.GetTween, tweens, 1)
        tweens:InitComponent()
        Trunel.TweenUtil.LoadCurveFromScene {"Pop"}
        expect(tweens:GetCurve("Pop"):Evaluate(0.75), 1.5)

        chest = Engine.SceneObject("Chest")
        popID = Trunel.TweenUtil.TweenDOScaleXToPosByInstance(chest:GetInstanceID(), 3, 0, "Pop")
        Trunel.TweenUtil.TweenCallByTweenId(popID, 5, function() Engine.Object.DestroyImmediate(chest) end)

        sequence = Engine.Sequence()
        sequence:Join(Engine.Tween.MoveLocalBy(chest.Transform, {x = 0, y = 4, z = 0}, 2))
        sequence:Insert(0.5, Engine.Tween.AnimateFloat(0, 8, 1, function(value) gold = value end))
        sequence:SetLoops(Engine.Tween.Forever, Engine.LoopType.BackAndForth)
        assert(tweens:GetTween(tweens:AddObjectTween(chest, sequence)) == sequence)
    )");
    Step(1, 1);
    Run(R"(
        expect({chest:GetLocalScale()}, {5, 1, 1})
        expect({chest:GetPos()}, {0, 3, 0})
        expect(gold, 6)
        collectgarbage()
    )");
    Step(1, 1);
    Run(R"(
        assert(not Engine.Object.IsAlive(chest) and not tweens:GetTween(popID))
        expect(gold, 8)
    )");
}

TEST_F(TweenBindings, ALongKeyIsQuotedInShort)
{
    Add<TweenComponent>().InitComponent();
    Run(R"(
        local tweens, long = Trunel.GameEntry.GetComponent("TweenComponent"), string.rep("k", 1000000)
        local preset = Engine.SceneObject("Pop"):AddComponent(Engine.TweenPreset)
        tweens:AddCurve(long, preset)
        expectShortError("TweenComponent.AddCurve: There is already", tweens.AddCurve, tweens, long, preset)
    )");
}

int RecordsInUse()
{
    for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
        if (*info.Type == typeid(TweenObject))
            return info.UsingReferenceCount;
    }
    return 0;
}

TEST_F(TweenBindings, AScriptsKillHandlerRunsAndTheRegisteredTweenStillLeaves)
{
    Add<TweenComponent>().InitComponent();
    Add<ViDeva::ZtTweenComponent>().InitComponent();
    Run(R"(chest = Engine.SceneObject("Chest")
           function register(registry)
               local tweens = Trunel.GameEntry.GetComponent(registry)
               local tween = Engine.Tween.MoveLocalBy(chest.Transform, {x = 1, y = 0, z = 0}, 1)
               tweens:AddObjectTween(chest, tween)
               tween:SetCallback(Engine.TweenEvent.Kill, function() heard[#heard + 1] = registry end)
               return tweens
           end)");
    // How a registered tween ends, from the script's side.
    const std::string_view endings[] = {"", "tweens:RemoveObjectTween(chest)", "tweens:ClearAllTweens()"};
    for (const char* registry : {"TweenComponent", "ZtTweenComponent"}) {
        for (const std::string_view ending : endings) {
            SCOPED_TRACE(std::string(registry) + " " + std::string(ending));
            SetGlobal("registry", registry);
            const int before = RecordsInUse();
            Run("heard = {} tweens = register(registry)");
            EXPECT_EQ(RecordsInUse(), before + 1);
            Run(ending);
            Step(1, 1);
            Run("expect(heard, {registry}) expect(tweens:GetTweenByObject(chest), nil)");
            EXPECT_EQ(RecordsInUse(), before);
        }
    }
}

} // namespace
} // namespace Trunel
