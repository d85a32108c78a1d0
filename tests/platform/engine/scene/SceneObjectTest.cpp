/*
 * Checks the object tree: transforms, depth limits, scenes, cloning and building from JSON. Turret
 * has a field of each interesting kind: a number, a list of structures, a handle and a shared
 * asset. Build turns a description into live objects, and later checks look at what a clone shares
 * with its original. Tests of refusals compare the count of live objects before and after, to show
 * that nothing half made stays behind.
 */
#include "platform/base/Json.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/ComponentTypes.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace Trunel::Engine {
namespace {

struct Turret final : Behaviour {
    struct Barrel {
        Handle<Transform> Muzzle;
        Color Flash;

        void Describe(Fields& fields)
        {
            fields("Muzzle", Muzzle);
            fields("Flash", Flash);
        }
    };

    // Names the fields that a description can set and a clone takes over. A field missing here,
    // such as RangeAtCreation, is left at its default.
    void Describe(Fields& fields) override
    {
        Behaviour::Describe(fields);
        fields("Range", Range);
        fields("Barrels", Barrels);
        fields("Target", Target);
        fields("Manual", Manual);
    }
    // Keeps the value seen at creation, to show that fields are filled in before this callback.
    void OnCreate() override { RangeAtCreation = Range; }

    float Range = 1;
    float RangeAtCreation = 0;
    std::vector<Barrel> Barrels;
    Handle<SceneObject> Target;
    std::shared_ptr<TextAsset> Manual;
};

struct Hierarchy : testing::Test, Testing::TestHost {
    static std::vector<SceneObject*> Build(std::string_view json)
    {
        ComponentTypes::Register<Turret>();
        // Stands in for loading: each asset is a text that holds its own path, so a test can tell
        // which path was asked for.
        return BuildObjects(Json::Parse(json).AsList(), Scenes::GetActive(),
                            [](const std::string& path) { return std::make_shared<TextAsset>(Bytes::Copy(path)); });
    }
};

MATCHER_P(IsNearPoint, expected, "")
{
    // Rotations in floating point do not come out exact.
    return glm::distance(arg, expected) < 1e-4;
}

TEST_F(Hierarchy, AChildFollowsItsParentAndKeepsItsPlaceWhenMoved)
{
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    Transform& child = SceneObject::Create("Child", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.TransformPoint({}), IsNearPoint(Vector3(1, 0, 0)));

    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    parent.SetLocalScale(Vector3(2));
    // From the inside out: (1, 0, 0) plus the child's offset is (2, 0, 0), doubled (4, 0, 0),
    // turned by 90 degrees (0, 4, 0), and moved (10, 4, 0).
    EXPECT_THAT(child.TransformPoint({1, 0, 0}), IsNearPoint(Vector3(10, 4, 0)));
    EXPECT_THAT(child.InverseTransformPoint({10, 4, 0}), IsNearPoint(Vector3(1, 0, 0)));
    // A parent cannot go below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

    // Leaving the parent keeps the place in the world, so the parent's turn and scale move into
    // the child's local values.
    child.SetParent(nullptr);
    EXPECT_THAT(child.GetLocalPosition(), IsNearPoint(Vector3(10, 2, 0)));
    EXPECT_THAT(child.GetLocalEulerAngles(), IsNearPoint(Vector3(0, 0, 90)));
    EXPECT_THAT(child.GetLocalScale(), IsNearPoint(Vector3(2)));
}

TEST_F(Hierarchy, NothingNestsDeeperThanTheLimitAndARefusalChangesNothing)
{
    std::vector<Transform*> chain{&SceneObject::Create("0").GetTransform()};
    // A root has depth 1, so chain[i] has depth i + 1 and the last one sits exactly at the limit.
    while (static_cast<int>(chain.size()) < Transform::MaxDepth)
        chain.push_back(&SceneObject::Create(std::to_string(chain.size()), chain.back()).GetTransform());
    Transform& deepest = *chain.back();
    EXPECT_EQ(deepest.GetDepth(), Transform::MaxDepth);
    EXPECT_EQ(chain[0]->GetHeight(), Transform::MaxDepth);
    EXPECT_TRUE(deepest.IsChildOf(*chain[0]));

    Transform& pair = SceneObject::Create("Pair").GetTransform();
    SceneObject::Create("Below", &pair);
    const int objectsBefore = Object::GetLiveCount();
    EXPECT_THROW(SceneObject::Create("TooDeep", &deepest), std::invalid_argument);
    // The new parent has depth MaxDepth - 1. Pair itself would fit, but the object below it would
    // not, so the height of the moved part counts too.
    EXPECT_THROW(pair.SetParent(chain[Transform::MaxDepth - 2]), std::invalid_argument);
    EXPECT_THROW(Instantiate(pair.GetSceneObject(), &deepest), std::invalid_argument);
    // The copied part is MaxDepth - 1 high and would hang below depth 2, one level too deep.
    EXPECT_THROW(Instantiate(chain[1]->GetSceneObject(), pair.GetChildren()[0]), std::invalid_argument);
    EXPECT_EQ(Object::GetLiveCount(), objectsBefore);
    EXPECT_EQ(pair.GetParent(), nullptr);

    // One level higher the pair fits, with its lower object right at the limit.
    pair.SetParent(chain[Transform::MaxDepth - 3]);
    EXPECT_EQ(pair.GetChildren()[0]->GetDepth(), Transform::MaxDepth);
    EXPECT_EQ(Instantiate(chain[2]->GetSceneObject(), chain[0]).GetTransform().GetHeight(), Transform::MaxDepth - 2);
    EXPECT_EQ(Instantiate(chain[0]->GetSceneObject()).GetTransform().GetHeight(), Transform::MaxDepth);

    // A path is walked step by step, however long.
    std::string path;
    // A search that called itself for each step could run out of stack on a path this long.
    for (int step = 0; step < 200000; ++step)
        path += "./";
    EXPECT_EQ(deepest.Find(path + "."), &deepest);
    EXPECT_EQ(deepest.Find(path + ".."), chain[Transform::MaxDepth - 2]);
    EXPECT_EQ(chain[0]->Find("1/2/3"), chain[3]);
    EXPECT_EQ(chain[0]->Find("1/x/3"), nullptr);
}

TEST_F(Hierarchy, UnloadingASceneSparesWhatIsKeptAndIdsAreNotReused)
{
    Scenes::SetActive(Scenes::Create("Assets/Level.scene"));
    const Handle<SceneObject> lost = SceneObject::Create("Lost");
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    // Moves the object out of reach of the unloading below.
    Scenes::KeepAcrossLoads(*kept);
    DestroyImmediate(&kept->GetTransform());
    // The scene is found by its file name without folder and extension.
    DestroyImmediate(Scenes::Find("Level"));

    EXPECT_FALSE(lost);
    EXPECT_EQ(SceneObject::Find("Kept"), kept.Get());
    EXPECT_FALSE(kept->GetTransform().IsDestroyed()) << "a transform goes only with its object";
    // With the active scene gone, new objects go to the start scene.
    EXPECT_EQ(SceneObject::Create("New").GetScene().GetName(), "Start");
    // A handle keeps its id after the object's end, but the id leads nowhere.
    EXPECT_EQ(SceneObject::FromInstanceID(lost.GetId()), nullptr);
    // The id belongs to a living transform, yet a lookup of scene objects does not accept it.
    EXPECT_EQ(SceneObject::FromInstanceID(kept->GetTransform().GetInstanceID()), nullptr);
}

TEST_F(Hierarchy, ACloneRefersToItsOwnPartsAndSharesTheRest)
{
    const std::vector<SceneObject*> roots = Build(R"([
        { "Name": "Tower", "Children": [ { "Name": "Tip", "Transform": { "Position": [0, 3, 0] } } ],
          "Components": [ { "Type": "Turret", "Range": 5, "Target": "../Enemy", "Manual": "Assets/Manual.txt",
                            "Barrels": [ { "Muzzle": "Tip", "Flash": [1, 0, 0] } ] } ] },
        { "Name": "Enemy" } ])");
    // Enemy lies outside the copied tree, so the clone keeps pointing at the original. Tip lies
    // inside, so the clone's barrel must point at its own copy.
    const SceneObject& clone = Instantiate(*roots[0]);
    const Turret& turret = *clone.GetComponent<Turret>();

