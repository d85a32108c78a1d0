/*
 * Looks up scene objects, components and children through instance ids, and reads and writes their
 * placement in world and local space. The tests share a chain of three objects, Root, Arm and
 * Hand, so that a result can be told apart by depth, and a Badge component that none of them has
 * at first. Failed lookups are expected to come back as zeros, null or a default FoundID, without
 * console output. The last test restarts the engine for every branch name and uses none of the
 * chain.
 */
#include "kernel/config/ConfigComponent.h"
#include "presentation/objects/EngineUtil.h"
#include "support/Near.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace {

using Engine::SceneObject;
using testing::FieldsAre;
using Testing::Near;

// An empty component type, so that whatever is found or added under it was put there by the test
// itself.
struct Badge : Engine::Component {};

struct EngineUtilLookupTest : testing::Test, Testing::TestEngine {
    static Vector3 ToVector(Floats3 floats) { return std::make_from_tuple<Vector3>(floats); }

    SceneObject& Root = SceneObject::Create("Root");
    // The members are initialised in the order of their declaration, so a parent has to stand
    // above its child, and the objects above the ids read from them.
    SceneObject& Arm = SceneObject::Create("Arm", &Root.GetTransform());
    SceneObject& Hand = SceneObject::Create("Hand", &Arm.GetTransform());
    const int RootId = Root.GetInstanceID();
    const int ArmId = Arm.GetInstanceID();
    const Engine::Type& BadgeType = Engine::TypeOf<Badge>();
};

TEST_F(EngineUtilLookupTest, AnIdThatNamesNoLiveSceneObjectGivesZerosAndChangesNothing)
{
    const int destroyed = Hand.GetInstanceID();
    DestroyImmediate(&Hand);
    Root.AddComponent<Badge>();
    // The last id belongs to a live object, but to a transform, which must not pass for a scene
    // object. Root has a Badge and a child "Arm", so an id that was wrongly taken for Root would
    // show up in the results.
    for (const int id : {0, -1, 1 << 30, destroyed, Root.GetTransform().GetInstanceID()}) {
        EngineUtil::SetPosByInstanceID(id, 1, 2, 3);
        EngineUtil::SetSceneObjectLayerByInstanceID(id, 4);
        EXPECT_EQ(EngineUtil::GetLocalScaleByInstanceID(id), Floats3());
        // The failed rotation is four zeros, not the identity (0, 0, 0, 1) that an unturned object
        // gives.
        EXPECT_EQ(EngineUtil::GetRotationByInstanceID(id), Floats4());
        // No list at all means that there is no such object. An existing object without the
        // component gives an empty list instead.
        EXPECT_THAT(EngineUtil::TryGetComponentsByInstanceID(id, BadgeType), FieldsAre(false, std::nullopt));
        EXPECT_THAT(EngineUtil::TryFindByInstanceID(id, "Arm"), FieldsAre(false, nullptr));
        EXPECT_EQ(EngineUtil::TryAddComponentByInstanceIDReturnInstance(id, BadgeType), FoundID());
        EXPECT_EQ(EngineUtil::GetOrAddComponentByInstanceIDReturnInstance(id, &BadgeType), 0);
    }
    EXPECT_EQ(Root.GetTransform().GetPosition(), Vector3());
    EXPECT_EQ(Root.GetLayer(), 0);
    EXPECT_THAT(Console.Lines(), testing::IsEmpty());
}

