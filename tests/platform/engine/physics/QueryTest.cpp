/*
 * Compares the physics queries with answers worked out by other means. The first test builds one
 * random collider at a time, together with a function for the distance to its surface, and uses
 * that function to predict rays, closest points and sphere searches. The second uses a small fixed
 * scene that it changes between queries without stepping a frame, so each query has to see the
 * latest transforms and settings.
 */
#include "platform/engine/physics/Colliders.h"
#include "platform/engine/physics/Physics.h"
#include "support/Near.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <random>

namespace Trunel::Engine {
namespace {

using Testing::Near;

struct PhysicsQueryTest : testing::Test, Testing::TestHost {
    /// A collider, and the distance from its surface worked out from its settings alone.
    struct Subject {
        Collider& Shape;
        std::function<float(Vector3)> Distance;
    };

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(Random); }
    Vector3 Within(float low, float high) { return {Between(low, high), Between(low, high), Between(low, high)}; }

    // Makes a box, sphere or capsule for kind 0, 1 or 2. The returned Distance holds a reference
    // to the transform, so it must not be called once the object is destroyed.
    Subject AddRandom(int kind)
    {
        SceneObject& object = SceneObject::Create("Subject");
        Transform& transform = object.GetTransform();
        const Vector3 scale = Within(0.5F, 2);
        const Vector3 center = Within(-1, 1);
        // The mirrored x axis checks that a negative scale does not upset the shapes.
        transform.SetLocalScale(scale * Vector3(-1, 1, 1));
        transform.SetEulerAngles(Within(0, 360));
        transform.SetPosition(Within(-1, 1));
        const auto toLocal = [&transform, center](Vector3 point) {
            // Multiplying by the scale again turns local units back into world lengths, as seen
            // from the shape's centre and along its axes. Distances measured there are therefore
            // true ones.
            return (transform.InverseTransformPoint(point) - center) * transform.GetLocalScale();
        };
        const auto finish = [&](Collider& shape, auto distance) {
            shape.SetCenter(center);
            return Subject{shape, [=](Vector3 point) { return distance(toLocal(point)); }};
        };
        if (kind == 0) {
            auto& box = object.AddComponent<BoxCollider>();
            box.SetSize({1, 2, 3});
            const Vector3 half = scale * Vector3(0.5F, 1, 1.5F);
            // Zero everywhere inside the box, whereas the other two shapes give negative values
            // inside.
            return finish(box, [=](Vector3 p) { return glm::length(glm::max(glm::abs(p) - half, 0.0F)); });
        }
        if (kind == 1) {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(1);
            // A sphere stays round under an uneven scale and takes the largest factor.
            return finish(sphere, [=](Vector3 p) { return glm::length(p) - std::max({scale.x, scale.y, scale.z}); });
        }
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetDirection(2);
        capsule.SetHeight(5);
        const float radius = 0.5F * std::max(scale.x, scale.y);
        // Half the height less the rounded end. With scales from 0.5 to 2 it is at least 2.5 * 0.5
        // - 1 = 0.25, so the bounds given to clamp stay in order.
        const float reach = 2.5F * scale.z - radius;
        return finish(capsule,
                      [=](Vector3 p) { return glm::distance(p, {0, 0, std::clamp(p.z, -reach, reach)}) - radius; });
    }

