#pragma once

#include <stdexcept>

namespace Trunel {

/// Text or bytes are not in the form their reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Trunel