    // Not a described field, so 5 can only come from OnCreate running after Range was copied.
    EXPECT_EQ(turret.RangeAtCreation, 5);
    EXPECT_EQ(turret.Target.Get(), roots[1]);
    EXPECT_EQ(turret.Manual, roots[0]->GetComponent<Turret>()->Manual);
    EXPECT_EQ(turret.Manual->GetText(), "Assets/Manual.txt");
    // Stops the test here if the list is empty, since the next lines index into it.
    ASSERT_EQ(turret.Barrels.size(), 1U);
    EXPECT_EQ(turret.Barrels[0].Muzzle->GetParent(), &clone.GetTransform());
    EXPECT_EQ(turret.Barrels[0].Muzzle->GetPosition().y, 3);
    // Three numbers in the description leave alpha at 1.
    EXPECT_EQ(turret.Barrels[0].Flash, (Color{1, 0, 0, 1}));
}

TEST_F(Hierarchy, AWrongDescriptionIsNamedAndLeavesNothingBehind)
{
    // The first case begins with a valid object, which has to be removed again when the second one
    // fails. A message names the object or field at fault. The path ".." fails because a root has
    // nothing above it.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"Components": [{"Type": "Cannon"}]}])", "no component type \"Cannon\""},
        {R"([{"Name": "A", "Components": [{"Type": "Turret", "Rnage": 2}]}])", "Turret of \"A\": There is no field"},
        {R"([{"Components": [{"Type": "Turret", "Range": "far"}]}])", "Range: Expected a number"},
        {R"([{"Components": [{"Type": "Turret", "Target": ".."}]}])", "no SceneObject at \"..\""},
        {R"([{"Layer": 32}])", "layer 32"},
    };
    const int objectsBefore = Object::GetLiveCount();
    for (const auto& [json, message] : cases)
        EXPECT_THAT([json = json] { Build(json); }, testing::ThrowsMessage<FormatError>(testing::HasSubstr(message)));
    // Counted once after all the failures, so a leftover from any of them shows.
    EXPECT_EQ(Object::GetLiveCount(), objectsBefore);
}

} // namespace
} // namespace Trunel::Engine
