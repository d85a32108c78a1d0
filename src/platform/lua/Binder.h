#pragma once

#include "platform/lua/Thunks.h"

// Describes C++ classes to scripts:
//
//     Lua::Module module(api, "Trunel");
//     module.Class<Door, Engine::Behaviour>("Door")               // with its nearest bound base, in any order
//         .Method("Open", &Door::Open)                            // door:Open()
//         .Method("Knock", &Door::Knock, {1, false})              // what nil means for the last parameters
//         .Method("Paint", Lua::Select<Color>(&Door::Paint))      // a name bound again gains an overload
//         .Method("Paint", [](Door& door, int rgb) { ... })       // any function of the object; no captures
//         .Property("Width", &Door::GetWidth, &Door::SetWidth)    // door.Width; either may be nullptr
//         .Field("Number", &Door::Number)                         // read-only; also WritableField
//         .Event("Opened", &Door::Opened)                         // door.Opened:Add(f), door.Opened:Remove(f)
//         .Function("Find", &Door::Find)                          // Trunel.Door.Find()
//         .StaticProperty("Count", &Door::GetCount)               // Trunel.Door.Count
//         .Constant("MaxWidth", Door::MaxWidth);
//     module.Class<Key>("Key").Constructor<int>();                // Trunel.Key(7); or Constructor(a factory)
//     module.Static("DoorUtil").Function(...);                    // no instances; a later call adds to it
//     module.Extend<Engine::Transform>().Method("Slam", &Slam);   // an extension method
//     module.Enum<Side>("Side", {{"Left", Side::Left}, ...});     // parameters then refuse other integers
//
// Binding a type again under another name makes a twin: one class, with the members of both.
//
// The first overload that fits the arguments is called. So bind an integer before a float, a Vector3 before a Vector2,
// and a Value last. An argument that is left out is nil.
//
//     C++                                      Lua
//     bool, numbers, enumerations              boolean, number (2.0 is an integer, 2.5 is not)
//     string, string_view, Bytes, ByteSpan     string
//     Vector2/2Int/3/4, Quaternion, Color,     table with the same fields
//       Rect, Ray
//     vector and other containers              sequence
//     maps, lists of pairs, ValueMap           table; nil reads as empty
//     optional<T>                              T or nil
//     tuple, pair                              several results
//     Lua::Rest                                the remaining arguments
//     std::function, Lua::Delegate             function or nil
//     Value, UserData, Lua::Reference          anything; a table or an object comes back as itself
//     Engine::Type                             class table
//     T&, T                                    an object that is alive
//     T*, shared_ptr<T>                        the same, or nil
//     Handle<T>                                the same, and a destroyed object reads as null
//
// An object shows as its most derived bound class, and is always the same Lua value. Lua shares the ownership of
// assets, of what comes in a shared_ptr and of what has shared_from_this. It only watches scene objects, components and
// whatever else has GetLifetime(): once that ends, using the object is an error. Any other object is copied.
//
// A std::exception becomes a Lua error that names the member. For a type of your own, specialise Lua::Convert.
namespace Trunel::Lua {

/// Picks one of the overloads of a C++ function by its parameters.
template <class... Args>
struct Selector {
    template <class Result>
    constexpr auto operator()(Result (*function)(Args...)) const
    {
        return function;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...)) const
    {
        return method;
    }
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...) const) const
    {
        return method;
    }
};

template <class... Args>
constexpr Selector<Args...> Select;

using Defaults = std::initializer_list<Value>;

/// The part of ClassBinder that is the same for every class. Throws std::logic_error when a name is used for two
/// kinds of member.
class MemberList {
public:
    MemberList(ClassInfo& info, std::string name) : m_Info(&info), m_Name(std::move(name)) {}

protected:
    void AddOverload(MemberKind kind, const char* name, const Callable& callable, Defaults defaults);
    void AddProperty(MemberKind kind, const char* name, const Callable& getter, const Callable& setter);
    void AddConstant(const char* name, Value value);

private:
    MemberInfo& Declare(MemberKind kind, const char* name);

