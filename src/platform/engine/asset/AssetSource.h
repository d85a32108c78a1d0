#pragma once

#include "platform/base/Bytes.h"

#include <functional>
#include <optional>
#include <string>

namespace Trunel::Engine {

/// Where the file of an asset is to be had. Internal to the engine.
struct AssetSource {
    /// The archive loaded last that holds the path, else the built-in resources.
    static std::optional<AssetSource> Find(const std::string& assetPath);

    std::string Path;
    /// Tells the editions of one path apart: the signature of the archive, or empty for a built-in resource.
    std::string Edition;
    /// Works on any thread, and after the archive has been unloaded.
    std::function<Bytes()> Read;
};

} // namespace Trunel::Engine
