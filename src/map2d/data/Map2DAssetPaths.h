/*
 * Builds the asset paths of a map's floor slice pictures and decoration templates from the map's
 * name and an index, so that map Town and index 3 end in Town_Floor_3.png or
 * Decorate/Town_Decorate_3.template.
 */
#pragma once

#include "kernel/util/TextUtil.h"
#include "map/asset/MapAssetPaths.h"

namespace Trunel {

class Map2DAssetPaths : public MapAssetPaths {
public:
    static std::string GetFloorSliceSpriteAssetPath(std::string_view map, int floorSliceIdx)
    {
        return TextUtil::Format("{0}/{1}_Floor_{2}.png", GetFloorSliceDirectory(map), map, floorSliceIdx);
    }
    static std::string GetDecorateDirectory(std::string_view map) { return GetAssetDirectory(map) + "/Decorate"; }
    static std::string GetDecorateTemplateAssetPath(std::string_view map, int decorateIdx)
    {
        return TextUtil::Format("{0}/{1}_Decorate_{2}.template", GetDecorateDirectory(map), map, decorateIdx);
    }
};

} // namespace Trunel
