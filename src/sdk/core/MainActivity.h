#pragma once

#include "platform/java/Proxy.h"

#include <mutex>

namespace Trunel {

/// The activity that a bridge found when it was last initialised. Any thread may use it.
class MainActivity {
public:
    /// Takes the app's current activity. Returns whether there is one.
    bool Refresh();
    bool IsSet() const { return static_cast<bool>(Get()); }
    /// Does nothing without an activity. Throws Java::JavaException.
    void Call(const char* method, std::initializer_list<Java::Argument> arguments = {}) const;

private:
    Java::Object Get() const;

    mutable std::mutex m_Lock;
    Java::Object m_Activity;
};

/// The full name of a class of the host application.
std::string HostClassName(const std::string& javaPackage, const char* name);
/// A String that Java has passed to a proxy.
NullableString ToNullableString(const Value& argument);

} // namespace Trunel
