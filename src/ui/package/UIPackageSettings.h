#pragma once

#include <string>
#include <vector>

namespace Trunel {

/// How the files of UI packages are named.
struct UIPackageSettings {
    /// The package Common_Icons is "<root>/Common/Icons/Common_Icons<tail>".
    std::string UiKitRootPath = "Assets/Resources/UiKit";
    std::string UiKitTailName = "_uik.bytes";
    /// An atlas with one of these in its file name is loaded with its package; the others wait until they are needed.
    std::vector<std::string> PreloadAtlasTailNames{"_atlas10"};
};

} // namespace Trunel
