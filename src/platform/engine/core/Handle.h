#pragma once

#include "platform/engine/core/Object.h"

#include <concepts>
#include <stdexcept>

namespace Trunel::Engine {

/// A reference to an engine object that reads as null once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Id(object ? object->GetInstanceID() : 0) {}
    Handle(T& object) : m_Id(object.GetInstanceID()) {}
    template <std::derived_from<T> Derived>
    Handle(Handle<Derived> other) : m_Id(other.GetId())
    {
    }

    T* Get() const { return static_cast<T*>(Object::Find(m_Id)); }
    /// The id stays after the object has gone.
    InstanceId GetId() const { return m_Id; }
    explicit operator bool() const { return Object::Find(m_Id) != nullptr; }

    /// Throws std::logic_error for a null handle.
    T& operator*() const
    {
        if (T* object = Get())
            return *object;
        throw std::logic_error("The object is missing or has been destroyed.");
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Object::Find(m_Id) == Object::Find(other.m_Id); }

private:
    InstanceId m_Id = 0;
};

} // namespace Trunel::Engine
