#pragma once

#include "platform/base/Value.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>

struct lua_State;

namespace Trunel::Engine {
class Type;
}

namespace Trunel::Lua {

/// Whether the value at that place of the stack is of a parameter's kind.
using Matcher = bool (*)(lua_State* lua, int index);

/// What all the C++ functions of one type share.
struct Signature {
    /// Reads the arguments, calls the function that `target` points to, and returns how many results it pushed.
    int (*Run)(lua_State* lua, const void* target);
    std::span<const Matcher> Parameters;
    /// The last parameter takes all the remaining arguments.
    bool IsVariadic = false;
};

/// A pointer to a function or member, without its type.
struct Callable {
    const Signature* Type = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> Target{};
};

struct Overload : Callable {
    /// What nil stands for in the last parameters.
    ValueList Defaults;
};

enum class MemberKind { Constructor, Method, Function, Property, StaticProperty, Constant };

struct MemberInfo {
    MemberKind Kind;
    std::string Name;
    /// "NetComponent.HttpGet"
    std::string FullName;
    /// For a property, its getter, if it has one.
    std::vector<Overload> Overloads;
    std::optional<Overload> Setter;
    Value Constant;
};

/// A class, a class of static members or an enumeration.
struct ClassInfo {
    const std::type_info* Type = nullptr;
    /// The first of its names: "Trunel.NetComponent".
    std::string FullName;
    /// Module and name of each place where scripts find the class table.
    std::vector<std::pair<std::string, std::string>> Names;
    std::deque<MemberInfo> Members;
    /// Null unless the instances are engine objects.
    const Engine::Type* EngineType = nullptr;

    const ClassInfo* Base = nullptr;
    std::vector<const ClassInfo*> Derived;
    void* (*ToBase)(void* instance) = nullptr;
    /// Gives null for an instance of another class. Itself null when the base is not polymorphic.
    void* (*FromBase)(void* base) = nullptr;
};

/// The tables that describe what scripts can reach. Binder.h fills them, and State::Install makes Lua values of them.
class Api {
public:
    Api() = default;
    Api(Api&&) noexcept = default;
    Api& operator=(Api&&) noexcept = default;

    /// The entry of a C++ type, made on first mention.
    ClassInfo& Declare(const std::type_info& type);
    /// An entry with no C++ type behind it, found again by its name.
    ClassInfo& Declare(std::string_view fullName);

    /// Null when the type is not bound.
    const ClassInfo* Find(const std::type_info& type) const;
    const std::deque<ClassInfo>& GetClasses() const { return m_Classes; }

private:
    std::deque<ClassInfo> m_Classes;
    // The program is linked statically, so a type has one type_info.
    std::unordered_map<const std::type_info*, ClassInfo*> m_ClassByType;
};

} // namespace Trunel::Lua
