#pragma once

#include "platform/base/Bytes.h"

#include <string>
#include <vector>

namespace Trunel::Pack {

/// An asset as the runtime will read it.
struct ImportedAsset {
    std::string Path;
    Bytes Content;
    /// The paths of the assets whose archives have to be loaded with this one's.
    std::vector<std::string> References;
};

/// Every file under Assets/ comes in through here, and is checked or converted according to its kind.
/// Throws for a file that is not what its name says.
ImportedAsset Import(std::string path, Bytes source);

} // namespace Trunel::Pack
