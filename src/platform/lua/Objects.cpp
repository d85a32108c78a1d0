#include "platform/lua/Objects.h"

#include "platform/base/TypeName.h"
#include "platform/engine/asset/Asset.h"
#include "platform/lua/Stack.h"
#include "platform/lua/State.h"

#include <fmt/format.h>
#include <lua.hpp>

namespace Trunel::Lua::Objects {
namespace {

// Only their addresses matter: as a box's tag, and as keys of the registry.
const char BoxTag = 0;
/// From the address of an object to its box, weakly.
const char BoxesKey = 0;
/// From a class table to its engine type, and back.
const char TypesKey = 0;

/// Null when the box holds no instance of the class.
void* Cast(const Box& box, const std::type_info& type)
{
    void* pointer = box.Pointer;
    for (const ClassInfo* info = box.Class; info->Type != &type; info = info->Base) {
        if (!info->Base)
            return nullptr;
        pointer = info->ToBase(pointer);
    }
    return pointer;
}

[[noreturn]] void ThrowUnreadable(lua_State* lua, int index, const std::type_info& type)
{
    if (Is(lua, index, type))
        throw Stack::BadValue(index,
                              fmt::format("the {} is destroyed or has expired", Stack::DescribeType(lua, index)));
    const ClassInfo* info = State::Of(lua).GetApi().Find(type);
    Stack::ThrowExpected(lua, index, info ? info->FullName : ShortTypeName(type));
}

/// The most derived bound class of an instance, and the pointer that goes with it.
std::pair<const ClassInfo*, void*> Descend(const ClassInfo& info, void* pointer)
{
    for (const ClassInfo* derived : info.Derived) {
        if (void* cast = derived->FromBase ? derived->FromBase(pointer) : nullptr)
            return Descend(*derived, cast);
    }
    return {&info, pointer};
}

std::pair<const ClassInfo*, void*> Classify(const Api& api, const Instance& instance)
{
    if (const ClassInfo* exact = api.Find(*instance.DynamicType))
        return {exact, instance.Whole};
    if (const ClassInfo* declared = api.Find(*instance.Type))
        return Descend(*declared, instance.Pointer);
    throw std::logic_error(fmt::format("The class {} is not bound.", ShortTypeName(*instance.Type)));
}

void PushBox(lua_State* lua, Box box)
{
    const ClassInfo* info = box.Class;
    std::construct_at(static_cast<Box*>(lua_newuserdatauv(lua, sizeof(Box), 0)), std::move(box));
    lua_rawgetp(lua, LUA_REGISTRYINDEX, info);
    lua_setmetatable(lua, -2);
}

} // namespace

void Open(lua_State* lua)
{
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &BoxesKey);

    lua_newtable(lua);
    lua_rawsetp(lua, LUA_REGISTRYINDEX, &TypesKey);
}

int Collect(lua_State* lua)
{
    // Emptied rather than destroyed: a script's own finalizer can bring the box back.
    if (Box* box = ToBox(lua, 1)) {
        box->Life.emplace();
        if (box->Owner)
            State::Of(lua).ReleaseLater(std::move(box->Owner));
    }
    return 0;
}

Box* ToBox(lua_State* lua, int index)
{
    // The only other userdata within a script's reach is a file, which also starts with a pointer.
    void* memory = lua_touserdata(lua, index);
    return memory && *static_cast<const void**>(memory) == &BoxTag ? static_cast<Box*>(memory) : nullptr;
}

bool Is(lua_State* lua, int index, const std::type_info& type)
{
    const Box* box = ToBox(lua, index);
    for (const ClassInfo* info = box ? box->Class : nullptr; info; info = info->Base) {
        if (info->Type == &type)
            return true;
    }
    return false;
}

void* Read(lua_State* lua, int index, const std::type_info& type)
{
    const Box* box = ToBox(lua, index);
    void* pointer = box && box->IsAlive() ? Cast(*box, type) : nullptr;
    if (!pointer)
        ThrowUnreadable(lua, index, type);
    return pointer;
}

