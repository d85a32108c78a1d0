/*
 * Scripts handle scene objects and assets through the engine's Lua bindings, and the tests check
 * what they see against the lifetimes on the C++ side. One test steps a frame between two scripts,
 * since Destroy takes effect after the script that calls it. Another watches an asset through a
 * weak pointer while Lua holds the last strong one. The sample source at the top is separate from
 * the tests and hands over instances for the classes it names.
 */
#include "bindings/probe/Samples.h"
#include "platform/base/Json.h"
#include "platform/engine/asset/Template.h"
#include "platform/engine/asset/TextAsset.h"

namespace Trunel {
namespace {

const Testing::SampleSource AssetSamples({"Engine.Object", "Engine.TextAsset"}, [](auto&, Testing::Script& script) {
    // Both globals must be set before the script runs, as it passes them on to `sample` by name.
    script.SetGlobal("text", std::make_shared<Engine::TextAsset>(Bytes::Copy("text")));
    script.SetGlobal("template", std::make_shared<Engine::Template>(Json::Parse(R"({"Children": [{}]})")));
    script.Run("sample(text, template)");
});

using EngineBindings = Testing::ScriptTest;

TEST_F(EngineBindings, ScriptsBuildAndDestroyAHierarchy)
{
    // SetParent keeps the world position, so the child at the origin gets the parent's position
    // negated. A quarter turn about y is the quaternion (0, sin 45°, 0, cos 45°), and a half turn
    // points Forward at -z. The search in children starts with the object itself.
    Run(R"(
        parent = Engine.SceneObject("Parent")
        child = Engine.SceneObject("Child")
        parent.Transform.Position = {x = 1, y = 2, z = 3}
        child.Transform:SetParent(parent.Transform)
        expect(child.Transform.LocalPosition, {x = -1, y = -2, z = -3})
        child.Transform.EulerAngles = {x = 0, y = 90, z = 0}
        expect(child.Transform.Rotation, {x = 0, y = 0.70711, z = 0, w = 0.70711})
        child.Transform.Rotation = {x = 0, y = 1, z = 0, w = 0}
        expect(child.Transform.Forward, {x = 0, y = 0, z = -1})

        expect(parent:GetComponentsInChildren(Engine.Transform), {parent.Transform, child.Transform})
        expect(Engine.SceneObject.Find("Parent/Child"), child)
        Engine.Object.Destroy(parent)
        assert(Engine.Object.IsAlive(child))
    )");
    // The child outlives the call to Destroy and goes with its parent in this frame, which is also
    // the first one FrameCount counts.
    Step();
    Run(R"(
        assert(not Engine.Object.IsAlive(child))
        expectError("Object.Name: bad self (the Engine.SceneObject is destroyed", function() return child.Name end)
        expect(Engine.Time.FrameCount, 1)
    )");
}

TEST_F(EngineBindings, AChainWithoutEndIsRefusedWithAnErrorAndPathsOfAnyLength)
{
    // The top and the loop's 255 objects fill the 256 levels, so one more below `last` is refused
    // however it gets there. A refused call must leave nothing behind; LiveCount is taken just
    // before the two EngineUtil calls and compared after them. In the long path "./" stays on the
    // object 100000 times before ".." goes up to the parent.
    Run(R"(
        local top = Engine.SceneObject("0")
        local last = top
        for depth = 2, 256 do
            local object = Engine.SceneObject(tostring(depth))
            object.Transform:SetParent(last.Transform)
            last = object
        end
        local loose = Engine.SceneObject("Loose")
        expectError("Transform.SetParent: Scene objects nest at most 256 levels deep.", function()
            loose.Transform:SetParent(last.Transform)
        end)
        expect(loose.Transform.Parent, nil)
        expectError("Object.Instantiate: Scene objects nest at most 256 levels deep.", function()
            Engine.Object.Instantiate(loose, last.Transform)
        end)
        local alive = Engine.Object.LiveCount
        expectError("EngineUtil.InstantiateDefault: Scene objects nest", function()
            Trunel.EngineUtil.InstantiateDefault(loose, last.Transform)
        end)
        expectError("EngineUtil.CreateSceneObject: Scene objects nest", function()
            Trunel.EngineUtil.CreateSceneObject("Deeper", last.Transform)
        end)
        expect(Engine.Object.LiveCount, alive)
        expect(last.Transform:Find(("./"):rep(100000) .. ".."), last.Transform.Parent)
        Engine.Object.Destroy(top)
    )");
}

TEST_F(EngineBindings, ATemplateIsItsSceneObjectAndStaysLoadedWhileAScriptHoldsIt)
{
    auto asset = std::make_shared<Engine::Template>(Json::Parse(R"({"Name": "Lamp", "Layer": 3})"));
    const std::weak_ptr<Engine::Asset> watched = asset;
    // Moving the pointer leaves C++ with the weak one, so from here on the script alone keeps the
    // asset loaded.
    SetGlobal("lamp", std::shared_ptr<Engine::Asset>(std::move(asset)));
    Run(R"(
        collectgarbage()
        local clone = Engine.Object.Instantiate(lamp)
        expect({clone.Layer, clone.ActiveInHierarchy, lamp.ActiveInHierarchy}, {3, true, false})
    )");
    EXPECT_FALSE(watched.expired());
    // The clone is still in the scene at this point, so the check below also shows that a clone
    // does not keep its template loaded.
    Run("lamp = nil collectgarbage()");
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace Trunel
