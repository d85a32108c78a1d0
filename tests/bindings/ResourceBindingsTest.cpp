/*
 * Checks what scripts get from the resource and scene components: which argument of an overload
 * becomes user data, the order of callbacks and events, reference counts, shared materials,
 * registered objects and scene loading. Requests are answered while the engine steps, so a test
 * queues them in one script, settles or steps, and compares the table heard in a second script.
 * Counts belong to asset paths: loads raise them, unloads lower them, and GC frees what has
 * reached zero. One fixture works on loose files, the other on archives published through a test
 * CDN.
 */
#include "bindings/ScriptTest.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture2D.h"
#include "support/resource/TestCdn.h"
#include "support/resource/TestResources.h"

namespace Trunel {
namespace {

class ResourceBindingsTest : public Testing::ScriptTest {
protected:
    // The scene file is an empty object, so Town has no objects and, above all, no camera. The
    // camera tests depend on that.
    ResourceBindingsTest()
    {
        Resources.Write("Assets/Resources/story.txt", "Once");
        Resources.Write("Assets/Resources/knight.template", R"({"Name": "Knight"})");
        Resources.Write("Assets/Resources/Town.scene", "{}");
        Run(R"(resources = Trunel.GameEntry.GetComponent("ResourceComponent")
               scenes = Trunel.GameEntry.GetComponent("SceneComponent")
               story, knight, town = "Assets/Resources/story.txt", "Assets/Resources/knight.template", "Assets/Resources/Town.scene"
               heard = {}
               function note(...) heard[#heard + 1] = {...} end)");
    }

    // Built after the script base, which it is given, and before the constructor body, which
    // writes files through it.
    Testing::TestResources Resources{*this};
};

TEST_F(ResourceBindingsTest, EveryFormOfLoadAssetHandsItsUserDataToTheEvents)
{
    // A lone number after the path is not user data for LoadAsset, but it is for LoadAssetFromLua:
    // compare the rows of 5 and 7. A type in the last of three places, as with Engine.SceneObject,
    // is plain user data and does not ask for that type, so the text still loads. The Lua event
    // comes after the general one and has equal arguments.
    Run(R"(resources.LoadAssetSuccess:Add(function(sender, e) expect(sender, resources) first = e note(e.Asset.Text, e.UserData) end)
           resources.LoadAssetFromLuaSuccess:Add(function(_, e) expect(e, first) note("lua") end)
           resources:LoadAsset(story)
           resources:LoadAsset(story, 5)
           resources:LoadAsset(story, {id = 1})
           resources:LoadAsset(story, 5, 6)
           resources:LoadAsset(story, 5, Engine.TextAsset, nil, "typed")
           resources:LoadAsset(story, 5, Engine.SceneObject)
           resources:LoadAssetFromLua(story, 5, nil)
           resources:LoadAssetFromLua(story, 7)
           resources:LoadAssetFromLua(story, 5, 8)
           expectError("LoadAssetFromLua: no overload takes", resources.LoadAssetFromLua, resources, story, "high", 8))");
    Resources.Settle();
    // The nine accepted calls leave a count of 9 on the one path, even though they share the
    // asset. The refused overload adds nothing. Loose files need no archive, so the second table
    // stays empty.
    Run(R"(expect(heard, {{"Once"}, {"Once"}, {"Once", {id = 1}}, {"Once", 6}, {"Once", "typed"},
                          {"Once", Engine.SceneObject}, {"Once"}, {"lua"}, {"Once", 7}, {"lua"}, {"Once", 8}, {"lua"}})
           expect(resources:GetAllAssetRefCnts(), {[story] = 9})
           expect(resources:GetAllAssetArchiveRefCnts(), {}))");
}

TEST_F(ResourceBindingsTest, ATemplateArrivesAsItsSceneObjectAndAFailureAsItsText)
{
    // With one loader the answers keep the order of the requests, which the rows below need. The
    // message is cut to 20 characters, just the length of "Asset Type Dismatch!", to leave out
    // whatever follows.
    Run(R"(local callbacks = Trunel.LoadAssetCallbacks(function(_, asset, _, data) note(asset.Name, asset.ActiveSelf, data) end,
                                                       function(_, message) note(message:sub(1, 20)) end)
           resources.LoadAssetFailure:Add(function(_, e) note(e.AssetName) end)
           resources.LoadAssetFromLuaFailure:Add(function(_, e) note(#e.ErrorMessage > 0, e.UserData) end)
           resources.RecycleAsset:Add(function(_, e) note("freed", e.AssetName) end)
           resources:SetAssetLoaderCount(1)
           resources:LoadAsset(knight, 0, Engine.SceneObject, callbacks, "mine")
           resources:LoadAsset(knight, 0, Engine.TextAsset, callbacks, nil)
           resources:LoadAssetFromLua("nothing", "lost"))");
    Resources.Settle();
    // One unload is enough for GC to free the knight, so the request that failed over its type has
    // left no count behind. A failure is told to the request's own callback first and to the event
    // second. The loader count that was set is the game's; the editor's stays at 16.
    Run(R"(resources:UnloadAsset(knight)
           resources:GC()
           expect(heard, {{"Knight", true, "mine"}, {"Asset Type Dismatch!"}, {knight}, {"nothing"}, {true, "lost"}, {"freed", knight}})
           expect({resources.GameAssetLoaderCount, resources.EditorAssetLoaderCount}, {1, 16})
           expectError("LoadAsset", resources.LoadAsset, resources, nil))");
}

TEST_F(ResourceBindingsTest, AnAssetThatAScriptDestroyedIsLoadedAgainAndItsCountsBalance)
{
    // What each path gave, in the order of its answers: two different paths may be answered in either order.
    Run(R"(got = {[story] = {}, [knight] = {}}
           keep = Trunel.LoadAssetCallbacks(function(path, asset) table.insert(got[path], asset) end, function(_, message) note(message) end)
           resources:LoadAsset(story, 0, Engine.TextAsset, keep, nil))");
    Resources.Settle();
    // The first knight callback destroys the object while a second request for the same path is
    // waiting. That request must still be handed a live object, not the destroyed one.
    Run(R"(first = got[story][1]
           Engine.Object.DestroyImmediate(first)
           resources:LoadAsset(story, 0, Engine.TextAsset, keep, nil)
           local destroying = Trunel.LoadAssetCallbacks(function(_, asset) Engine.Object.DestroyImmediate(asset) end)
           resources:LoadAsset(knight, 0, Engine.SceneObject, destroying, nil)
           resources:LoadAsset(knight, 0, Engine.SceneObject, keep, nil))");
    Resources.Settle();
    // Destroying an asset does not lower the count of its path: two loads each leave 2 and 2,
    // whatever became of the objects. The four unloads bring both to zero, and GC then empties the
    // table.
    Run(R"(expect(heard, {})
           expect({#got[story], #got[knight]}, {2, 1})
           assert(got[story][2] ~= first, "a live story")
           expect(got[story][2].Text, "Once")
           expect(got[knight][1].Name, "Knight")
           expect(resources:GetAllAssetRefCnts(), {[story] = 2, [knight] = 2})
           for _, path in ipairs({story, story, knight, knight}) do resources:UnloadAsset(path) end
           resources:GC()
           expect(resources:GetAllAssetRefCnts(), {}))");
    EXPECT_FALSE(Console.Contains("Reference Error"));
}

TEST_F(ResourceBindingsTest, SharedMaterialsComeFromAShaderOrAMaterial)
{
    SetGlobal("shader", Engine::Shader::Get(Engine::ShaderKind::Flash));
    SetGlobal("texture", std::make_shared<Engine::Texture2D>(Engine::Image()));
    // A shared material is found by its source together with a name or a texture: the same pair
    // gives the same material, another pair a different one. A material as the source is not
    // handed out itself; the script gets one made from it.
    Run(R"(local plain = resources:LoadSharedMaterial(shader, "a")
           expect(resources:LoadSharedMaterial(shader, "a"), plain)
           local textured = resources:LoadTextureSharedMaterial(shader, texture)
           assert(textured ~= plain and resources:LoadSharedMaterial(plain, "b") ~= plain)
           assert(resources:LoadTextureSharedMaterial(plain, texture))
           resources:UnloadSharedMaterial(shader, "a")
           resources:UnloadTextureSharedMaterial(plain, texture)
           expectError("LoadSharedMaterial", resources.LoadSharedMaterial, resources, nil, "a"))");
    EXPECT_FALSE(Console.Contains("Unload Shared Material Error"));
}

TEST_F(ResourceBindingsTest, OnlyARegisteredObjectIsFoundAndDestroyedByItsId)
{
    // The handles turn false once their objects are destroyed, which the last two checks use. The
    // second object is never registered, so neither a lookup nor a removal by its id may touch it.
    const Engine::Handle object = Engine::SceneObject::Create("registered");
    const Engine::Handle stranger = Engine::SceneObject::Create("stranger");
    SetGlobal("object", object);
    SetGlobal("strangerId", stranger.GetId());
    Run(R"(local id = resources:AddLuaSceneObject(object)
           expectError("registered already", resources.AddLuaSceneObject, resources, object)
           expect(resources:GetLuaSceneObjectByInstanceID(id), object)
           expect(resources:GetLuaSceneObjectByInstanceID(strangerId), nil)
           resources:RemoveLuaSceneObject(strangerId)
           resources:RemoveLuaSceneObject(id)
           expect(resources:GetLuaSceneObjectByInstanceID(id), nil))");
    // The registered object is checked after a step, by which time its removal must have destroyed
    // it.
    Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(stranger);
}

TEST_F(ResourceBindingsTest, ScenesAnswerThroughHoldersAndEvents)
{
    // Loading has not finished when the unloads are asked for, so they are refused, and their rows
    // come before those of the loads. The three loads of one path are answered one by one, and a
    // request's own callback runs before the event.
    Run(R"(scenes.LoadSceneSuccess:Add(function(_, e) note("loaded", e.UsetData) end)
           scenes.UnloadSceneSuccess:Add(function(_, e) note("unloaded", e.UserData) end)
           scenes.UnloadSceneFailure:Add(function(_, e) note("refused", e.UserData) end)
           scenes:LoadScene(town)
           scenes:LoadScene(town, 1, "data")
           scenes:LoadScene(town, 1, Trunel.LoadSceneCallbacks(function(path) note(Trunel.SceneComponent.GetSceneName(path)) end), 3)
           scenes:UnloadScene(town, "early")
           scenes:UnloadScene(nil, Trunel.UnloadSceneCallbacks(nil, function(_, message) note(message) end), nil))");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("scenes:IsSceneLoaded(town)"); }));
    Run("expect(scenes.ActiveSceneAssetName, town) expect(scenes.MainCamera, nil) scenes:UnloadScene(town)");
    ASSERT_TRUE(StepUntil([&] { return !Eval<bool>("scenes:IsSceneUnloading(town)"); }));
    // A single UnloadScene removes the scene although three requests had loaded it, and it is
    // reported once.
    Run(R"(expect(heard, {{"refused", "early"}, {"Unload Scene Error: Scene Path is null!"},
                          {"loaded"}, {"loaded", "data"}, {"Town"}, {"loaded", 3}, {"unloaded"}}))");
}

TEST_F(ResourceBindingsTest, TheMainCameraIsTheActiveScenesOwnWhileTheStartScenesStillRuns)
{
    // Stands for the start scene: a tagged camera that belongs to no loaded scene and runs through
    // the whole test.
    Engine::SceneObject& start = Engine::SceneObject::Create("Main Camera");
    start.SetTag("MainCamera");
    start.AddComponent<Engine::Camera>();
    Resources.Write(
        "Assets/Resources/Battle.scene",
        R"({"Objects": [{"Name": "Battle Camera", "Tag": "MainCamera", "Components": [{"Type": "Camera"}]}]})");
    // enter() clears entered before it asks for the scene. Otherwise the second wait would end at
    // once on the path of the first scene.
    Run(R"(function enter(path)
               entered = nil
               scenes:LoadScene(path, 0, Trunel.LoadSceneCallbacks(function() entered = path end), nil)
           end
           enter("Assets/Resources/Battle.scene"))");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("entered ~= nil"); }));
    // Two cameras now carry the MainCamera tag. The one from the active scene has to win, for the
    // scene component and for Camera.Main alike.
    Run(R"(expect(scenes.MainCamera.SceneObject.Name, "Battle Camera")
           expect(Engine.Camera.Main, scenes.MainCamera)
           enter(town))");
    // A scene without a camera of its own keeps the one that still runs.
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("entered ~= nil"); }));
    Run(R"(expect(scenes.ActiveSceneAssetName, town)
           expect(scenes.MainCamera.SceneObject.Name, "Main Camera"))");
}

