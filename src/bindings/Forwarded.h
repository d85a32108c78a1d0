#pragma once

#include <utility>

namespace Trunel::Bindings {

template <auto GetPart, auto Method, class Getter = decltype(GetPart), class Signature = decltype(Method)>
struct Forwarder;

template <auto GetPart, auto Method, class Owner, class Part, class Result, class Class, class... Args>
struct Forwarder<GetPart, Method, Part& (Owner::*)() const, Result (Class::*)(Args...)> {
    static Result Call(Owner& owner, Args... arguments)
    {
        return ((owner.*GetPart)().*Method)(std::forward<Args>(arguments)...);
    }
};

template <auto GetPart, auto Method, class Getter, class Result, class Class, class... Args>
struct Forwarder<GetPart, Method, Getter, Result (Class::*)(Args...) const>
    : Forwarder<GetPart, Method, Getter, Result (Class::*)(Args...)> {};

/// A method of a component's manager, as a method of the component. `GetPart` is the component's getter for it.
template <auto GetPart, auto Method>
constexpr auto Forwarded = &Forwarder<GetPart, Method>::Call;

} // namespace Trunel::Bindings
