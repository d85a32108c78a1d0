#pragma once

#include "platform/base/Value.h"
#include "platform/java/Object.h"

namespace Trunel::Java {

/// Implements a Java interface of void methods. Hold it in a shared_ptr: a call keeps the proxy alive until it
/// returns, so that no owner has to wait for a Java thread. Once the proxy has gone, calls do nothing.
class Proxy : public std::enable_shared_from_this<Proxy> {
public:
    explicit Proxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}
    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    /// Runs on the Java caller's thread, with booleans, integers, texts and nulls. What it throws goes to the console.
    virtual void Invoke(std::string_view method, const ValueList& arguments) = 0;

    /// What Java sees; made on first use, so that a proxy needs no virtual machine before that. Main thread only.
    const Object& GetJavaObject();

private:
    std::string m_InterfaceName;
    /// Its address is what the Java side knows of us.
    std::weak_ptr<Proxy> m_Self;
    Object m_Handler;
    Object m_JavaObject;
};

} // namespace Trunel::Java
