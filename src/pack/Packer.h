#pragma once

#include "pack/PackError.h"

#include <string>

namespace Trunel::Pack {

struct PackOptions {
    std::filesystem::path ProjectDir;
    /// Gets the folders "app" and "cdn". Nothing else in it is touched.
    std::filesystem::path OutDir;
    /// The Ed25519 key that signs the archives. It is created when missing.
    std::filesystem::path KeyFile;
    /// Where "cdn" will be served. When empty, that folder's own file URL.
    std::string CdnUrl;
    /// When empty, the one in the project's UpdateConfig.txt.
    std::string PatchVersion;
};

struct PackSummary {
    std::string PatchVersion;
    std::size_t AssetCount = 0;
    std::size_t ArchiveCount = 0;
};

/// Turns a project into what is installed and what is uploaded. The same input gives the same bytes.
/// Throws PackError, and then leaves the earlier output as it was.
PackSummary PackProject(const PackOptions& options);

} // namespace Trunel::Pack
