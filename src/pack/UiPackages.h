#pragma once

#include "pack/Project.h"

namespace Trunel::Pack {

/// Replaces the source of each UI package, and the images and sounds that it names, by the package's descriptor,
/// atlases and sounds. The paths of `files` are below `folder`. Throws PackError.
void CompileUiPackages(FileTree& files, const std::filesystem::path& folder);

} // namespace Trunel::Pack