TEST_F(EngineUtilLookupTest, FindsComponentsAndChildren)
{
    const std::vector<Engine::Component*> none;
    // The plain search succeeds with an empty list once the object exists, while the search
    // through the children reports false when it finds nothing.
    EXPECT_THAT(EngineUtil::TryGetComponents(Root, BadgeType), FieldsAre(true, none));
    EXPECT_THAT(EngineUtil::TryGetComponentsInChildren(Root, BadgeType), FieldsAre(false, none));
    EXPECT_EQ(EngineUtil::TryGetChildComponentByInstanceIDReturnInstance(RootId, "Arm", BadgeType), FoundID());
    EXPECT_THAT(EngineUtil::GetOrAddComponent(Root, nullptr), FieldsAre(false, nullptr));
    // SceneObject is a type known to the engine but not a component, so it cannot be added.
    EXPECT_THAT(EngineUtil::TryAddComponent(Root, Engine::TypeOf<SceneObject>()), FieldsAre(false, nullptr));

    const int badge = EngineUtil::GetOrAddComponentByInstanceIDReturnInstance(ArmId, &BadgeType);
    EXPECT_EQ(EngineUtil::GetOrAddComponentByInstanceIDReturnInstance(ArmId, &BadgeType), badge);
    // TryAdd makes a second Badge even though one is there. The expected badge + 1 relies on ids
    // being handed out in sequence, so nothing may be created between these calls.
    EXPECT_THAT(EngineUtil::TryAddComponentByInstanceIDReturnInstance(ArmId, BadgeType), FieldsAre(1, badge + 1));
    // With two badges on Arm, the first one added is returned.
    EXPECT_EQ(EngineUtil::TryGetChildComponentByInstanceIDReturnInstance(RootId, "Arm", BadgeType), FoundID(1, badge));
    EXPECT_EQ(EngineUtil::TryGetComponentSceneObjectInstanceIDInChildrenByInstanceID(RootId, BadgeType),
              FoundID(1, ArmId));
    EXPECT_THAT(EngineUtil::TryFindTransform("Hand"), FieldsAre(true, &Hand.GetTransform()));

    // Only a search by path sees what is inactive.
    Arm.SetActive(false);
    // Hand is switched off through its parent, so the search by name misses it too.
    EXPECT_THAT(EngineUtil::TryGetComponentInChildren(Root, BadgeType), FieldsAre(false, nullptr));
    EXPECT_EQ(EngineUtil::TryFindSceneObjectReturnInstanceID("Hand"), FoundID());
    EXPECT_EQ(EngineUtil::GetChildSceneObjectInstanceID(RootId, "Arm/Hand"), FoundID(1, Hand.GetInstanceID()));
}

TEST_F(EngineUtilLookupTest, TellsWorldPlacementFromLocal)
{
    EngineUtil::SetLocalPosByInstanceID(RootId, 10, 0, 0);
    OnSceneObject<EngineUtil::SetLocalScale>(Root, 2, 2, 2);
    // 450 degrees come back as 90. Arm inherits that turn in world space, and its local rotation
    // stays the identity.
    EngineUtil::SetRotationWithEuler(Root.GetTransform(), 0, 450, 0);
    EXPECT_TRUE(Near(ToVector(EngineUtil::GetRotationWithEulerByInstanceID(ArmId)), {0, 90, 0}));
    EXPECT_EQ(EngineUtil::GetLocalRotationByInstanceID(ArmId), Floats4(0, 0, 0, 1));

    EngineUtil::SetPosByInstanceID(ArmId, 14, 2, 0);
    // Arm is (4, 2, 0) away from Root. Root's quarter turn maps its local z onto world x, and its
    // scale is 2, so the local position is (0, 2 / 2, 4 / 2).
    EXPECT_TRUE(Near(ToVector(EngineUtil::GetLocalPosByInstanceID(ArmId)), {0, 1, 2}));
    EngineUtil::SetRotationByInstanceID(ArmId, 0, 0, 0, 1);
    // To stand unturned in the world, Arm has to undo its parent's 90 degrees, which reads as 270.
    EXPECT_TRUE(Near(ToVector(EngineUtil::GetLocalRotationWithEulerByInstanceID(ArmId)), {0, 270, 0}, 1e-3F));

    // Only the direction counts: the vector of length 5 comes back with length 1, and a roll of 90
    // degrees is what takes up to -x.
    EngineUtil::SetUpPositionByInstanceID(ArmId, -5, 0, 0);
    EXPECT_TRUE(Near(ToVector(EngineUtil::GetUpPositionByInstanceID(ArmId)), {-1, 0, 0}));
    EXPECT_TRUE(Near(Arm.GetTransform().GetEulerAngles(), {0, 0, 90}, 1e-3F));
}

TEST_F(EngineUtilLookupTest, TheHeadVersionFollowsTheBranch)
{
    // The first name holds both "beta" and "Trunk" and gives 9. A name with neither, or an empty
    // one, gives 1.
    for (const auto& [branch, digit] :
         {std::pair("beta-of-Trunk", "9"), {"Release-Beta", "0"}, {"stable", "1"}, {"", "1"}}) {
        // Every round gets a fresh engine, and its file is written before the component is
        // initialised, so no branch carries over from the round before.
        Restart();
        WriteConfig("ProjectEnv.txt", std::string("[Env]\nBranch=") + branch);
        Add<ConfigComponent>().InitComponent();
        EXPECT_EQ(EngineUtil::GetHeadVersion(), digit) << branch;
    }
}

} // namespace
} // namespace Trunel
