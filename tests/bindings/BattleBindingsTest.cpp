/*
 * Scripts build small scenes out of battle components, the C++ side lets time pass, and a further
 * script compares what has changed. The fixture's constructor sets up the Lua helpers and two
 * tween presets. Globals carry objects from one Run to the next within a test, while locals end
 * with their chunk. Callbacks note what they were given in `heard`, which expectHeard compares in
 * order and then empties, so a check after a Wait sees the events since the previous check.
 */
#include "bindings/ScriptTest.h"
#include "presentation/battle/ZtGameUtil.h"
#include "presentation/battle/ZtTweenComponent.h"
#include "support/UiPackages.h"

namespace Trunel {
namespace {

class BattleBindingsTest : public Testing::ScriptTest {
protected:
    BattleBindingsTest()
    {
        // The component has to exist before the script below, which looks it up by name and hands
        // it the curves.
        Add<ViDeva::ZtTweenComponent>().InitComponent();
        // put takes coordinates local to the parent. hear joins its arguments with a blank, so
        // floats appear as Lua writes them, such as "0.0 -5.0". The preset "short" lasts 1 second
        // and "long" 2, and the tests expect a value to be halfway when half of that time is over.
        Run(R"(
            function xyz(x, y, z) return { x = x, y = y, z = z } end
            function rgba(r, g, b, a) return { r = r, g = g, b = b, a = a } end
            function put(name, x, y, parent)
                local object = Engine.SceneObject(name, parent and parent.Transform)
                object.Transform.LocalPosition = xyz(x or 0, y or 0, 0)
                return object
            end

            heard = {}
            function hear(...) table.insert(heard, table.concat({ ... }, " ")) end
            function expectHeard(...)
                expect(heard, { ... })
                heard = {}
            end

            tweens = Trunel.GameEntry.GetComponent("ZtTweenComponent")
            for key, seconds in pairs({ short = 1, long = 2 }) do
                local preset = put(key):AddComponent(Engine.TweenPreset)
                preset.Duration = seconds
                tweens:AddCurve(key, preset)
            end)");
    }

