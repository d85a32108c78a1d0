#pragma once

#include "platform/uikit/elements/Element.h"

namespace Trunel::UiKit {

/// Makes the component or image that a URL names, without a parent. Throws std::invalid_argument when it names
/// neither, and FormatError for a component that contains itself. A part from a package that is missing is left empty.
Element& CreateElement(const std::string& url);

} // namespace Trunel::UiKit
