/*
 * Measures how the per-frame cost of placing objects from Lua, running tweens and moving trigger
 * colliders grows with the number of live objects. Each measuring function builds a fresh engine,
 * fills it with `count` objects and returns one figure: seconds, seconds per item, or allocations.
 * CompareCounts runs such a function for a large and a small count and divides the two, and Run
 * reports each result with the bound it must keep. The random numbers are seeded alike each time,
 * so a given count gives the same scene in each round.
 */
#include "bindings/Bindings.h"
#include "platform/engine/physics/Colliders.h"
#include "platform/lua/Delegate.h"
#include "platform/lua/State.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/tween/TweenComponent.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

#include <cmath>
#include <random>

namespace Trunel::Bench {
namespace {

using Engine::SceneObject;

/// How much more `measure(count)` gives for many than for few. Each needs an engine of its own, so the two take turns.
double CompareCounts(int many, int few, double (*measure)(int count))
{
    // Starting from infinity lets the first round set both figures. Each side then keeps its least
    // value of three rounds, so a round that something else slowed down does not decide the ratio.
    double large = INFINITY;
    double small = INFINITY;
    for (int round = 0; round < 3; ++round) {
        large = std::min(large, measure(many));
        small = std::min(small, measure(few));
    }
    return large / small;
}

/// Each frame of the script moves 100 objects, spread evenly among the live ones.
double SecondsToPlaceByID(int count)
{
    const Testing::TestEngine engine;
    std::vector<Engine::InstanceId> ids;
    for (int i = 0; i < count; ++i) {
        const Engine::InstanceId id = SceneObject::Create("Unit").GetInstanceID();
        // With 100,000 objects the divisor is 1,000, so the objects 0, 1,000, ... 99,000 are kept;
        // with 100 it is 1 and all are kept. Both ways the script gets 100 IDs. A count below 100
        // would make the divisor zero.
        if (i % (count / 100) == 0)
            ids.push_back(id);
    }
    const auto state = Lua::State::Create();
    state->Install(Bindings::CreateApi());
    state->GetGlobals().Set("ids", ids);
    // The script looks up the table and the function once per run and holds them in locals, so the
    // loop itself costs little besides the bound calls.
    return Seconds(Lua::Delegate<void()>(state->Compile(R"(
        local ids, place = ids, Trunel.EngineUtil.SetPosByInstanceID
        for i = 1, #ids do place(ids[i], i, 2, 3) end)")));
}

void StartTweens(Testing::TestEngine& engine, int count)
{
    auto& registry = engine.Add<TweenComponent>();
    registry.InitComponent();
    for (int i = 0; i < count; ++i) {
        const auto tween = Tweens::Move(SceneObject::Create("Unit").GetTransform(), {1, 2, 3}, 2);
        // Endless loops keep all the tweens running however many frames the measurement steps, so
        // the count that the cost is divided by stays true.
        tween->SetLoops(Tweens::Tween::Forever, Tweens::LoopType::BackAndForth);
        registry.GetTweenManager().AddTween(tween);
    }
}

double SecondsPerTween(int count)
{
    Testing::TestEngine engine;
    StartTweens(engine, count);
    return Seconds([&] { engine.Step(); }) / count;
}

double AllocationsPerFrameOfTweens()
{
    Testing::TestEngine engine;
    StartTweens(engine, 10'000);
    return Allocations([&] { engine.Step(); });
}

/// Triggers at the same density for any count, all of them walking to and fro.
double SecondsPerCollider(int count)
{
    Testing::TestEngine engine;
    std::mt19937 random(1);
    // The side grows with the root of the count, which leaves an area of 16 per collider: 40 x 40
    // for 100 of them, 400 x 400 for 10,000.
    std::uniform_real_distribution<float> across(0, 4 * std::sqrt(static_cast<float>(count)));
    std::uniform_real_distribution<float> pace(-0.03F, 0.03F);
    std::vector<std::pair<Engine::Transform*, Vector3>> walkers;
    for (int i = 0; i < count; ++i) {
        auto& collider = engine.Add<Engine::SphereCollider>();
        collider.SetTrigger(true);
        collider.GetTransform().SetPosition({across(random), across(random), 0});
        walkers.emplace_back(&collider.GetTransform(), Vector3(pace(random), pace(random), 0));
    }
    int frame = 0;
    const auto step = [&] {
        // The integer division changes direction every 60 frames: frames 0 to 59 go forward, 60 to
        // 119 back. A walker thus strays about 60 * 0.03 = 1.8 at most along an axis, and the
        // density holds however long the run.
        const float way = frame++ / 60 % 2 == 0 ? 1 : -1;
        for (const auto& [transform, stride] : walkers)
            transform->SetLocalPosition(transform->GetLocalPosition() + stride * way);
        engine.Step();
    };
    return Seconds(step) / count;
}

} // namespace

void Run()
{
    // Both counts place 100 objects per run, so this ratio shows only what the number of other
    // live objects adds to a lookup.
    ReportAtMost("SetPosByInstanceID from Lua, 100,000 live objects vs 100",
                 CompareCounts(100'000, 100, SecondsToPlaceByID), 2);
    ReportAtMost("Cost per tween, 10,000 running vs 100", CompareCounts(10'000, 100, SecondsPerTween), 1.5);
    ReportAtMost("Heap allocations of a frame with 10,000 tweens", AllocationsPerFrameOfTweens(), 0);
    ReportAtMost("Physics step per moving collider, 10,000 vs 100", CompareCounts(10'000, 100, SecondsPerCollider), 3);
}

} // namespace Trunel::Bench
