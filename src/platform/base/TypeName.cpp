/*
 * Makes type names and exceptions readable for people, resting on the C++ ABI's demangler.
 */
#include "platform/base/TypeName.h"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Trunel {

std::string Demangle(const char* name)
{
    // The demangler allocates its result with malloc, and returns null for a name it cannot read.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : name;
}

std::string FullTypeName(const std::type_info& type)
{
    return Demangle(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searches back from the first '<', so that "A::B<C::D>" gives "B<C::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Describe(const std::exception& error)
{
    std::string text = fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what());
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    // Rethrowing an empty nested exception would terminate the program.
    if (nested && nested->nested_ptr()) {
        try {
            nested->rethrow_nested();
        } catch (const std::exception& inner) {
            text += " ---> " + Describe(inner);
        }
    }
    return text;
}

} // namespace Trunel
