#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "platform/engine/core/Host.h"
#include "player/ComponentCatalog.h"
#include "player/StartScene.h"
#include "support/Bench.h"
#include "support/TempDir.h"

namespace Trunel {

void Bench::Run()
{
    const Testing::TempDir app;
    const Testing::TempDir data;
    Engine::Host host({.AppPath = app.Path(), .PersistentDataPath = data.Path()});
    Player::RegisterComponentTypes();
    Player::CreateStartScene({});
    // With no time passing, start-up stays in the wait for its first retry and every component is idle.
    const auto step = [&] { host.Step(0); };
    Seconds(step);
    ReportAtMost("Heap allocations of an idle frame, with every component", Allocations(step), 0);

    ReportAtMost("Heap allocations of a pool acquire and release",
                 Allocations([] { DoNotOptimize(ReferencePool::Acquire<NoParamEventArgs>().get()); }), 0);

    auto& base = GameEntry::RequireComponent<BaseComponent>();
    base.BeforeEnterBackground.Add([](BaseComponent&, auto& e) { DoNotOptimize(e.CurTimeStamp); });
    ReportAtMost("Heap allocations of raising an event",
                 Allocations([&] { RaiseEvent(base.BeforeEnterBackground, base, 1); }), 0);
}

} // namespace Trunel
