/*
 * Checks lines, labels and particles by their pixels and by the callbacks they make, and the
 * random numbers on their own. The particle tests share one fountain that emits for 1 second, with
 * every particle living for 2, and drive it with fixed time steps, so counts and moments can be
 * worked out beforehand.
 */
#include "RenderFixture.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/effects/TextLabel.h"

namespace Trunel::Engine {
namespace {

using namespace Testing;

class EffectsTest : public RenderFixture {
protected:
    static ParticleSystem& BuildFountain()
    {
        return *Build(R"({"Transform": {"Position": [40, 30, 0]}, "Components": [
            {"Type": "ParticleSystem", "Looping": false, "Duration": 1, "Burst": 5, "Rate": 8, "Lifetime": [2, 2],
             "Speed": [5, 15], "Gravity": [0, -4, 0], "StartSize": 2, "EndSize": 2, "RandomSeed": 7, "StopAction": 3}]})")
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(EffectsTest, ALineKeepsItsWidthAroundCornersAndIgnoresItsObject)
{
    auto& line = Add<LineRenderer>();
    line.GetTransform().SetPosition({5, 5, 0});
    line.SetWidth(4);
    line.SetColor({1, 1, 1, 0.2F});
    line.SetPositions(std::array<Vector3, 3>{{{10, 10, 0}, {30, 10, 0}, {30, 40, 0}}});
    EXPECT_EQ(BoundsOf(Capture(), {51, 51, 51, 255}), glm::ivec4(10, 8, 22, 32));
    // The legs are 20 and 30 long. The line is translucent, so an overlap at the corner would be
    // brighter than 51 and missing from the count.
    EXPECT_EQ(CountPixels(Capture(), {51, 51, 51, 255}), 4 * 50);
}

TEST_F(EffectsTest, ALabelIsCentredOnItsObjectInItsColour)
{
    auto& label = *Build(R"({"Transform": {"Position": [50, 30, 0]},
                             "Components": [{"Type": "TextLabel", "Text": "口", "PixelsPerUnit": 1}]})")
                       .GetComponent<TextLabel>();
    label.SetColor(Red.ToColor());
    const glm::ivec4 one = BoundsOf(Capture(), Red);
    EXPECT_NEAR(one.x + one.z / 2.0, 50, 2);
    EXPECT_NEAR(one.y + one.w / 2.0, 30, 4);
    label.SetText("口口");
    // Centred text grows both ways, so a second character moves the left edge by half of its 32
    // pixels.
    EXPECT_EQ(BoundsOf(Capture(), Red).x, one.x - 16);
}

TEST_F(EffectsTest, SeededParticlesLookTheSameAtAnyFrameRateAndSpeed)
{
    ParticleSystem& fountain = BuildFountain();
    Step(12, 0.125F);
    // After 1.5 seconds there are 5 from the burst and 8 from one second of emission, and none has
    // reached its age of 2.
    EXPECT_EQ(fountain.GetParticleCount(), 13);
    const Image first = Capture();
    EXPECT_GT(CountPixels(first, White), 30);

    fountain.Play();
    fountain.SetSimulationSpeed(3);
    // 2 * 0.25 * 3 is again 1.5 seconds, in far fewer and longer steps, and must give the same
    // picture.
    Step(2, 0.25F);
    EXPECT_TRUE(Capture() == first);

    fountain.Play();
    fountain.SetRandomSeed(8);
    Step(2, 0.25F);
    EXPECT_FALSE(Capture() == first);
}

TEST_F(EffectsTest, ParticlesNotifyOnceWhenTheLastHasDied)
{
    struct Listener : Behaviour {
        void OnParticlesStopped() override { ++Stops; }
        int Stops = 0;
    };
    ParticleSystem& fountain = BuildFountain();
    const auto& listener = fountain.GetSceneObject().AddComponent<Listener>();
    // At 2.75 seconds emission is long over, but the last particles live until about 3.
    Step(11, 0.25F);
    EXPECT_EQ(listener.Stops, 0);
    Step(5, 0.25F);
    EXPECT_EQ(listener.Stops, 1);

    fountain.GetEmission().Looping = true;
    fountain.Play();
    Step(20, 0.25F);
    // A looping system must survive even an enormous time step without ending or notifying.
    fountain.SetSimulationSpeed(1e30F);
    Step(2);
    EXPECT_TRUE(fountain.IsPlaying());
    fountain.Stop();
    Step();
    // Stopping by hand notifies too, once the remaining particles are gone.
    EXPECT_EQ(listener.Stops, 2);
}

TEST(RandomTest, RangesAreFilledAndKept)
{
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(random.Range(-2, 2));
        EXPECT_THAT(random.Range(3.0F, 4.0F), testing::FloatNear(3.5F, 0.5F));
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1);
        // The span is wider than an int can hold, and the upper end is still left out.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

} // namespace
} // namespace Trunel::Engine