    std::mt19937 Random{7};
};

TEST_F(PhysicsQueryTest, RaysSpheresAndClosestPointsAgreeWithTheShapesEquations)
{
    int hits = 0;
    int overlaps = 0;
    for (int i = 0; i < 600; ++i) {
        const auto [shape, distance] = AddRandom(i % 3);
        // No shape reaches further than about 10.2 from the origin (1.7 for its position, 3.5 for
        // its centre, 5 for its size), so a ray from 12 starts outside, and by 30 it has passed
        // everything.
        const Vector3 origin = glm::normalize(Within(-1, 1)) * 12.0F;
        const Ray ray{origin, glm::normalize(Within(-2, 2) - origin)};

        // No step as long as the distance to the surface can cross it.
        float along = 0;
        while (along < 30 && distance(origin + ray.direction * along) > 1e-5F)
            along += distance(origin + ray.direction * along);
        const std::optional<RayHit> hit = Physics::CastRay(ray);
        ASSERT_EQ(hit.has_value(), along < 30) << i;
        if (hit) {
            ++hits;
            EXPECT_NEAR(hit->Distance, along, 2e-3) << i;
            // One normal's length off the surface the distance must be 1, which holds only for a
            // unit normal that points straight out.
            EXPECT_NEAR(distance(hit->Point + hit->Normal), 1, 2e-3) << i;
        }

        const Vector3 point = Within(-4, 4);
        const float gap = std::max(distance(point), 0.0F);
        overlaps += gap == 0;
        EXPECT_NEAR(glm::distance(shape.GetClosestPoint(point), point), gap, 1e-4) << i;
        EXPECT_LT(distance(shape.GetClosestPoint(point)), 1e-4) << i;
        EXPECT_EQ(Physics::FindInSphere(point, gap + 1e-3F).size(), 1) << i;
        // Inside the shape the gap is 0, and a sphere of radius 0 must still find it.
        EXPECT_EQ(Physics::FindInSphere(point, gap * 0.99F).size(), gap == 0 ? 1 : 0) << i;
        // A shape left behind would add to the hits and counts of the next round.
        DestroyImmediate(&shape.GetSceneObject());
    }
    // Guards the test itself: hits and misses must both be common enough to mean something.
    EXPECT_GT(std::min(hits, 600 - hits), 100);
    EXPECT_GT(overlaps, 5);
}

TEST_F(PhysicsQueryTest, ARayHeedsDistanceLayersAndChangesMadeInTheSameFrame)
{
    auto& distant = Add<BoxCollider>();
    auto& close = Add<SphereCollider>();
    Add<BoxCollider2D>().SetCenter({0, 0, 2});
    SceneObject& carrier = SceneObject::Create("Carrier");
    distant.GetTransform().SetParent(&carrier.GetTransform());
    distant.GetSceneObject().SetLayer(31);
    close.SetCenter({0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 3}};
    EXPECT_EQ(Physics::CastRayThrough(ray).size(), 1) << "it starts inside the box";

    carrier.GetTransform().SetPosition({0, 0, 10});
    EXPECT_EQ(Physics::CastRayThrough(ray).size(), 2);
    EXPECT_EQ(Physics::CastRay(ray)->Collider.Get(), &close);
    // The sphere begins at 5 - 0.5 = 4.5. The limit is a length, not a multiple of the direction,
    // since 4.4 times 3 would reach well past it.
    EXPECT_FALSE(Physics::CastRay(ray, 4.4F));
    EXPECT_TRUE(Near(Physics::CastRay(ray, 10, 1 << 31)->Point, {0, 0, 9.5F}));

    close.SetEnabled(false);
    EXPECT_EQ(Physics::CastRay(ray)->Collider.Get(), &distant);
    // A collider at NAN is not hit, and must come back once its position is finite again.
    carrier.GetTransform().SetPosition({NAN, 0, 0});
    EXPECT_FALSE(Physics::CastRay(ray));
    carrier.GetTransform().SetPosition({0, 0, 3});
    EXPECT_TRUE(Physics::CastRay(ray));
    EXPECT_FALSE(Physics::CastRay({{NAN, 0, 0}}) || Physics::CastRay({{}, {}}) || Physics::CastRay(ray, NAN));
    // The disabled sphere and the flat box stay out even of an endless radius.
    EXPECT_THAT(Physics::FindInSphere({}, INFINITY), testing::ElementsAre(&distant));
}

} // namespace
} // namespace Trunel::Engine
