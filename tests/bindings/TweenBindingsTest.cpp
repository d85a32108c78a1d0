/*
 * Runs Lua scripts against the tween bindings and checks the outcome from the script and from C++.
 * Each test adds the tween components it needs, hands scripts to Run, and moves the engine on with
 * Step where tweens have to play. The tests about registries also count pool records through
 * RecordsInUse, since a record that is not given back is invisible to the script. Script globals
 * such as chest and tweens carry state from one Run to the next within a test.
 */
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
    // The scene data names its component by type, so the type is registered before BuildObjects
    // reads it.
    Engine::ComponentTypes::Register<Tweens::TweenPreset>();
    const Value scene = Json::Parse(R"([{"Name": "Pop", "Components": [{"Type": "TweenPreset", "Duration": 2,
        "EaseCurve": {"Keys": [{"Time": 0, "Value": 0}, {"Time": 0.5, "Value": 2}, {"Time": 1, "Value": 1}]}}]}])");
    Engine::BuildObjects(scene.AsList(), Engine::Scenes::GetActive(), nullptr);
    Add<TweenComponent>();
    // GetTween is called once before InitComponent to hear the error. Halfway between the keys at
    // 0.5 and 1 the curve gives (2 + 1) / 2 = 1.5.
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
    // One second is half of the preset's duration, where the curve gives 2, so the scale goes
    // twice the way from 1 to 3: 1 + 2 * 2 = 5. The move and the number are also halfway and eased
    // to 0.75: 4 * 0.75 = 3 and 8 * 0.75 = 6. The collection that follows must spare the
    // callbacks, which no script variable holds.
    Step(1, 1);
    Run(R"(
        expect({chest:GetLocalScale()}, {5, 1, 1})
        expect({chest:GetPos()}, {0, 3, 0})
        expect(gold, 6)
        collectgarbage()
    )");
    // At two seconds the scale tween is over and its callback has destroyed the chest. The
    // sequence is at the far end of its first pass, so gold is 8.
    Step(1, 1);
    Run(R"(
        assert(not Engine.Object.IsAlive(chest) and not tweens:GetTween(popID))
        expect(gold, 8)
    )");
}

TEST_F(TweenBindings, ALongKeyIsQuotedInShort)
{
    Add<TweenComponent>().InitComponent();
    // The first AddCurve takes the million-letter key. The second finds it in use, and its error
    // must not repeat the whole key.
    Run(R"(
        local tweens, long = Trunel.GameEntry.GetComponent("TweenComponent"), string.rep("k", 1000000)
        local preset = Engine.SceneObject("Pop"):AddComponent(Engine.TweenPreset)
        tweens:AddCurve(long, preset)
        expectShortError("TweenComponent.AddCurve: There is already", tweens.AddCurve, tweens, long, preset)
    )");
}

int RecordsInUse()
{
    // The pool is looked up by record type. Before the first tween is registered there may be
    // none, which counts as 0 records.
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
    // The Kill handler is set after the registration, so it must not push out what the registries
    // need to notice the end of the tween.
    Run(R"(chest = Engine.SceneObject("Chest")
           function register()
               tween = Engine.Tween.MoveLocalBy(chest.Transform, {x = 1, y = 0, z = 0}, 1)
               ids, seen = {}, {}
               for i, name in ipairs(registries) do
                   local registry = Trunel.GameEntry.GetComponent(name)
                   -- The chest has one tween in each registry, so a registry that has it already takes it plainly.
                   ids[i] = seen[name] and registry:AddTween(tween) or registry:AddObjectTween(chest, tween)
                   seen[name] = true
               end
               tween:SetCallback(Engine.TweenEvent.Kill, function() heard = heard + 1 end)
               return Trunel.GameEntry.GetComponent(registries[1])
           end
           function expectGone()
               expect(heard, 1)
               for i, name in ipairs(registries) do
                   local registry = Trunel.GameEntry.GetComponent(name)
                   expect(registry:GetTween(ids[i]), nil)
                   expect(registry:GetTweenByObject(chest), nil)
               end
           end)");
    // Where the tween is registered, and how often: the first registry is the one that ends it.
    const std::string_view registrations[] = {
        R"({"TweenComponent"})",
        R"({"ZtTweenComponent"})",
        R"({"TweenComponent", "TweenComponent"})",
        R"({"ZtTweenComponent", "ZtTweenComponent"})",
        R"({"TweenComponent", "ZtTweenComponent"})",
        R"({"ZtTweenComponent", "TweenComponent", "ZtTweenComponent"})",
    };
    // How a registered tween ends, from the script's side.
    const std::string_view endings[] = {"", "tweens:RemoveObjectTween(chest)", "tweens:ClearAllTweens()",
                                        "tween:Kill()"};
    for (const std::string_view registration : registrations) {
        // The empty ending leaves the tween to run out by itself in the Step below, which is as
        // long as its duration of 1.
        for (const std::string_view ending : endings) {
            SCOPED_TRACE(std::string(registration) + " " + std::string(ending));
            Run("registries = " + std::string(registration));
            const int before = RecordsInUse();
            Run("heard = 0 tweens = register()");
            // A repeated registration in the same registry takes a record of its own too, so three
            // names give before + 3.
            EXPECT_EQ(RecordsInUse(), before + Eval<int>("#registries"));
            Run(ending);
            Step(1, 1);
            Run("expectGone()");
            EXPECT_EQ(RecordsInUse(), before);
        }
    }
}

TEST_F(TweenBindings, DoublyRegisteredKilledTweensLeaveTheirRegistriesNothingToClear)
{
    Add<TweenComponent>().InitComponent();
    Add<ViDeva::ZtTweenComponent>().InitComponent();
    const int before = RecordsInUse();
    // Even rounds register the tween twice in one registry, odd rounds once in each. No Step
    // follows, so the records must be back as soon as Kill has returned.
    Run(R"(
        local tweens = Trunel.GameEntry.GetComponent("TweenComponent")
        local others = Trunel.GameEntry.GetComponent("ZtTweenComponent")
        for i = 1, 1000 do
            local tween = Engine.Tween.AnimateFloat(0, 1, 1, function() end)
            local second = i % 2 == 0 and tweens or others
            tweens:AddTween(tween)
            second:AddTween(tween)
            tween:Kill()
        end
    )");
    EXPECT_EQ(RecordsInUse(), before);
}

} // namespace
} // namespace Trunel
