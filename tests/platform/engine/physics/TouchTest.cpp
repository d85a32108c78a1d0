/*
 * Checks which colliders tell each other of touches, in what order and how often. Listeners turn
 * each callback into a line of text in Heard, and StepAndListen hands those lines over and empties
 * the list, so every expectation covers only what happened since the last call. One test instead
 * moves many spheres at random and compares the touches announced so far with a plain check of
 * every pair.
 */
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Rigidbody.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

namespace Trunel::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TouchListener : Behaviour {
    // Must be set before the first touch, as calling an empty std::function throws.
    std::function<void(const char* what, Collider& other)> Hear;

    void OnOverlapBegin(Collider& other) override { Hear("enters", other); }
    void OnOverlapEnd(Collider& other) override { Hear("leaves", other); }
    void OnContactBegin(Collider& other) override { Hear("meets", other); }
    void OnContactEnd(Collider& other) override { Hear("parts from", other); }
};

struct TouchTest : testing::Test, Testing::TestHost {
    SceneObject& AddListener(const std::string& name)
    {
        SceneObject& object = SceneObject::Create(name);
        object.AddComponent<TouchListener>().Hear = [this, name](const char* what, Collider& other) {
            // Names the object that GetBodyObject gives, so a part of a rigid body is heard of
            // under the body's name.
            Heard.push_back(name + " " + what + " " + other.GetBodyObject().GetName());
            if (Then)
                std::exchange(Then, nullptr)();
        };
        return object;
    }

    template <class Shape>
    Shape& AddShape(const std::string& name, bool isTrigger)
    {
        auto& shape = AddListener(name).AddComponent<Shape>();
        shape.SetTrigger(isTrigger);
        return shape;
    }

    std::vector<std::string> StepAndListen()
    {
        // The second frame would reveal a touch that is announced twice or late.
        Step(2);
        return std::exchange(Heard, {});
    }

    std::vector<std::string> Heard;
    std::function<void()> Then;
};

TEST_F(TouchTest, WanderingSpheresHearEveryBeginAndEndExactlyOnce)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(0, 4);
    std::vector<SphereCollider*> spheres;
    // Holds the touches begun and not yet ended, as listener and other, so two touching spheres
    // make two entries.
    std::set<std::pair<Collider*, Collider*>> told;
    for (int i = 0; i < 30; ++i) {
        auto& sphere = *spheres.emplace_back(&Add<SphereCollider>());
        sphere.SetTrigger(i % 2 == 0);
        sphere.GetSceneObject().AddComponent<TouchListener>().Hear = [&](std::string_view what, Collider& other) {
            // A begin must add a new pair and an end must remove a known one, so a repeated or
            // unmatched call fails at once.
            EXPECT_TRUE(what == "enters" ? told.emplace(&sphere, &other).second : told.erase({&sphere, &other}) == 1);
        };
    }
    for (int frame = 0; frame < 150; ++frame) {
        for (SphereCollider* sphere : spheres) {
            Transform& transform = sphere->GetTransform();
            // In each frame a sphere jumps, drifts by up to 0.04, changes its radius, or is
            // switched on or off. In 7 cases of 12 it is left alone, so that touches also last
            // over several frames.
            switch (random() % 12) {
            case 0: transform.SetPosition({place(random), place(random), place(random)}); break;
            case 1: transform.SetPosition(transform.GetPosition() + place(random) / 100); break;
            case 2: sphere->SetRadius(place(random) / 4); break;
            case 3: sphere->GetSceneObject().SetActive(random() % 4 != 0); break;
            case 4: sphere->SetEnabled(random() % 4 != 0); break;
            default: break;
            }
        }
        Step();
        std::set<std::pair<Collider*, Collider*>> expected;
        for (SphereCollider* a : spheres) {
            for (SphereCollider* b : spheres) {
                const float gap = glm::distance(a->GetTransform().GetPosition(), b->GetTransform().GetPosition());
                // Two solid spheres tell nothing here, as neither has a rigid body. Spheres that
                // just meet count as touching.
                if (a != b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled() &&
                    (a->IsTrigger() || b->IsTrigger()) && gap <= a->GetRadius() + b->GetRadius())
                    expected.emplace(a, b);
            }
        }
        ASSERT_EQ(told, expected) << "in frame " << frame;
    }
}

