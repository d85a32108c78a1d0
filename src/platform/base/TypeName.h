#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Trunel {

/// The source form of a linker name; the name itself when it is not one.
std::string Demangle(const char* name);

/// "Trunel::Engine::Camera"
std::string FullTypeName(const std::type_info& type);
/// "Camera"
std::string ShortTypeName(const std::type_info& type);

/// Type and message of an exception, followed by those of the exceptions nested in it.
std::string Describe(const std::exception& error);

} // namespace Trunel
