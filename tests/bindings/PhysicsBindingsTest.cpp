/*
 * Checks the collider trigger components and the flat ColliderUtil functions, which take instance
 * ids where the component methods take objects. The fixture builds two overlapping triggers, and
 * the tests then look at event order, destruction inside a handler, the reuse of colliders and the
 * geometric queries. Scripts use both ways in turn on the same objects, so the two must agree on
 * one state. Physics events arrive during Step, never during the call that causes them.
 */
#include "bindings/ScriptTest.h"

namespace Trunel {
namespace {

struct PhysicsBindings : Testing::ScriptTest {
    // A has a sphere of radius 1 at the origin. B has a capsule centred at x = 1 with radius 0.5,
    // height 3 and its axis along z, so the two overlap from the start.
    PhysicsBindings()
    {
        Run(R"(
            Util = Trunel.ColliderUtil
            a = Engine.SceneObject("A"):AddComponent(Trunel.ColliderTriggerComponent)
            b = Engine.SceneObject("B"):AddComponent(Trunel.ColliderTriggerComponent)
            aID, bID = a:GetInstanceID(), b:GetInstanceID()
            a:AddSphereCollider(0, 0, 0, 1)
            Util.ColliderTriggerComponentAddCapsuleCollider(bID, 1, 0, 0, 0.5, 3, 2)
            sphereID, capsuleID = a.Collider:GetInstanceID(), Util.GetColliderTriggerComponentColliderInstanceID(bID)
        )");
    }
};

TEST_F(PhysicsBindings, TriggersTellBothSidesOwnHandlersFirst)
{
    // The listeners are added from code 5 down to 0, so the expected order 1, 3 cannot come from
    // the order of adding. The listener of B is added twice and removed once, which must leave one
    // call.
    Run(R"(
        heard = {}
        function listener(label)
            return function(id, name, own, other)
                heard[#heard + 1] = {label, id, name, own or "-", other or "-"}
                a:SetColliderTag("changed")
            end
        end
        Util.ColliderTriggerComponentSetColliderTag(aID, "hero")
        for code = 5, 0, -1 do
            Util.ColliderTriggerComponentOnColliderTriggerByColliderInstance(aID, code, listener(code))
        end
        local twice = listener("b")
        for _ = 1, 2 do b.OnColliderTriggerEnter:Add(twice) end
        Util.ColliderTriggerComponentRemoveColliderTriggerEnterByColliderInstance(bID, 1, twice)
    )");
    Step(2);
    // Both handlers of A get the tag "hero" although the first one changes it, while B, told
    // afterwards, sees "changed". Tags that are nil are noted as "-" to leave no holes in the
    // rows.
    Run(R"(
        expect(heard, {{1, capsuleID, "B", "hero", "-"}, {3, capsuleID, "B", "hero", "-"},
                       {"b", sphereID, "A", "-", "changed"}})
        heard = {}
        Util.SetColliderTriggerComponentColliderEnable(bID, 2)
    )");
    Step(2);
    // The end of the overlap reaches codes 2 and 4. B stays silent because its listener sits on
    // the enter event.
    Run(R"(expect(heard, {{2, capsuleID, "B", "changed", "-"}, {4, capsuleID, "B", "changed", "-"}}))");
}

TEST_F(PhysicsBindings, AHandlerMayDestroyBothObjects)
{
    Run(R"(
        calls = 0
        for _, event in ipairs {a.OnColliderTriggerEnter, a.OnGlobalColliderTriggerEnter, b.OnColliderTriggerEnter} do
            event:Add(function(_, name)
                calls = calls + 1
                expect(name, "B")
                Engine.Object.DestroyImmediate(Engine.SceneObject.Find("A"))
                Engine.Object.DestroyImmediate(Engine.SceneObject.Find("B"))
            end)
        end
    )");
    Step(2);
    // Both events of A still run after the first handler has destroyed the two objects. The
    // handler of B must not run: it would be given the name "A" and fail the check.
    EXPECT_EQ(Eval<int>("calls"), 2);
}

TEST_F(PhysicsBindings, ShapingReusesTheColliderOrReplacesIt)
{
    // A second box on the same component keeps the collider object, takes the new size and turns
    // trigger and enabled on again. Asking twice for a rigidbody gives one, kinematic and without
    // gravity.
    Run(R"(
        a:AddBoxCollider(0, 0, 0, 1, 1, 1)
        box = a.Collider
        Util.ColliderTriggerComponentSetColliderIsTrigger(aID, 0)
        Util.SetColliderEnable(box:GetInstanceID(), 0)
        assert(not box.IsTrigger and not box.Enabled)
        Util.ColliderTriggerComponentAddBoxCollider(aID, 0, 0, 0, 1, 2, 3)
        expect({a.Collider, box.IsTrigger, box.Enabled, box.Size}, {box, true, true, {x = 1, y = 2, z = 3}})
        a:AddRigidbody()
        Util.ColliderTriggerComponentAddRigidbodyByColliderInstance(aID)
        expect(a.SceneObject:GetComponents(Engine.Rigidbody), {box.Rigidbody})
        assert(box.Rigidbody.IsKinematic and not box.Rigidbody.UseGravity)
    )");
    Step();
    // After the step the replaced sphere is gone, so its id changes nothing below. A second
    // component on the object adopts the box, and a collider of another object may be taken over
    // too.
    Run(R"(
        expect(a.SceneObject:GetComponents(Engine.Collider), {box})
        expect(a.SceneObject:AddComponent(Trunel.ColliderTriggerComponent).Collider, box)
        Util.ColliderTriggerComponentAddExistCollider(aID, sphereID)
        expect(a.Collider, box)
        Util.ColliderTriggerComponentAddExistCollider(aID, capsuleID)
        expect(a.Collider, b.Collider)
    )");
}

TEST_F(PhysicsBindings, QueriesGoByTheIdOfTheColliderItself)
{
    // The point (3, 4, 0) lies 5 from the centre, so the closest one on the unit sphere is (0.6,
    // 0.8, 0). Containment and intersection go by bounding boxes: (0.9, 0.9, 0) is 1.27 from the
    // centre and still counts as inside. With B moved, the boxes just touch at (1, 1, 1), which
    // counts as well. Turned by 90 degrees, the capsule begins at z = 2 and misses the sphere's
    // box, which ends at z = 1.
    Run(R"(
        expect({Util.GetCapsuleColliderInfo(capsuleID)}, {1, 0, 0, 0.5, 3, 2})
        expect({Util.GetCapsuleColliderInfo(sphereID)}, {0, 0, 0, 0, 0, 0})
        expect({Util.GetColliderByInstance(aID)}, {1})
        expect({Util.GetColliderByInstance(0)}, {0})
        expect({Util.ColliderClosestPoint(sphereID, 3, 4, 0)}, {0.6, 0.8, 0})
        expect({Util.ColliderClosestPoint(a.SceneObject:GetInstanceID(), 3, 4, 0)}, {0, 0, 0})
        expect(Util.JudgeColliderContainsPoint(sphereID, 0.9, 0.9, 0), 1)
        expect(Util.JudgeColliderContainsPoint(sphereID, 1.1, 0, 0), 0)
        b.SceneObject:SetPos(0.5, 1.5, 2.5)
        expect(Util.JudgeTwoColliderIntersects(sphereID, capsuleID), 1)
        b.SceneObject:SetRotationWithEuler(90, 0, 0)
        expect(Util.JudgeTwoColliderIntersects(sphereID, capsuleID), 0)
    )");
}

} // namespace
} // namespace Trunel
