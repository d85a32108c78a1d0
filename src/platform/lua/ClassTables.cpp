/*
 * Makes the Lua tables through which scripts reach the bound classes. Each class gets a metatable
 * for its instances, kept in the registry, and a class table, set under each of its names. Both
 * are filled by `PushMembers`, which copies inherited members in, so a lookup need not climb the
 * chain of bases. The Lua values point into the `Api`, which therefore has to outlive the state
 * and stay in place.
 */
#include "platform/lua/ClassTables.h"

#include "platform/lua/Binder.h"
#include "platform/lua/Dispatch.h"

#include <fmt/format.h>
#include <lua.hpp>

namespace Trunel::Lua {
namespace {

void BindEventAccess(Api& api)
{
    using Objects::EventAccess;
    using Handler = Delegate<void()>;
    Module(api, "Engine")
        .Class<EventAccess>("Event")
        .Method("Add",
                [](EventAccess& access, const Handler& handler) {
                    // Nil reads as an empty handler, which `Add` refuses and `Remove` ignores. The
                    // handler is argument 2, as the event itself is argument 1.
                    if (!handler)
                        throw Stack::BadValue(2, "function expected, got nil");
                    access.Add(access.Event, handler.GetFunction());
                })
        .Method("Remove", [](EventAccess& access, const Handler& handler) {
            if (handler)
                access.Remove(access.Event, handler.GetFunction());
        });
}

void PushMember(lua_State* lua, const MemberInfo& member)
{
    // A property is stored as a light userdata that points to its `MemberInfo`. `PushMembers` goes
    // by that type to tell whether the table holds a property.
    if (member.Kind == MemberKind::Constant)
        Stack::PushValue(lua, member.Constant);
    else if (member.Kind == MemberKind::Property || member.Kind == MemberKind::StaticProperty)
        lua_pushlightuserdata(lua, const_cast<MemberInfo*>(&member));
    else
        Dispatch::PushFunction(lua, member);
}

/// Pushes a table of the members of those kinds, the inherited ones included. Returns whether it has a property.
bool PushMembers(lua_State* lua, const ClassInfo& info, std::initializer_list<MemberKind> kinds)
{
    bool hasProperty = false;
    // The base's members go in first, so a member of the same name in the derived class replaces
    // the inherited one.
    if (info.Base)
        hasProperty = PushMembers(lua, *info.Base, kinds);
    else
        lua_newtable(lua);
    for (const MemberInfo& member : info.Members) {
        if (std::ranges::find(kinds, member.Kind) == kinds.end())
            continue;
        PushMember(lua, member);
        hasProperty = hasProperty || lua_islightuserdata(lua, -1);
        lua_setfield(lua, -2, member.Name.c_str());
    }
    return hasProperty;
}

/// Pushes a metatable that serves the members of those kinds, and that scripts can neither read nor replace.
void PushMetatable(lua_State* lua, const ClassInfo& info, std::initializer_list<MemberKind> kinds)
{
    lua_newtable(lua);
    // With `__metatable` set, `getmetatable` gives scripts this name instead of the table, and
    // `setmetatable` raises an error.
    for (const char* key : {"__name", "__metatable"}) {
        Stack::PushString(lua, info.FullName);
        lua_setfield(lua, -2, key);
    }
    const bool hasProperty = PushMembers(lua, info, kinds);
    // The copy becomes the upvalue of `NewIndex`, and the original stays on top for `__index`. The
    // metatable is then third from the top, hence the -3.
    lua_pushvalue(lua, -1);
    lua_pushcclosure(lua, Dispatch::NewIndex, 1);
    lua_setfield(lua, -3, "__newindex");
    // Without properties the table itself will do, and Lua finds a method without a call.
    if (hasProperty)
        lua_pushcclosure(lua, Dispatch::Index, 1);
    lua_setfield(lua, -2, "__index");
}

void CreateInstanceMetatable(lua_State* lua, const ClassInfo& info)
{
    PushMetatable(lua, info, {MemberKind::Method, MemberKind::Property});
    lua_pushcfunction(lua, Objects::Collect);
    // This has to be set before the first instance gets the metatable: Lua marks an object for
    // finalization only if `__gc` is there at that moment.
    lua_setfield(lua, -2, "__gc");
    // The key is the address of the `ClassInfo`, so no class name can clash with it. The call also
    // pops the metatable.
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &info);
}

void CreateClassTable(lua_State* lua, const ClassInfo& info)
{
    PushMembers(lua, info, {MemberKind::Method, MemberKind::Function, MemberKind::Constant});
    Objects::RegisterClassTable(lua, info);
    // Each round starts and ends with the class table on top. The globals and the module's table,
    // made if absent, go above it, which puts it at -3 for the copy.
    for (const auto& [module, name] : info.Names) {
        lua_pushglobaltable(lua);
        luaL_getsubtable(lua, -1, module.c_str());
        lua_pushvalue(lua, -3);
        lua_setfield(lua, -2, name.c_str());
        lua_pop(lua, 2);
    }

    // Lua asks this metatable only for keys that the class table lacks. Static properties are left
    // out of that table above, so reading or writing one gets here.
    PushMetatable(lua, info, {MemberKind::StaticProperty});
    // Only the class's own members are searched, so a constructor is not inherited. One match is
    // enough, since all constructors are overloads of one member.
    const auto constructor = std::ranges::find(info.Members, MemberKind::Constructor, &MemberInfo::Kind);
    if (constructor != info.Members.end()) {
        Dispatch::PushFunction(lua, *constructor);
        lua_setfield(lua, -2, "__call");
    }
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
}

} // namespace

void CreateClassTables(lua_State* lua, Api& api)
{
    // This has to come before the loop, so that the event class gets its tables along with the
    // others.
    BindEventAccess(api);
    for (const ClassInfo& info : api.GetClasses()) {
        // An entry without names was only mentioned, by `Extend` or as a base, and never bound
        // under a name.
        if (info.Names.empty())
            throw std::logic_error(fmt::format("The class {} is used but not bound.", FullTypeName(*info.Type)));
        CreateInstanceMetatable(lua, info);
        CreateClassTable(lua, info);
    }
}

} // namespace Trunel::Lua
