#pragma once

#include "resource/manifest/ResListManifestData.h"

namespace Trunel {

/// The manifest as text. An asset's first id is that of its own archive, and the others are those it depends on:
///
///     [Version]
///     Version=1
///     [Packages]
///     1=ui_<md5>
///     2=shared_<md5>
///     [Dependence]
///     Assets/Resources/UI/Login.template=1,2
class ResListManifestParser {
public:
    static constexpr std::string_view Version = "1";

    /// Throws FormatError for another version, or for text that does not parse.
    static ResListManifestData Parse(std::string_view data);
    static std::string ToString(const ResListManifestData& manifest);
};

} // namespace Trunel