    ClassInfo* m_Info;
    std::string m_Name;
};

template <class T>
class ClassBinder : public MemberList {
public:
    using MemberList::MemberList;
    using Member = const Thunks::Bound<T>&;
    using StaticMember = const Thunks::Bound<void>&;

    ClassBinder& Method(const char* name, Member method, Defaults defaults = {})
    {
        AddOverload(MemberKind::Method, name, method, defaults);
        return *this;
    }

    ClassBinder& Function(const char* name, StaticMember function, Defaults defaults = {})
    {
        AddOverload(MemberKind::Function, name, function, defaults);
        return *this;
    }

    ClassBinder& Constructor(StaticMember factory, Defaults defaults = {})
    {
        AddOverload(MemberKind::Constructor, "", factory, defaults);
        return *this;
    }

    template <class... Args>
    ClassBinder& Constructor(Defaults defaults = {})
    {
        return Constructor([](Args... arguments) { return std::make_shared<T>(static_cast<Args&&>(arguments)...); },
                           defaults);
    }

    ClassBinder& Property(const char* name, Member getter, Member setter = nullptr)
    {
        AddProperty(MemberKind::Property, name, getter, setter);
        return *this;
    }

    ClassBinder& StaticProperty(const char* name, StaticMember getter, StaticMember setter = nullptr)
    {
        AddProperty(MemberKind::StaticProperty, name, getter, setter);
        return *this;
    }

    ClassBinder& Field(const char* name, Member field) { return Property(name, field); }

    template <class Type, class Owner>
    ClassBinder& WritableField(const char* name, Type Owner::* field)
    {
        return Property(name, field, {field, std::type_identity<Thunks::Setter<T, Type>>()});
    }

    /// Takes the member, or a function that returns a reference to an event which lives as long as the object.
    ClassBinder& Event(const char* name, Member event) { return Property(name, event); }

    template <class Type>
    ClassBinder& Constant(const char* name, const Type& value)
    {
        if constexpr (std::is_enum_v<Type>)
            AddConstant(name, static_cast<std::int64_t>(value));
        else
            AddConstant(name, value);
        return *this;
    }
};

/// A global table of classes.
class Module {
public:
    Module(Api& api, std::string name) : m_Api(&api), m_Name(std::move(name)) {}

    template <class T, class Base = void>
    ClassBinder<T> Class(const char* name)
    {
        ClassInfo& info = Name(m_Api->Declare(typeid(T)), name);
        if constexpr (std::derived_from<T, Engine::Object>) {
            static_assert(!std::is_void_v<Base> || std::same_as<T, Engine::Object>, "Name the nearest bound base.");
            info.EngineType = &Engine::TypeOf<T>();
        }
        if constexpr (!std::is_void_v<Base>) {
            Derive(info, typeid(Base));
            info.ToBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
            if constexpr (std::is_polymorphic_v<Base>)
                info.FromBase = [](void* base) -> void* { return dynamic_cast<T*>(static_cast<Base*>(base)); };
        }
        return {info, name};
    }

    /// Adds members to a class that is bound elsewhere, before or after this.
    template <class T>
    ClassBinder<T> Extend()
    {
        return {m_Api->Declare(typeid(T)), ShortTypeName(typeid(T))};
    }

    ClassBinder<void> Static(const char* name);

    /// For flags that combine, use Static and Constant.
    template <class T>
    void Enum(const char* name, std::initializer_list<std::pair<const char*, T>> values)
    {
        ClassBinder<void> binder(Name(m_Api->Declare(typeid(T)), name), name);
        for (const auto& [valueName, value] : values)
            binder.Constant(valueName, value);
    }

private:
    ClassInfo& Name(ClassInfo& info, const char* name) const;
    void Derive(ClassInfo& info, const std::type_info& base) const;

    Api* m_Api;
    std::string m_Name;
};

} // namespace Trunel::Lua
