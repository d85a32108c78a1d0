#pragma once

#include "platform/base/Strings.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <variant>

namespace Trunel::Java {

/// What Java threw, also for a class, method or field that does not exist.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

/// A boolean, an int, a long, a String or an object.
using Argument = std::variant<bool, std::int32_t, std::int64_t, NullableString, Object>;

/// A reference to a Java object, or null. Any thread may use and copy it. Classes are named as in Java, with dots.
/// Everything here throws JavaException.
class Object {
public:
    Object() = default;

    /// Calls the constructor that has no parameters.
    static Object New(const std::string& className);
    static Object GetStaticField(const std::string& className, const char* name, const std::string& fieldClassName);

    explicit operator bool() const { return m_Reference != nullptr; }

    /// Calls the void method whose parameters have exactly the arguments' types. An object has the type under which it
    /// was made or read.
    void Call(const char* method, std::initializer_list<Argument> arguments = {}) const;
    std::string ToString() const;

private:
    friend class Jni;

    std::shared_ptr<void> m_Reference;
    std::string m_ClassName;
};

} // namespace Trunel::Java