/// The archive mode, with a scene in an archive of its own.
class ArchiveBindingsTest : public Testing::ScriptTest {
protected:
    // The archive is added before the CDN publishes, and Connect comes last, since it has to find
    // the published content. It returns no value on success and an error otherwise.
    ArchiveBindingsTest()
    {
        Cdn.AddArchive("scenes", {{"Assets/Scenes/Town.scene", R"({"Objects": [{"Name": "Mayor"}]})"}});
        Cdn.Publish(*this);
        EXPECT_EQ(Resources.Connect(), std::nullopt);
        Run(R"(resources = Trunel.GameEntry.GetComponent("ResourceComponent")
               scenes = Trunel.GameEntry.GetComponent("SceneComponent")
               town = "Assets/Scenes/Town.scene"
               heard = {}
               function note(...) heard[#heard + 1] = {...} end)");
    }

    // Declared before Resources, so it is built first and outlives the resources that load from
    // it.
    Testing::TestCdn Cdn;
    Testing::TestResources Resources{*this};
};

TEST_F(ArchiveBindingsTest, ASceneWhoseArchiveAScriptDestroyedLoadsAgain)
{
    // Loading a scene path as an asset hands the script an object that stands for its archive. The
    // test destroys this object to see whether later loads notice.
    Run(R"(got = {}
           keep = Trunel.LoadAssetCallbacks(function(_, asset) got[#got + 1] = asset end, function(_, message) note(message) end)
           resources:LoadAsset(town, 0, nil, keep, nil))");
    Resources.Settle();
    // Both requests are made after the archive object died, one through the scene component and
    // one as an asset. Each has to lead to a fresh archive and not to the dead one.
    Run(R"(Engine.Object.DestroyImmediate(got[1])
           scenes.LoadSceneSuccess:Add(function(_, e) note("loaded", e.UsetData) end)
           scenes.LoadSceneFailure:Add(function(_, e) note("not loaded", e.ErrorMessage) end)
           scenes:LoadScene(town, 0, "again")
           resources:LoadAsset(town, 0, nil, keep, nil))");
    ASSERT_TRUE(StepUntil([&] { return Eval<bool>("#heard > 0"); }));
    // The wait was for the scene's answer, so the asset request must have been answered by then
    // too. The count of 3 is made up of two asset loads and one scene load. That is why two
    // UnloadAsset calls and one UnloadScene are needed to balance it.
    Run(R"(expect(heard, {{"loaded", "again"}})
           assert(got[2] and got[2] ~= got[1], "a live archive")
           assert(Engine.SceneObject.Find("Mayor"), "the scene's object")
           expect(resources:GetAllAssetRefCnts(), {[town] = 3})
           resources:UnloadAsset(town)
           resources:UnloadAsset(town)
           scenes:UnloadScene(town))");
    ASSERT_TRUE(StepUntil([&] { return !Eval<bool>("scenes:IsSceneUnloading(town)"); }));
    // GC runs after the unloading has ended, because the scene still holds its count until then.
    // Asset and archive counts must both come down to nothing.
    Run(R"(resources:GC()
           expect(resources:GetAllAssetRefCnts(), {})
           expect(resources:GetAllAssetArchiveRefCnts(), {}))");
    EXPECT_FALSE(Console.Contains("Reference Error"));
    EXPECT_FALSE(Console.Contains("is null!"));
}

} // namespace
} // namespace Trunel
