/*
 * Compares calls from Lua through the binder with the same calls through hand-written C functions.
 * Run binds a free function and two classes, puts the objects into the globals beside their
 * hand-made counterparts, and times identical Lua loops over each. The hand-written side makes the
 * same checks as the binder, so the ratio shows the binder's own overhead.
 */
#include "platform/lua/Binder.h"
#include "platform/lua/State.h"
#include "support/Bench.h"

#include <fmt/format.h>
#include <lua.hpp>

namespace Trunel {
namespace {

struct Walker {
    const Lifetime& GetLifetime() const { return Life; }
    // Kept out of line, like SetPos below, so that both sides pay for a real call.
    [[gnu::noinline]] std::tuple<float, float> GetPos() const { return {X, Y}; }

    float X = 1;
    float Y = 2;
    Lifetime Life;
};

/// The same, as a class with a property, whose members Lua has to look up through a function.
struct Runner : Walker {};

[[gnu::noinline]] void SetPos(int id, float x, float y, float z)
{
    Bench::DoNotOptimize(static_cast<float>(id) + x + y + z);
}

// What one would write by hand, with the binder's checks: types, the range of the integer, and the object's life.

int SetPosByHand(lua_State* lua)
{
    const lua_Integer id = luaL_checkinteger(lua, 1);
    // A Lua integer has 64 bits. A value such as 2147483648 is refused here and not cut down to an
    // int.
    luaL_argcheck(lua, std::in_range<int>(id), 1, "out of range");
    const auto x = static_cast<float>(luaL_checknumber(lua, 2));
    const auto y = static_cast<float>(luaL_checknumber(lua, 3));
    const auto z = static_cast<float>(luaL_checknumber(lua, 4));
    SetPos(static_cast<int>(id), x, y, z);
    return 0;
}

// Owns nothing: the walker and its watcher must outlive every call from Lua.
struct HandBox {
    const Walker* Object;
    const Lifetime::Watcher* Life;
};

int GetPosByHand(lua_State* lua)
{
    const auto* box = static_cast<const HandBox*>(luaL_checkudata(lua, 1, "Walker"));
    // The watcher is asked before the object is touched, since the pointer alone can't tell
    // whether the walker still lives.
    luaL_argcheck(lua, box->Life->IsAlive(), 1, "destroyed");
    const auto [x, y] = box->Object->GetPos();
    lua_pushnumber(lua, x);
    lua_pushnumber(lua, y);
    // The number of results that Lua takes from the top of the stack.
    return 2;
}

void BindByHand(lua_State* lua, const HandBox& box)
{
    lua_register(lua, "SetPosByHand", SetPosByHand);
    *static_cast<HandBox*>(lua_newuserdatauv(lua, sizeof(HandBox), 0)) = box;
    // The metatable's name is the one that luaL_checkudata looks for in GetPosByHand. The stack
    // now holds the userdata and the metatable; the method table comes on top and goes into
    // `__index`. Each later call pops what it stores, so the stack ends as it began.
    luaL_newmetatable(lua, "Walker");
    lua_newtable(lua);
    lua_pushcfunction(lua, GetPosByHand);
    lua_setfield(lua, -2, "GetPos");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "byHand");
}

} // namespace

void Bench::Run()
{
    Lua::Api api;
    Lua::Module module(api, "Bound");
    module.Static("Util").Function("SetPos", &SetPos);
    module.Class<Walker>("Walker").Method("GetPos", &Walker::GetPos);
    module.Class<Runner, Walker>("Runner").Field("X", &Runner::X);

    // Declared before the state, so that they are destroyed after it: the hand-made box holds
    // their plain addresses.
    const Walker walker;
    const Runner runner;
    const Lifetime::Watcher life = walker.Life.Watch();
    const std::shared_ptr<Lua::State> state = Lua::State::Create();
    // The API is moved away here, so all bindings have to be made above.
    state->Install(std::move(api));
    state->GetGlobals().Set("walker", walker);
    state->GetGlobals().Set("runner", runner);
    BindByHand(state->GetMainThread(), {&walker, &life});

    const auto loop = [&](std::string_view subject, std::string_view call) {
        // The subject is fetched into a local once per run. The function loop thus measures bare
        // calls, while `it:GetPos()` also looks up the method each of the 10,000 times.
        const std::string text = fmt::format("local it = {} for i = 1, 10000 do {} end", subject, call);
        return Lua::Delegate<void()>(state->Compile(text));
    };
    constexpr std::string_view function = "it(i, 1.5, 2.5, 3.5)";
    constexpr std::string_view method = "local x, y = it:GetPos()";
    ReportAtMost("Bound function of an int and three floats / hand-written",
                 Ratio(loop("Bound.Util.SetPos", function), loop("SetPosByHand", function)), 1.2);
    ReportAtMost("Bound method with two results / hand-written", Ratio(loop("walker", method), loop("byHand", method)),
                 1.2);
    // Runner takes GetPos from its base, and the hand-written side is still the plain Walker, so
    // the ratio includes what the lookup through a function adds.
    ReportAtMost("The same, of a class that also has properties", Ratio(loop("runner", method), loop("byHand", method)),
                 1.2);
}

} // namespace Trunel
