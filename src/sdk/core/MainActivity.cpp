#include "sdk/core/MainActivity.h"

#include "platform/java/VirtualMachine.h"

namespace Trunel {

bool MainActivity::Refresh()
{
    Java::Object current = Java::GetCurrentActivity();
    const std::scoped_lock lock(m_Lock);
    std::swap(m_Activity, current);
    return static_cast<bool>(m_Activity);
}

void MainActivity::Call(const char* method, std::initializer_list<Java::Argument> arguments) const
{
    if (const Java::Object activity = Get())
        activity.Call(method, arguments);
}

Java::Object MainActivity::Get() const
{
    const std::scoped_lock lock(m_Lock);
    return m_Activity;
}

std::string HostClassName(const std::string& javaPackage, const char* name)
{
    return javaPackage.empty() ? name : javaPackage + "." + name;
}

NullableString ToNullableString(const Value& argument)
{
    return argument.IsNull() ? NullableString() : argument.AsString();
}

} // namespace Trunel
