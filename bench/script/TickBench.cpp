/*
 * Measures what a Lua tick costs in memory, once as C++ heap allocations and once as bytes of
 * Lua's own heap, each against a target of zero. A small script goes into a test engine, a manager
 * loads it, and one closure then drives both measurements.
 */
#include "kernel/config/ConfigComponent.h"
#include "script/EditorLuaLoader.h"
#include "script/LuaManager.h"
#include "support/Bench.h"
#include "support/TestEngine.h"

namespace Trunel {

void Bench::Run()
{
    Testing::TestEngine engine;
    engine.WriteConfig("Game.txt", "[Lua]\nLuaPath=Lua");
    engine.AppDir.Write("Lua/main.lua",
                        "GameMain = {time = 0} function GameMain:Tick(dt) self.time = self.time + dt end");
    engine.Add<ConfigComponent>().InitComponent();

    const auto manager = std::make_shared<LuaManager>(LuaMainInfo(), nullptr);
    manager->SetLuaLoader(std::make_shared<EditorLuaLoader>());
    manager->Init(nullptr, nullptr);
    manager->InitLuaMain();
    const auto tick = [&] { manager->Update(0.5F, 0.5F); };
    ReportAtMost("Heap allocations of a Tick", Allocations(tick), 0);

    // Lua has an allocator of its own, which the count above does not see.
    Lua::State& state = *manager->GetLuaEnv();
    // A tick that never reached the script would meet both targets, so the assert makes sure that
    // time has moved. With the collector stopped, garbage that a tick leaves stays in the count.
    state.DoString("assert(GameMain.time > 0) collectgarbage('stop')");
    const Lua::Delegate<double()> countBytes(state.Compile("return collectgarbage('count') * 1024"));
    // The first result is dropped, so that whatever a first call sets up falls before the
    // baseline.
    countBytes();
    const double before = countBytes();
    constexpr int tickCount = 1000;
    for (int i = 0; i < tickCount; ++i)
        tick();
    ReportAtMost("Bytes of Lua memory that a Tick allocates", (countBytes() - before) / tickCount, 0);
}

} // namespace Trunel