TEST_F(TouchTest, SolidCollidersMeetOnlyWithARigidBodyWhichHearsOfItsParts)
{
    AddShape<BoxCollider>("wall", false);
    auto& foot = AddShape<BoxCollider>("foot", false);
    SceneObject& walker = AddListener("walker");
    foot.GetTransform().SetParent(&walker.GetTransform());
    foot.GetTransform().SetEulerAngles({0, 0, 45});
    // Along the diagonal the centres are 0.8 * 1.414 = 1.13 apart. The wall's corner reaches 0.707
    // and the turned foot's face 0.5, together 1.207, so they overlap.
    walker.GetTransform().SetPosition({0.8F, 0.8F, 0});
    EXPECT_THAT(StepAndListen(), IsEmpty());
    walker.AddComponent<Rigidbody>();
    // The walker has no collider of its own, yet it hears of the foot's touch as well as the foot
    // does.
    EXPECT_THAT(StepAndListen(), ElementsAre("wall meets walker", "foot meets wall", "walker meets wall"));

    // The corner leaves the turned face at 0.854, long before the bounds part.
    walker.GetTransform().SetPosition({0.86F, 0.86F, 0});
    EXPECT_THAT(StepAndListen(),
                ElementsAre("wall parts from walker", "foot parts from wall", "walker parts from wall"));
}

TEST_F(TouchTest, FlatCollidersMeetOnlyEachOtherAtAnyDepth)
{
    AddShape<BoxCollider2D>("a", true);
    // The boxes overlap by 0.1 in x, and the 50 units between them in z do not matter. One trigger
    // in the pair is enough.
    AddShape<BoxCollider2D>("b", false).GetTransform().SetPosition({0.9F, 0, -50});
    AddShape<BoxCollider>("solid", true);
    EXPECT_THAT(StepAndListen(), ElementsAre("a enters b", "b enters a"));
}

TEST_F(TouchTest, ADestroyedColliderLeavesBeforeItsSuccessorEnters)
{
    AddShape<BoxCollider>("a", true);
    auto& replaced = AddShape<SphereCollider>("b", false);
    StepAndListen();
    // The capsule is there before the sphere goes, so the object touches "a" throughout. Touches
    // belong to colliders, though, so one must end and another begin.
    replaced.GetSceneObject().AddComponent<CapsuleCollider>();
    DestroyImmediate(&replaced);
    EXPECT_THAT(StepAndListen(), ElementsAre("a leaves b", "b leaves a", "a enters b", "b enters a"));
}

TEST_F(TouchTest, AHandlerMayDestroyEitherObject)
{
    for (const bool isOnLeaving : {false, true}) {
        for (const int doomed : {0, 1}) {
            const std::array objects{&AddShape<BoxCollider>("a", true).GetSceneObject(),
                                     &AddShape<BoxCollider>("b", true).GetSceneObject()};
            if (isOnLeaving) {
                StepAndListen();
                objects[1]->GetTransform().SetPosition({5, 0, 0});
            }
            // Runs inside the handler of "a", which is told first. Whichever object it destroys,
            // "b" must no longer hear of the touch.
            Then = [&] { DestroyImmediate(objects[doomed]); };
            EXPECT_THAT(StepAndListen(), ElementsAre(isOnLeaving ? "a leaves b" : "a enters b"));
            // Clears the survivor, so that the next round begins with no colliders.
            DestroyImmediate(objects[1 - doomed]);
        }
    }
    EXPECT_THAT(Console.Lines(), IsEmpty());
}

} // namespace
} // namespace Trunel::Engine
