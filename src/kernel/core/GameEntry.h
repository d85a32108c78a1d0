#pragma once

#include "kernel/core/QoComponentBase.h"

#include <string_view>

namespace Trunel {

/// The registry through which any code reaches any component, by the exact name of its class. Lookups are safe on
/// any thread. Components stay until the engine shuts down.
class GameEntry {
public:
    /// Null when there is none.
    static QoComponentBase* GetComponent(std::string_view typeName);
    static QoComponentBase* GetComponent(const Engine::Type& type) { return GetComponent(type.GetName()); }

    template <std::derived_from<QoComponentBase> T>
    static T* GetComponent()
    {
        return GetComponentAs<T>(Engine::TypeOf<T>().GetName());
    }

    /// For a component that the caller cannot work without: throws QoException when there is none.
    template <std::derived_from<QoComponentBase> T>
    static T& RequireComponent()
    {
        T* component = GetComponent<T>();
        if (!component)
            ThrowMissing(Engine::TypeOf<T>());
        return *component;
    }

    /// Reaches a component of a higher layer through an interface that it implements. Null when there is none;
    /// throws std::bad_cast when it is not an `Interface`.
    template <class Interface>
    static Interface* GetComponentAs(std::string_view typeName)
    {
        QoComponentBase* component = GetComponent(typeName);
        return component ? &dynamic_cast<Interface&>(*component) : nullptr;
    }

    static void RegisterComponent(QoComponentBase* component);
    /// Highest priority first. An exception leaves the remaining components uninitialised.
    static void InitComponents();
    static void AfterInitComponents();

private:
    friend class QoComponentBase;

    static void UnregisterComponent(const QoComponentBase& component);
    [[noreturn]] static void ThrowMissing(const Engine::Type& type);
};

} // namespace Trunel
