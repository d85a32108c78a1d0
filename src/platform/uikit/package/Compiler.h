#pragma once

#include "platform/base/Bytes.h"

#include <functional>
#include <map>
#include <string>

namespace Trunel::UiKit {

struct CompiledPackage {
    Bytes Descriptor;
    /// The atlases and sounds, by the file names that the descriptor gives them.
    std::map<std::string, Bytes> Files;
};

/// Gives the content of an image or sound that a package's source names. Throws for one that is missing.
using SourceReader = std::function<Bytes(const std::string& path)>;

/// Builds a package from its hand-written JSON, which docs/content.md describes. The same input gives the same bytes.
/// Throws FormatError for a source that makes no sense. Needs no engine.
CompiledPackage CompilePackage(const std::string& name, std::string_view json, const SourceReader& readFile);

} // namespace Trunel::UiKit
