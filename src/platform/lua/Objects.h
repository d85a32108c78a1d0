#pragma once

#include "platform/base/Lifetime.h"
#include "platform/lua/Api.h"
#include "platform/lua/Reference.h"

namespace Trunel::Engine {
class Object;
}

/// C++ objects, enumerations and types as Lua values. Readers throw Stack::BadValue.
namespace Trunel::Lua::Objects {

/// The content of the userdata that stands for an object.
struct Box {
    /// Tells a box from the standard library's userdata.
    const void* Tag;
    const ClassInfo* Class;
    /// To an instance of Class.
    void* Pointer;
    const std::type_info* DynamicType;
    /// Empty for an object that someone else owns.
    std::shared_ptr<void> Owner;
    std::optional<Lifetime::Watcher> Life;

    bool IsAlive() const { return !Life || Life->IsAlive(); }
};

/// An object on its way to Lua. It has an owner, a lifetime or both.
struct Instance {
    void* Pointer;
    const std::type_info* Type;
    /// The complete object, and its class.
    void* Whole;
    const std::type_info* DynamicType;
    std::shared_ptr<void> Owner;
    const Lifetime* Life = nullptr;
};

/// What scripts see of an Event: an object with Add and Remove, which is valid for as long as the event's owner is.
struct EventAccess {
    void* Event;
    void (*Add)(void* event, const Reference& handler);
    void (*Remove)(void* event, const Reference& handler);
    std::shared_ptr<void> Owner;
};

/// Prepares a new state.
void Open(lua_State* lua);
/// The `__gc` of every box.
int Collect(lua_State* lua);

/// Null for any other value.
Box* ToBox(lua_State* lua, int index);
/// Whether the value is an instance of the class, alive or not.
bool Is(lua_State* lua, int index, const std::type_info& type);

void* Read(lua_State* lua, int index, const std::type_info& type);
/// Null for nil and for an object that has gone.
void* ReadIfAlive(lua_State* lua, int index, const std::type_info& type);
std::shared_ptr<void> ReadShared(lua_State* lua, int index, const std::type_info& type);

/// Throws std::logic_error when the class is not bound.
void Push(lua_State* lua, Instance instance);
/// Nil for null and for an object that is destroyed. A template shows as its scene object, which then keeps it loaded.
void PushEngineObject(lua_State* lua, const Engine::Object* object);
/// The event belongs to the first argument of the running call, if that is an object.
void PushEvent(lua_State* lua, EventAccess access);

/// Throws when the enumeration is bound and has no such value.
void CheckEnum(lua_State* lua, int index, const std::type_info& type, std::int64_t value);

/// Makes the table on top of the stack the one that stands for the class.
void RegisterClassTable(lua_State* lua, const ClassInfo& info);
/// Null unless the value is the table of an engine class.
const Engine::Type* ToType(lua_State* lua, int index);
/// Nil for a class that is not bound.
void PushType(lua_State* lua, const Engine::Type& type);

} // namespace Trunel::Lua::Objects