void* ReadIfAlive(lua_State* lua, int index, const std::type_info& type)
{
    if (Stack::IsNil(lua, index) || (Is(lua, index, type) && !ToBox(lua, index)->IsAlive()))
        return nullptr;
    return Read(lua, index, type);
}

std::shared_ptr<void> ReadShared(lua_State* lua, int index, const std::type_info& type)
{
    if (Stack::IsNil(lua, index))
        return nullptr;
    void* pointer = Read(lua, index, type);
    const Box& box = *ToBox(lua, index);
    if (!box.Owner)
        throw Stack::BadValue(index, fmt::format("this {} is only lent, and cannot be kept", box.Class->FullName));
    return {box.Owner, pointer};
}

void Push(lua_State* lua, Instance instance)
{
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &BoxesKey);
    lua_rawgetp(lua, -1, instance.Whole);
    Box* known = ToBox(lua, -1);
    if (known && known->IsAlive() && known->DynamicType == instance.DynamicType) {
        if (!known->Owner)
            known->Owner = std::move(instance.Owner);
    } else {
        lua_pop(lua, 1);
        const auto [info, pointer] = Classify(State::Of(lua).GetApi(), instance);
        const auto life = instance.Life ? std::optional(instance.Life->Watch()) : std::nullopt;
        PushBox(lua, {&BoxTag, info, pointer, instance.DynamicType, std::move(instance.Owner), life});
        lua_pushvalue(lua, -1);
        lua_rawsetp(lua, -3, instance.Whole);
    }
    lua_remove(lua, -2);
}

void PushEngineObject(lua_State* lua, const Engine::Object* object)
{
    auto* shown = const_cast<Engine::Object*>(object);
    std::shared_ptr<Engine::Asset> owner;
    if (auto* asset = dynamic_cast<Engine::Asset*>(shown)) {
        owner = asset->weak_from_this().lock();
        shown = asset->AsObject();
    }
    if (!shown || shown->IsDestroyed())
        return lua_pushnil(lua);
    Push(lua, {shown, &typeid(Engine::Object), dynamic_cast<void*>(shown), &typeid(*shown), std::move(owner),
               &shown->GetLifetime()});
}

void PushEvent(lua_State* lua, EventAccess access)
{
    std::optional<Lifetime::Watcher> life;
    if (const Box* owner = ToBox(lua, 1)) {
        access.Owner = owner->Owner;
        life = owner->Life;
    }
    const auto shared = std::make_shared<EventAccess>(std::move(access));
    const std::type_info& type = typeid(EventAccess);
    PushBox(lua, {&BoxTag, State::Of(lua).GetApi().Find(type), shared.get(), &type, shared, std::move(life)});
}

void CheckEnum(lua_State* lua, int index, const std::type_info& type, std::int64_t value)
{
    const ClassInfo* info = State::Of(lua).GetApi().Find(type);
    const auto isThatValue = [&](const MemberInfo& member) { return member.Constant == Value(value); };
    if (info && std::ranges::none_of(info->Members, isThatValue))
        throw Stack::BadValue(index, fmt::format("{} is no {}", value, info->FullName));
}

void RegisterClassTable(lua_State* lua, const ClassInfo& info)
{
    if (!info.EngineType)
        return;
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &TypesKey);
    lua_pushvalue(lua, -2);
    lua_rawsetp(lua, -2, info.EngineType);
    lua_pushvalue(lua, -2);
    lua_pushlightuserdata(lua, const_cast<Engine::Type*>(info.EngineType));
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

const Engine::Type* ToType(lua_State* lua, int index)
{
    if (!Stack::IsTable(lua, index))
        return nullptr;
    index = lua_absindex(lua, index);
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &TypesKey);
    lua_pushvalue(lua, index);
    lua_rawget(lua, -2);
    const auto* type = static_cast<const Engine::Type*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return type;
}

void PushType(lua_State* lua, const Engine::Type& type)
{
    lua_rawgetp(lua, LUA_REGISTRYINDEX, &TypesKey);
    lua_rawgetp(lua, -1, &type);
    lua_remove(lua, -2);
}

} // namespace Trunel::Lua::Objects
