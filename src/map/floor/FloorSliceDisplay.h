#pragma once

#include "map/data/FloorSliceGrid.h"
#include "map/floor/FloorSliceTemplate.h"

namespace Trunel {

namespace Engine {
class Texture;
}

/// Puts the slices of one floor on screen. A slice gets its scene object when it is in the shown range and has a
/// texture, and keeps it, hidden or not, until the display goes.
class FloorSliceDisplay {
public:
    /// The slices and the template must outlive the display. Without a floor object the slices are roots of the scene.
    /// A slice is named after the template, then `namePrefix`, then its index.
    FloorSliceDisplay(const FloorSliceGrid& slices, const FloorSliceTemplate& sliceTemplate, Engine::Transform* floor,
                      std::string namePrefix);
    ~FloorSliceDisplay();
    FloorSliceDisplay(const FloorSliceDisplay&) = delete;
    FloorSliceDisplay& operator=(const FloorSliceDisplay&) = delete;

    const TileRange& GetShowRange() const { return m_ShowRange; }
    /// Shows exactly these slices.
    void SetShowRange(const TileRange& range);

    bool HasSliceTexture(int sliceIdx) const;
    /// Null, or an asset that is no texture, leaves the slice blank and lets go of the texture it had.
    void SetSliceTexture(int sliceIdx, const std::shared_ptr<Engine::Asset>& asset);

private:
    struct ShowData {
        std::shared_ptr<Engine::Texture> SliceTexture;
        Engine::Handle<SpriteComponent> SliceSpriteComponent;
    };

    void SetFloorSliceShow(int sliceIdx, bool isShow);
    SpriteComponent* CreateFloorSliceSpriteComponent(int sliceIdx) const;

    const FloorSliceGrid& m_Slices;
    const FloorSliceTemplate& m_FloorSliceTemplate;
    Engine::Handle<Engine::Transform> m_FloorTransform;
    std::string m_NamePrefix;
    TileRange m_ShowRange;
    std::unordered_map<int, ShowData> m_FloorSliceShowDatas;
};

} // namespace Trunel
