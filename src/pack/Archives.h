#pragma once

#include "pack/ContainerWriter.h"
#include "pack/Project.h"
#include "platform/base/crypto/Signature.h"

namespace Trunel::Pack {

struct PackedArchive {
    std::string Path;
    Bytes Container;
    std::vector<std::string> AssetPaths;
    /// It ships inside the app too.
    bool IsStreaming = false;
};

/// One archive for each asset folder, and one for each code pack, so that changing a script downloads no art.
std::vector<PackedArchive> BuildArchives(const Project& project, const FileTree& codePacks,
                                         const Crypto::SigningKey& key, const ContainerWriter& containers);

/// The text that says which archive holds each asset, and which others it needs.
std::string BuildManifest(const Project& project, const std::vector<PackedArchive>& archives);

} // namespace Trunel::Pack
