#pragma once

#include "platform/base/Value.h"

namespace Trunel::Json {

/// Throws FormatError, with line and column, for text that is not JSON or is nested unreasonably deep.
Value Parse(std::string_view text);

/// Compact unless `indent` is given. Throws FormatError for a boxed value or text that is not UTF-8.
std::string Write(const Value& value, int indent = -1);

} // namespace Trunel::Json
