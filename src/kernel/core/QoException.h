#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Trunel {

/// The framework's exception: a programming error, or a fatal log.
class QoException : public std::runtime_error {
public:
    explicit QoException(const std::string& message = {}, std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), m_InnerException(std::move(innerException))
    {
    }

    std::exception_ptr GetInnerException() const { return m_InnerException; }

private:
    std::exception_ptr m_InnerException;
};

} // namespace Trunel
