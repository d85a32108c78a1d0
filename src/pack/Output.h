#pragma once

#include "pack/Project.h"

namespace Trunel::Pack {

/// All that a run of the packer makes.
struct Output {
    static constexpr std::string_view AppFolder = "app";
    static constexpr std::string_view CdnFolder = "cdn";

    /// Replaces both folders in `outDir`, or throws PackError and replaces neither.
    void Commit(const std::filesystem::path& outDir) const;

    FileTree App;
    FileTree Cdn;
};

} // namespace Trunel::Pack
