#include "platform/lua/Dispatch.h"

#include "platform/lua/Boundary.h"
#include "platform/lua/Stack.h"
#include "platform/lua/State.h"

#include <fmt/format.h>
#include <lua.hpp>

#include <algorithm>

namespace Trunel::Lua::Dispatch {
namespace {

std::string NameArgument(const MemberInfo& member, int index)
{
    if (index < 0)
        return "table entry";
    const bool hasSelf = member.Kind == MemberKind::Method || member.Kind == MemberKind::Property;
    if (hasSelf && index == 1)
        return "self";
    if (member.Kind == MemberKind::Property || member.Kind == MemberKind::StaticProperty)
        return "value";
    return fmt::format("argument #{}", hasSelf ? index - 1 : index);
}

bool IsMemberName(const Api& api, std::string_view name)
{
    return std::ranges::any_of(api.GetClasses(), [&](const ClassInfo& type) {
        return std::ranges::find(type.Members, name, &MemberInfo::FullName) != type.Members.end();
    });
}

/// Whether the message is one that a boundary raised, "main:7: NetComponent.HttpGet: ...", or without the place.
bool NamesMember(const Api& api, std::string_view message)
{
    const std::size_t placeEnd = message.find(": ");
    if (placeEnd == std::string_view::npos)
        return false;
    const std::string_view place = message.substr(0, placeEnd);
    const std::string_view line = place.substr(std::min(place.rfind(':'), place.size()));
    if (line.size() > 1 && line.find_first_not_of("0123456789", 1) == std::string_view::npos)
        message.remove_prefix(placeEnd + 2);
    return IsMemberName(api, message.substr(0, message.find(": ")));
}

ErrorText DescribeFailure(lua_State* lua, const MemberInfo& member, const std::exception& error)
{
    // A boundary's message that a callback let through goes on as it stands: an error that passes out through member
    // after member stays the size it started with.
    if (dynamic_cast<const LuaException*>(&error) && NamesMember(State::Of(lua).GetApi(), error.what()))
        return {error.what(), true};
    if (const auto* bad = dynamic_cast<const Stack::BadValue*>(&error))
        return {fmt::format("{}: bad {} ({})", member.FullName, NameArgument(member, bad->Index), error.what())};
    return {fmt::format("{}: {}", member.FullName, DescribeException(error))};
}

template <class Body>
int RunAs(lua_State* lua, const MemberInfo& member, Body body)
{
    const auto guarded = [&] {
        // Scripts' finalizers run while the state closes, when what they would call is coming apart.
        if (State::Of(lua).IsClosing()) [[unlikely]]
            throw LuaException("the Lua state is closing");
        return body();
    };
    return AtBoundary(lua, guarded, [&](const std::exception& error) { return DescribeFailure(lua, member, error); });
}

int Run(lua_State* lua, const Overload& overload)
{
    return overload.Type->Run(lua, overload.Target.data());
}

int CountParameters(const Overload& overload)
{
    return static_cast<int>(overload.Type->Parameters.size());
}

/// The stack index of the first parameter that has a default.
int FindFirstDefault(const Overload& overload)
{
    return CountParameters(overload) - static_cast<int>(overload.Defaults.size()) + 1;
}

/// Whether the overload takes the arguments up to `top`; those past it are nil and ignored.
bool Accepts(lua_State* lua, const Overload& overload, int top)
{
    const int count = CountParameters(overload);
    if (top > count && !overload.Type->IsVariadic)
        return false;
    for (int index = 1; index <= count; ++index) {
        const bool isDefaulted = index >= FindFirstDefault(overload) && lua_isnoneornil(lua, index);
        if (!isDefaulted && !overload.Type->Parameters[index - 1](lua, index))
            return false;
    }
    return true;
}

/// The first overload that takes the most of the arguments: trailing nils are ignored only as far as needed, so an
/// explicit nil reaches the form that has a parameter for it (`ShowAd(codeID, nil)`, not `ShowAd(extra)`).
const Overload& Choose(lua_State* lua, const MemberInfo& member)
{
    if (member.Overloads.size() == 1)
        return member.Overloads.front();
    int lowest = lua_gettop(lua);
    while (lowest > 0 && lua_isnil(lua, lowest))
        --lowest;
    for (int top = lua_gettop(lua); top >= lowest; --top) {
        for (const Overload& overload : member.Overloads) {
            if (Accepts(lua, overload, top))
                return overload;
        }
    }
    std::vector<std::string> types;
    for (int index = 1; index <= lua_gettop(lua); ++index)
        types.push_back(Stack::DescribeType(lua, index));
    throw std::invalid_argument(fmt::format("no overload takes ({})", fmt::join(types, ", ")));
}

void ApplyDefaults(lua_State* lua, const Overload& overload)
{
    if (overload.Defaults.empty())
        return;
    luaL_checkstack(lua, CountParameters(overload) + LUA_MINSTACK, nullptr);
    lua_settop(lua, CountParameters(overload));
    int index = FindFirstDefault(overload);
    for (const Value& value : overload.Defaults) {
        if (lua_isnil(lua, index)) {
            Stack::PushValue(lua, value);
            lua_replace(lua, index);
        }
        ++index;
    }
}

const MemberInfo& GetCalledMember(lua_State* lua)
{
    return *static_cast<const MemberInfo*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// For the usual member, which has one overload and no defaults.
int CallDirectly(lua_State* lua)
{
    const MemberInfo& member = GetCalledMember(lua);
    return RunAs(lua, member, [&] { return Run(lua, member.Overloads.front()); });
}

int CallChosen(lua_State* lua)
{
    const MemberInfo& member = GetCalledMember(lua);
    return RunAs(lua, member, [&] {
        const Overload& overload = Choose(lua, member);
        ApplyDefaults(lua, overload);
        return Run(lua, overload);
    });
}

int Construct(lua_State* lua)
{
    if (lua_gettop(lua) > 0)
        lua_remove(lua, 1);
    return CallChosen(lua);
}

} // namespace

void PushFunction(lua_State* lua, const MemberInfo& member)
{
    const bool isPlain = member.Overloads.size() == 1 && member.Overloads.front().Defaults.empty();
    const lua_CFunction call = isPlain ? CallDirectly : CallChosen;
    lua_pushlightuserdata(lua, const_cast<MemberInfo*>(&member));
    lua_pushcclosure(lua, member.Kind == MemberKind::Constructor ? Construct : call, 1);
}

int Index(lua_State* lua)
{
    if (lua_gettop(lua) != 2)
        return 0;
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA)
        return 1;
    const auto& property = *static_cast<const MemberInfo*>(lua_touserdata(lua, 2));
    lua_settop(lua, property.Kind == MemberKind::Property ? 1 : 0);
    return RunAs(lua, property, [&] {
        if (property.Overloads.empty())
            throw std::invalid_argument("the property cannot be read");
        return Run(lua, property.Overloads.front());
    });
}

int NewIndex(lua_State* lua)
{
    lua_settop(lua, 3);
    lua_pushvalue(lua, 2);
    if (lua_rawget(lua, lua_upvalueindex(1)) != LUA_TLIGHTUSERDATA) {
        luaL_getmetafield(lua, 1, "__name");
        return luaL_error(lua, "%s has no property '%s'", lua_tostring(lua, -1), lua_tostring(lua, 2));
    }
    const auto& property = *static_cast<const MemberInfo*>(lua_touserdata(lua, 4));
    const int valueIndex = property.Kind == MemberKind::Property ? 2 : 1;
    lua_copy(lua, 3, valueIndex);
    lua_settop(lua, valueIndex);
    return RunAs(lua, property, [&] {
        if (!property.Setter)
            throw std::invalid_argument("the property is read-only");
        return Run(lua, *property.Setter);
    });
}

} // namespace Trunel::Lua::Dispatch
