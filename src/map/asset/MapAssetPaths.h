#pragma once

#include <string>
#include <string_view>

namespace Trunel {

/// Where the assets of the map named `map` are. Each kind of map adds its own.
class MapAssetPaths {
public:
    static std::string GetAssetDirectory(std::string_view map);
    static std::string GetRuntimeSceneAssetPath(std::string_view map);
    /// `kind` is "Map2D" or "MapSlg".
    static std::string GetDataAssetPath(std::string_view map, std::string_view kind);
    static std::string GetFloorSliceDirectory(std::string_view map);
    static std::string GetFloorSliceTemplateAssetPath(std::string_view map);
};

} // namespace Trunel
