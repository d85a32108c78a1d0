/*
 * Builds the asset paths of a map by formatting text alone, all under one folder per map. For a
 * map "Town" and the kind "Map2D", the data file is Assets/Resources/Scene/Town/Town_Map2D.bytes.
 */
#include "map/asset/MapAssetPaths.h"

#include "kernel/util/TextUtil.h"

namespace Trunel {

std::string MapAssetPaths::GetAssetDirectory(std::string_view map)
{
    return TextUtil::Format("Assets/Resources/Scene/{0}", map);
}

std::string MapAssetPaths::GetRuntimeSceneAssetPath(std::string_view map)
{
    return TextUtil::Format("{0}/{1}_Runtime.scene", GetAssetDirectory(map), map);
}

std::string MapAssetPaths::GetDataAssetPath(std::string_view map, std::string_view kind)
{
    return TextUtil::Format("{0}/{1}_{2}.bytes", GetAssetDirectory(map), map, kind);
}

std::string MapAssetPaths::GetFloorSliceDirectory(std::string_view map)
{
    return GetAssetDirectory(map) + "/Floor";
}

// "Town" gives Assets/Resources/Scene/Town/Floor/Town_Floor.template.
std::string MapAssetPaths::GetFloorSliceTemplateAssetPath(std::string_view map)
{
    return TextUtil::Format("{0}/{1}_Floor.template", GetFloorSliceDirectory(map), map);
}

} // namespace Trunel
