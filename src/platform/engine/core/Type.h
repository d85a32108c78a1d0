#pragma once

#include "platform/base/TypeName.h"
#include "platform/engine/core/Object.h"

#include <concepts>
#include <memory>

namespace Trunel::Engine {

class Component;

/// A class of engine objects as a run-time value. There is one per class, so types compare by address.
class Type {
public:
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The class name without its namespace.
    const std::string& GetName() const { return m_Name; }
    /// Whether the object is of this class or one derived from it.
    bool IsInstance(const Object& object) const { return m_IsInstance(&object); }
    /// Null unless this is a component class that can be made without arguments.
    std::unique_ptr<Object> NewComponent() const { return m_NewComponent ? m_NewComponent() : nullptr; }

private:
    template <std::derived_from<Object> T>
    friend const Type& TypeOf();

    template <class T>
    explicit Type(std::type_identity<T>)
        : m_Name(ShortTypeName(typeid(T))),
          m_IsInstance([](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; })
    {
        if constexpr (std::derived_from<T, Component> && std::default_initializable<T>)
            m_NewComponent = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }

    std::string m_Name;
    bool (*m_IsInstance)(const Object*);
    std::unique_ptr<Object> (*m_NewComponent)() = nullptr;
};

template <std::derived_from<Object> T>
const Type& TypeOf()
{
    static const Type type{std::type_identity<T>{}};
    return type;
}

} // namespace Trunel::Engine
