#pragma once

#include "kernel/pool/IReference.h"

#include <concepts>
#include <typeinfo>

namespace Trunel {

/// A class, as the pool's untyped operations take it.
struct ReferenceType {
    const std::type_info* Info;
    bool IsConcreteClass;
    /// Null when the class cannot be pooled.
    IReference* (*Construct)();

    template <class T>
    static const ReferenceType* Of()
    {
        static const ReferenceType type{&typeid(T), std::is_class_v<T> && !std::is_abstract_v<T>, Constructor<T>()};
        return &type;
    }

private:
    template <class T>
    static constexpr auto Constructor() -> IReference* (*)()
    {
        if constexpr (std::derived_from<T, IReference> && std::default_initializable<T>)
            return []() -> IReference* { return new T(); };
        else
            return nullptr;
    }
};

} // namespace Trunel