    // A frame is a quarter of a second, which a float holds exactly, so positions add up without
    // drift. Wait(2.75F) makes 11 frames; other times are rounded to whole frames.
    void Wait(float seconds) { Step(Math::RoundToInt(seconds * 4), 0.25F); }
};

TEST(UnitName, TheIdIsTheSecondPart)
{
    // Blanks around the number and a minus sign are accepted. The id is 0 when there is no second
    // part ("12"), when it is empty ("Unit__5"), when anything but the number is in it ("Unit_5a")
    // and when the number does not fit an int.
    for (const auto& [name, id] : std::initializer_list<std::pair<const char*, int>>{{"Unit_1024_body", 1024},
                                                                                     {"_7", 7},
                                                                                     {"Unit_ -3 ", -3},
                                                                                     {"12", 0},
                                                                                     {"Unit_", 0},
                                                                                     {"Unit__5", 0},
                                                                                     {"Unit_5a", 0},
                                                                                     {"Unit_99999999999", 0}})
        EXPECT_EQ(ViDeva::ZtGameUtil::ParseSceneObjectNameToUnitID(name), id) << name;
}

TEST_F(BattleBindingsTest, AMarchingUnitReportsTheUnitsItMeetsByTheirIds)
{
    // The bodies stand at x = 3 and x = 6 with their limbs in the same place. The trigger is
    // therefore reported as 30, from "Limb_30_left", and the solid one as 6, from "Body_6". The
    // overlap around x = 9 names colliders again: 60 for the limb, 12 for the orc and 0 for the
    // wall, whose name holds no id. The result is sorted so that the test does not depend on the
    // order of the search.
    Run(R"(
        local hero = put("Hero_1")
        hero:AddComponent(Engine.SphereCollider)
        hero:AddComponent(Engine.Rigidbody)
        hero:AddComponent(Trunel.ZtWarUnitMoveComponent).velocity = { x = 2, y = 0 }
        local script = { name = "hero" }
        for _, what in ipairs({ "TriggerIDEnter", "TriggerIDExit", "CollisionIDEnter", "CollisionIDExit" }) do
            script["On" .. what] = function(self, id) hear(self.name, what, id) end
        end
        contacts = hero:AddComponent(Trunel.LuaCollider)
        contacts:AttachLua(script)

        -- An overlap names the collider's object, and a contact that of its body.
        for x, isTrigger in pairs({ [3] = true, [6] = false }) do
            local body = put("Body_" .. x, x, 0)
            body:AddComponent(Engine.Rigidbody)
            put("Limb_" .. 10 * x .. "_left", 0, 0, body):AddComponent(Engine.SphereCollider).IsTrigger = isTrigger
        end
        put("Wall", 9):AddComponent(Engine.BoxCollider)
        put("Orc_12", 12):AddComponent(Engine.SphereCollider)

        local found = Trunel.ZtGameUtil.OverlapSphereUnitIDs(9, 0.5, 3)
        table.sort(found)
        expect(found, { 0, 12, 60 }))");
    // At 2 units a second the hero gets to x = 10, past both bodies and the wall at 9. The list
    // expected next has no entry for the wall.
    Wait(5);
    // Attaching a second script replaces the first, so the orc is heard as "12" without the hero's
    // name. The script detaches itself inside its own callback, and the exit that follows must not
    // reach it, since its handler is `error`.
    Run(R"(
        expectHeard("hero TriggerIDEnter 30", "hero TriggerIDExit 30", "hero CollisionIDEnter 6", "hero CollisionIDExit 6")
        contacts:AttachLua({ OnCollisionIDEnter = function(_, id) hear(id) contacts:DetachLua() end,
                             OnCollisionIDExit = error }))");
    // This takes the hero from x = 10 to 16, so it both meets the orc at 12 and leaves it.
    Wait(3);
    Run(R"(expectHeard("12"))");
}

TEST_F(BattleBindingsTest, AUnitArrivesInEveryFrameUntilItStops)
{
    // The field's offset of 100 tells local from world coordinates. The limit of -5 is compared
    // with the local y, as the world y stays near 95. Moving 0.5 a frame, the unit is at -5.0
    // after 10 frames, which already counts, and at -5.5 after 11.
    Run(R"(
        unit = put("Unit_1", 0, 0, put("Field", 100, 100))
        mover = unit:AddComponent(Trunel.ZtWarUnitMoveComponent)
        mover.OnMoveArrived:Add(function(sender)
            local at = sender.Transform.LocalPosition
            hear(at.x, at.y)
        end)
        mover:SetCheckLessPosY(-5)
        mover.velocity = { x = 0, y = -2 })");
    Wait(2.75F);
    // A speed this close to zero counts as standing still, so no arrival is reported although the
    // unit is still below the limit.
    Run(R"(expectHeard("0.0 -5.0", "0.0 -5.5") mover.velocity = { x = 0, y = -9e-6 })");
    Wait(1);
    // The target is in world coordinates: x = 103 is the local 3.0, reached in the fourth frame at
    // 0.75 a frame. Its y of 0 is far from the unit but does not matter, because the unit does not
    // move along y.
    Run("expectHeard() mover:SetCheckTargetPos({ x = 103, y = 0 }) mover.velocity = { x = 3, y = 0 }");
    Wait(1);
    // With both axes moving, both must have got there. From the world point (103, 94.5), x passes
    // 102 in the first frame, but y reaches 98.5 in the fourth, at the local (-1, -1.5).
    Run(R"(expectHeard("3.0 -5.5") mover:SetCheckTargetPos({ x = 102, y = 98.5 }) mover.velocity = { x = -4, y = 4 })");
    Wait(1);
    Run(R"(expectHeard("-1.0 -1.5") mover:SetNoCheckState())");
    Wait(1);
    Run("expectHeard() expect(unit.Transform.LocalPosition, xyz(-5, 2.5, 0))");
}

TEST_F(BattleBindingsTest, TheCameraFollowsInsideTheMapAndIsWalledIn)
{
    // The half width of 4 is 2.25 * 16 / 9. A map size of 0 leaves its axis free and without
    // walls; a height of 30 holds y at -(15 - 2.25) = -12.75. Walls are 1 thick and sit just
    // outside the view, at 2.25 + 0.5 = 2.75. A map narrower than the view, 6 against 8, centres
    // the camera. New walls take the place of the old ones, so the list stays at two.
    Run(R"(
        view = put("View")
        view.Transform.Position = xyz(0, 0, -10)
        view:AddComponent(Engine.Camera).OrthographicSize = 2.25
        follower = view:AddComponent(Trunel.Map2DWalkCameraComponent)
        expect({ follower.CameraHalfWidth, follower.CameraHalfHeight }, { 4.0, 2.25 })
        target = put("Hero", 50, -50).Transform
        follower:BoundTarget(target, { x = 1, y = 1 })
        expect(view.Transform.Position, xyz(50, -50, -10))

        function expectWalls(expected)
            local walls = {}
            for i, wall in ipairs(view:GetComponents(Engine.BoxCollider2D)) do
                walls[i] = { wall.Center.x, wall.Center.y, wall.Size.x, wall.Size.y }
            end
            expect(walls, expected)
        end
        follower:SetMapSize(0, 30)
        expect(follower.CameraPos, { x = 50, y = -12.75 })
        expectWalls({ { 0, 2.75, 10, 1 }, { 0, -2.75, 10, 1 } })
        follower:SetMapSize(6, 0)
        expect(view.Transform.Position.x, 0)
        expectWalls({ { -4.5, 0, 1, 6.5 }, { 4.5, 0, 1, 6.5 } })
        follower:SetMapSize(20, 30)
        target.Position = xyz(-9, 3, 5))");
    // The target at x = -9 is beyond the limit of 10 - 4 = 6, so the camera stops at -6. It
    // follows y freely and keeps its own z.
    Step();
    Run("expect(view.Transform.Position, xyz(-6, 3, -10)) Engine.Object.DestroyImmediate(target.SceneObject)");
    Step();
    // Once the target is destroyed, the camera stays where it was, even when the map size changes.
    Run("follower:SetMapSize(1, 1) expect(follower.CameraPos, { x = -6, y = 3 })");
}

TEST_F(BattleBindingsTest, ASwipeReachesTheScriptWithItsWholeOffset)
{
    // The second AttachLua replaces the empty script, and "true" is heard when the callback gets
    // its own script as self and the pad as the sender.
    Run(R"(
        local pad = UiKit.Container()
        pad.Size, pad.Opaque = { x = 500, y = 500 }, true
        UiKit.Stage.Root:AddChild(pad)
        local script = { OnMove = function(_, context, x, y) hear("move", context.X, x, y) end }
        for _, what in ipairs({ "Begin", "End", "Action" }) do
            script["On" .. what] = function(self, context) hear(what, tostring(self == script and context.Sender == pad)) end
        end
        swipes = put("Input"):AddComponent(Trunel.LuaSwipeGesture)
        swipes:AttachLua({}, pad)
        swipes:AttachLua(script, pad)
        function detachOnBegin() swipes:AttachLua({ OnBegin = function() swipes:DetachLua() end, OnMove = error }, pad) end)");
    const auto swipe = [&] {
        // The offsets are counted from the first point, not from the previous one: the last move
        // is (230 - 30, 90 - 30) = (200, 60).
        Testing::PostStroke({{30, 30}, {80, 30}, {230, 90}});
        Step(2);
    };
    swipe();
    Run(R"(
        expectHeard("Begin true", "move 80.0 50.0 0.0", "move 230.0 200.0 60.0", "End true", "Action true")
        gesture = swipes:GetGesture()
        detachOnBegin())");
    // OnBegin detaches in the middle of the stroke. The points still to come must not call OnMove,
    // which would raise an error, and the gesture itself is destroyed.
    swipe();
    Run("expect(swipes:GetGesture(), nil) assert(not Engine.Object.IsAlive(gesture))");
}

TEST_F(BattleBindingsTest, ATipGrowsFliesOffAndFadesIn)
{
    // A preset that is nil, empty or unknown leaves its part of the tip alone, though an id is
    // still returned. Without hasColor the label keeps its colour and its alpha starts at 0. The
    // flight is 4 long at pi / 6 from the vertical, so it adds 2 to x and the root of 12 to y.
    Run(R"(
        tip = put("Tip", 1, 1)
        label = put("Label", 0, 0, tip):AddComponent(Engine.TextLabel)
        label.Color = rgba(1, 0.5, 0, 0.9)
        function pop(scale, position, color, hasColor)
            return tweens:RegisterPopTipsTween(tip:GetInstanceID(), scale, position, color, hasColor, 0, 0, 1, 0.5,
                                               math.pi / 6, math.pi / 6, 4, 4)
        end
        expect(pop(nil, "", "unknown", true), 1)
        expect({ tip.Transform.LocalScale, label.Color }, { xyz(1, 1, 1), rgba(1, 0.5, 0, 0.9) })
        id = pop("short", "long", "long", false)
        expect({ tip.Transform.LocalScale, label.Color }, { xyz(0, 0, 0), rgba(1, 0.5, 0, 0) }))");
    Wait(1);
    // Another tween on the same tip does not stop the first, whose flight goes on to its end.
    Run(R"(
        expect({ tip.Transform.LocalScale, label.Color.a, tip.Transform.LocalPosition.x }, { xyz(1, 1, 1), 0.5, 2.0 })
        pop(nil, nil, "long", true)
        expect(label.Color, rgba(0, 0, 1, 0.5))
        assert(tweens:GetTween(id).IsPlaying))");
    Wait(2);
    Run(R"(
        expect({ tip.Transform.LocalPosition, label.Color }, { xyz(3, 1 + 12 ^ 0.5, 0), rgba(0, 0, 1, 1) })
        expect({ tweens:GetTween(1), tweens:GetTween(id) }, {}))");
}

TEST_F(BattleBindingsTest, HitsAndMovesRunToTheirEndsAndReplaceEachOther)
{
    // The hit tween wants a sprite on a child of the unit's child; one on the unit itself is not
    // enough. 0 is the answer when the sprite, the preset or the object is not found. A second hit
    // removes the first, while the hit, scale and move tweens run side by side.
    Run(R"(
        unit = put("Unit_1")
        placed, id = unit.Transform, unit:GetInstanceID()
        expect(tweens:RegisterSequenceOnHitTween(id, "short"), 0)
        unit:AddComponent(Engine.SpriteRenderer)
        local figure = put("Figure", 0, 0, unit)
        expect(tweens:RegisterSequenceOnHitTween(id, "short"), 0)
        sprite = put("Frames", 0, 0, figure):AddComponent(Engine.SpriteRenderer)
        sprite.Color = rgba(1, 0, 0, 1)
        expect({ tweens:RegisterSequenceOnHitTween(id, "unknown"), tweens:RegisterSequenceOnHitTween(0, "short"),
                 tweens:RegisterSkeletonOnHitScaleTween(0, "short", "short", 1, 1, 1),
                 tweens:RegisterForceMoveTween(0, 1, 1, 1, 1), tweens:RegisterBornMoveTween(0, 1, 1, 1),
                 tweens:RegisterPopTipsTween(0, "", "", "", false, 0, 0, 0, 0, 0, 0, 0, 0) }, { 0, 0, 0, 0, 0, 0 })

        local first = tweens:RegisterSequenceOnHitTween(id, "short")
        tweens:RegisterSequenceOnHitTween(id, "long")
        expect({ sprite.Color.a, tweens:GetTween(first) }, { 0 })
        tweens:RegisterSkeletonOnHitScaleTween(id, "short", "long", -1, 2, 3)
        placed.LocalPosition = xyz(0, 0, 7)
        tweens:RegisterForceMoveTween(id, 4, 5, 99, 1.5, function() hear("pushed") end))");
    Wait(1);
    // The scale starts from the values passed, (-1, 2, 3). In 1 second "short" has doubled x to -2
    // and "long" has brought y halfway from 2 to 4, while z keeps 3.
    Run("expectHeard() expect({ placed.LocalScale, sprite.Color }, { xyz(-2, 3, 3), rgba(1, 0, 0, 0.5) })");
    Wait(1);
    // The push took 1.5 seconds and ignored its z of 99. The second born move replaces the first,
    // whose callback would raise an error.
    Run(R"(
        expectHeard("pushed")
        expect({ placed.LocalScale, placed.LocalPosition, sprite.Color.a }, { xyz(-2, 4, 3), xyz(4, 5, 7), 1 })
        tweens:RegisterBornMoveTween(id, 0, 0, 0, "short", nil, nil, nil, error)
        tweens:RegisterSkeletonOnHitScaleTween(id, "long", nil, 2, 2, 2)
        tweens:RegisterBornMoveTween(id, 6, 9, -1, "short", "long", "long", "short", function() hear("born") end))");
    Wait(1);
    // From (4, 5, 7), x has arrived at 6 with "short", while y and z are halfway with "long": 7
    // and 3. The scale is 0, so the scale tween registered before the move no longer has a say.
    Run("expectHeard() expect({ placed.LocalScale, placed.LocalPosition }, { xyz(0, 0, 0), xyz(6, 7, 3) })");
    Wait(1);
    Run(R"(expectHeard("born") expect({ placed.LocalPosition, tweens:GetTweenByObjectID(id) }, { xyz(6, 9, -1) }))");
}

TEST_F(BattleBindingsTest, ScriptsTuneAndAimTheEffects)
{
    // A displacement of 0 keeps the beam straight, which makes its middle point predictable: x = 3
    // between 0 and 6, raised by the yOffset of 1. The chain spans the 4 units between left and
    // right with links of 0.5, hence the scale of 8.
    Run(R"(
        local bolt, left, right = put("Bolt"), put("Left", -2), put("Right", 2)
        local line, beam = bolt:AddComponent(Engine.LineRenderer), bolt:AddComponent(Trunel.DagonEffect)
        beam.detail, beam.displacement, beam.yOffset, beam.targetPos = 2, 0, 1, xyz(6, 0, 0)
        beam:CheckUpdata()
        expect(line.Positions, { xyz(0, 1, 0), xyz(3, 1, 0), xyz(6, 1, 0) })
        beam:SetStartObjAndTargetObj(left, right)
        expect({ line.Positions[1], beam._targetObject }, { xyz(-2, 1, 0), right })

        local chain = put("Chain"):AddComponent(Trunel.TweenChain)
        chain.singleLength = 0.5
        chain:SetStartObjAndTargetObj(left, right)
        expect({ chain.targetScale.x, chain.isScaling }, { 8, true })

        local mesh, sorting = left:AddComponent(Engine.MeshRenderer), left:AddComponent(Trunel.MeshRendererSorting)
        sorting:SetLayer("Foreground")
        sorting:SetSortingOrder(4)
        expect({ mesh.SortingLayerName, mesh.SortingOrder }, { "Foreground", 4 }))");
}

} // namespace
} // namespace Trunel
