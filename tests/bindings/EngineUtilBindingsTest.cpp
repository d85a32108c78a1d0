/*
 * Scripts call the helpers of Trunel.EngineUtil and compare the results with the properties of the
 * objects themselves. Many helpers exist both for an object and for its instance id, and the tests
 * mix the two forms on the same object to show that they agree. The id forms answer with numbers
 * such as 0 and 1 and give neutral values for an object that is gone, whereas a method called on a
 * destroyed object raises an error.
 */
#include "bindings/ScriptTest.h"
#include "bindings/probe/Samples.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/physics/Physics.h"

namespace Trunel {
namespace {

std::shared_ptr<Engine::AudioClip> MakeClipOfOneAndAHalfSeconds()
{
    // Three samples at 2 a second last 1.5 seconds, the length PlayAudioByInstanceID is expected
    // to return.
    return std::make_shared<Engine::AudioClip>(Engine::AudioSamples{.Values = {0, 0, 0}, .Rate = 2});
}

const Testing::SampleSource ClipAndHitSamples({"Engine.AudioClip", "Engine.AudioSource", "Engine.RayHit"},
                                              [](auto&, Testing::Script& script) {
                                                  script.SetGlobal("clip", MakeClipOfOneAndAHalfSeconds());
                                                  script.SetGlobal("hit", Engine::RayHit());
                                                  script.Run("sample(clip, hit)");
                                              });

struct EngineUtilBindings : Testing::ScriptTest {
    // `Util` is a global because a test may run several scripts, and a local would end with the
    // first.
    EngineUtilBindings() { Run("Util = Trunel.EngineUtil"); }
};

TEST_F(EngineUtilBindings, EveryAccessorHasThreeFormsThatAgree)
{
    // The parent is moved and turned so that local and world values differ and cannot be mixed up
    // unnoticed. 0.2, 0.4, 0.4 and 0.8 have squares that add up to 1, so in any order they are a
    // unit quaternion and read back unchanged. The Euler properties have no "Rotation" in their
    // names, so their w is nil. Every setter writes a different order of the numbers, which shows
    // that the getters after it read the new value.
    Run(R"(
        local parent = Util.CreateSceneObject("Parent")
        parent:SetPos(1, 1, 1)
        parent:SetRotationWithEuler(0, 0, 40)
        local object = Util.CreateSceneObject("Child", parent.Transform)
        local id, transform = object:GetInstanceID(), object.Transform
        for name, property in pairs {Pos = "Position", LocalPos = "LocalPosition", LocalScale = "LocalScale",
                                     Rotation = "Rotation", LocalRotation = "LocalRotation",
                                     RotationWithEuler = "EulerAngles", LocalRotationWithEuler = "LocalEulerAngles"} do
            local w = property:find("Rotation") and 0.8 or nil
            Util["Set" .. name .. "ByInstanceID"](id, 0.2, 0.4, 0.4, w)
            expect(transform[property], {x = 0.2, y = 0.4, z = 0.4, w = w})
            object["Set" .. name](object, 0.4, 0.2, 0.4, w)
            expect({transform["Get" .. name](transform)}, {0.4, 0.2, 0.4, w})
            transform["Set" .. name](transform, 0.4, 0.4, 0.2, w)
            expect({object["Get" .. name](object)}, {0.4, 0.4, 0.2, w})
            expect({Util["Get" .. name .. "ByInstanceID"](id)}, {0.4, 0.4, 0.2, w})
        end

        local isAdded, box = object:GetOrAddComponent(Engine.BoxCollider)
        expect({parent:TryGetComponentsInChildren(Engine.Collider)}, {isAdded, {box}})
        expect({parent.Transform:TryFind("Child")}, {true, transform})
        expect({Util.TryGetComponentByInstanceIDReturnInstance(id, Engine.Collider)}, {1, box:GetInstanceID()})
        expect({object:GetOrAddComponent(nil)}, {false})
        Engine.Object.DestroyImmediate(object)
        expectError("SetPos", function() object:SetPos(0, 0, 0) end)
    )");
}

TEST_F(EngineUtilBindings, ClonesAndChildrenKeepTheirLocalScale)
{
    // In GetLuaTransformScaleByInstanceID 0 asks for the local scale and 1 for the world scale.
    // The default clone sits on its parent's origin with its local scale of 2; taken off the
    // parent it keeps the world scale, 2 * 0.5 = 1. Positions given to Instantiate are local, so x
    // = 2 ends up at 5 + 2 * 0.5 = 6. A parent id of 0 leaves the object where it is. An active
    // value of 2 switches the object off.
    Run(R"(
        local parent, original = Util.CreateSceneObject("Parent"), Util.CreateSceneObject("Original")
        parent:SetPos(5, 0, 0)
        parent:SetLocalScale(0.5, 0.5, 0.5)
        original:SetPos(9, 9, 9)
        original:SetLocalScale(2, 2, 2)

        id = Util.InstantiateDefaultReturnInstanceID(original, parent.Transform)
        expect({Util.GetPosByInstanceID(id)}, {5, 0, 0})
        expect({Util.GetLuaTransformScaleByInstanceID(id, 0)}, {2, 2, 2})
        Util.RemoveSceneObjectParentByInstanceID(id)
        expect({Util.GetLuaTransformScaleByInstanceID(id, 0)}, {1, 1, 1})
        for _, clone in ipairs {Util.Instantiate(original, parent.Transform, 2, 0, 0, 0, 1, 0, 0),
                                Util.Instantiate(original, parent.Transform, {x = 2, y = 0, z = 0},
                                                 {x = 0, y = 1, z = 0, w = 0})} do
            expect({clone:GetPos()}, {6, 0, 0})
            expect({clone:GetRotation()}, {0, 1, 0, 0})
        end

        Util.SetSceneObjectParentByInstanceIDWithInstanceID(original:GetInstanceID(), 0)
        expect({original:GetPos()}, {9, 9, 9})
        Util.SetSceneObjectParent(original, parent.Transform)
        expect({original:GetPos()}, {5, 0, 0})
        expect({Util.GetLuaTransformScaleByInstanceID(original:GetInstanceID(), 1)}, {1, 1, 1})

        Util.SetActiveByInstanceID(id, 2)
        expect(Util.GetActiveByInstanceID(id), 0)
        Util.SetSceneObjectNameByInstanceID(id, "Clone")
        Util.DestroyLuaSceneObject(id)
        expect(Util.GetSceneObjectNameByInstanceID(id), "Clone")
    )");
    // DestroyLuaSceneObject leaves the object in place until the frame is over, which is why its
    // name could still be read above.
    Step();
    // The global `id` now belongs to no object. The getters answer with an empty name and a scale
    // of 1, and creating a child under it returns 0 without leaving an "Orphan" behind.
    Run(R"(
        expect(Util.GetSceneObjectNameByInstanceID(id), "")
        expect({Util.GetLuaTransformScaleByInstanceID(id, 1)}, {1, 1, 1})
        expect(Util.CreateSceneObjectInTransform(id, "Orphan"), 0)
        expect({Util.TryFindSceneObject("Orphan")}, {false})
    )");
}

TEST_F(EngineUtilBindings, RaysGoThroughScreenPoints)
{
    // The ray starts on the near plane at z = 0.3. The capsule is 6 long along z around z = 5, so
    // its near end is at 2; the wall is 2 deep around z = 10 and begins at 9. A range of 5
    // therefore reaches the post but not the wall. The post is hit although it is a trigger,
    // unless the mask leaves out its layer 3. When nothing is hit, the list of ids is nil rather
    // than empty.
    Run(R"(
        local camera = Engine.SceneObject("Camera"):AddComponent(Engine.Camera)
        local wall, post = Engine.SceneObject("Wall"), Engine.SceneObject("Post")
        Util.SetBoxColliderParams(wall, false, 4, 4, 2, 0, 0, 10)
        local capsule = Util.SetCapsuleColliderParams(post, true, 1, 6, 2)
        post:SetPos(0, 0, 5)
        post.Layer = 3

        local x, y = Engine.Screen.Width / 2, Engine.Screen.Height / 2
        expect({Util.CameraScreenPointToRay(camera, x, y)}, {0, 0, 0.3, 0, 0, 1})
        expect({Util.CameraScreenPointRaycastCollideData(camera, x, y, math.huge, -1)},
               {true, capsule:GetInstanceID(), {x = 0, y = 0, z = 2}})
        expect(Util.CameraScreenPointRaycastAllColliderNames(camera, x, y, 100, -1), {"Wall", "Post"})
        expect(Util.CameraScreenPointRaycastColliderName(camera, x, y, 100, ~(1 << 3)), "Wall")
        expect(Util.CameraScreenPointRaycastAllColliderDatas(camera, x, y, 5, -1)[1].Collider, capsule)

        Util.SetCapsuleColliderEnabledByInstance(post:GetInstanceID(), 0)
        expect(Util.CameraScreenPointRaycastAllColliderIDs(camera, x, y, 5, -1), nil)
        expect({Util.CameraScreenPointRaycastCollideData(camera, 0, 0, 100, -1)}, {false, 0, {x = 0, y = 0, z = 0}})
    )");
}

TEST_F(EngineUtilBindings, DrivesTheFirstAudioSource)
{
    SetGlobal("clip", MakeClipOfOneAndAHalfSeconds());
    // Without an AudioSource PlayAudio returns 0, but with one a nil clip is an error. The volume
    // is held between 0 and 1, while the pitch is taken as it is, even when negative. Pausing
    // keeps the clip and the loop flag for ResumeAudio; StopAudio clears both.
    Run(R"(
        local object = Engine.SceneObject("Speaker")
        local id = object:GetInstanceID()
        expect(Util.PlayAudio(object, clip, true), 0)
        local source = object:AddComponent(Engine.AudioSource)
        expectError("PlayAudio", Util.PlayAudio, object, nil, true)
        expect(Util.PlayAudioByInstanceID(id, clip, true), 1.5)
        for asked, kept in pairs {[-0.5] = 0, [1.7] = 1, [0.3] = 0.3} do
            Util.SetAudioVolumeByInstanceID(id, asked)
            Util.SetAudioPitch(object, asked)
            expect({source.Volume, source.Pitch}, {kept, asked})
        end
        Util.PauseAudio(object)
        assert(not source.IsPlaying)
        Util.ResumeAudioByInstanceID(id)
        assert(source.IsPlaying and source.Loop)
        Util.StopAudio(object)
        assert(not (source.IsPlaying or source.Loop or source.Clip))
    )");
}

TEST_F(EngineUtilBindings, OddsAndEnds)
{
    // The rotation goes from (1, 2, 3) to (-2, 1, 3) about z, to (-2, -3, 1) about x and to (1,
    // -3, 2) about y; another order would give another point. SetLocalization gets `error` as its
    // callback, so a call to it would raise an error.
    Run(R"(
        expect(Util.MD5(""), "d41d8cd98f00b204e9800998ecf8427e")
        expect(Util.MD5("中文"), "a7bac2239fcdcb3a067903d8077c4a07")
        -- About z, then x, then y.
        expect({Util.GetRotatePosition(90, 90, 90, 1, 2, 3)}, {1, -3, 2})
        expect(Util.SetColor({r = 0, g = 0, b = 0, a = 0}, 1, 0.5, 0.25, 1), {r = 1, g = 0.5, b = 0.25, a = 1})
        expect(Util.GetFileList(Util.GetApplicationPath()), {})
        Util.SetLocalization("zh", error)
        expect(Util.GetRegion(), "")
    )");
}

} // namespace
} // namespace Trunel
