#include "platform/lua/Reference.h"

#include "platform/lua/State.h"

#include <lua.hpp>

namespace Trunel::Lua {

struct Reference::Slot {
    Slot(lua_State* lua, int index) : Owner(State::Of(lua).weak_from_this()), Identity(lua_topointer(lua, index))
    {
        lua_pushvalue(lua, index);
        Key = luaL_ref(lua, LUA_REGISTRYINDEX);
    }

    ~Slot()
    {
        const std::shared_ptr<State> state = Owner.lock();
        if (state && lua_checkstack(state->GetMainThread(), 2))
            luaL_unref(state->GetMainThread(), LUA_REGISTRYINDEX, Key);
    }

    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    std::weak_ptr<State> Owner;
    const void* Identity;
    int Key;
};

Reference::Reference(lua_State* lua, int index)
{
    if (!lua_isnoneornil(lua, index))
        m_Slot = std::make_shared<const Slot>(lua, index);
}

Reference::operator bool() const
{
    return m_Slot && !m_Slot->Owner.expired();
}

std::shared_ptr<State> Reference::GetState() const
{
    return m_Slot ? m_Slot->Owner.lock() : nullptr;
}

const void* Reference::GetIdentity() const
{
    return m_Slot ? m_Slot->Identity : nullptr;
}

void Reference::Push(lua_State* lua) const
{
    if (GetState().get() == &State::Of(lua))
        lua_rawgeti(lua, LUA_REGISTRYINDEX, m_Slot->Key);
    else
        lua_pushnil(lua);
}

} // namespace Trunel::Lua
