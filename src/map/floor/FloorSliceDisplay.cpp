/*
 * Keeps a record for each slice that SetSliceTexture has been called for, and brings together two
 * inputs that arrive in either order: the shown range and the textures. Both end in
 * SetFloorSliceShow, which makes a sprite the first time a slice has both and afterwards only
 * toggles its visibility. The records hold handles, so the sprites belong to the scene until the
 * destructor destroys them.
 */
#include "map/floor/FloorSliceDisplay.h"

#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/sprites/SpriteComponent.h"

namespace Trunel {

FloorSliceDisplay::FloorSliceDisplay(const FloorSliceGrid& slices, const FloorSliceTemplate& sliceTemplate,
                                     Engine::Transform* floor, std::string namePrefix)
    : m_Slices(slices),
      m_FloorSliceTemplate(sliceTemplate),
      m_FloorTransform(floor),
      m_NamePrefix(std::move(namePrefix))
{
}

FloorSliceDisplay::~FloorSliceDisplay()
{
    // A slice that was never shown has no sprite. For the others the whole scene object goes, not
    // just the component.
    for (const auto& [sliceIdx, data] : m_FloorSliceShowDatas) {
        if (SpriteComponent* sprite = data.SliceSpriteComponent.Get())
            Engine::Destroy(&sprite->GetSceneObject());
    }
}

void FloorSliceDisplay::SetShowRange(const TileRange& range)
{
    // Only the difference between the ranges is touched. Going from slices 1, 2, 3 to 2, 3, 4
    // hides 1 and shows 4, while 2 and 3 stay as they are.
    const TileRange before = std::exchange(m_ShowRange, range);
    before.ForEach([&](int sliceIdx) {
        if (!range.Contains(sliceIdx))
            SetFloorSliceShow(sliceIdx, false);
    });
    range.ForEach([&](int sliceIdx) {
        if (!before.Contains(sliceIdx))
            SetFloorSliceShow(sliceIdx, true);
    });
}

bool FloorSliceDisplay::HasSliceTexture(int sliceIdx) const
{
    const auto found = m_FloorSliceShowDatas.find(sliceIdx);
    return found != m_FloorSliceShowDatas.end() && found->second.SliceTexture;
}

void FloorSliceDisplay::SetSliceTexture(int sliceIdx, const std::shared_ptr<Engine::Asset>& asset)
{
    // This makes a record even when the asset is null, which is why HasSliceTexture tests the
    // texture as well as the entry.
    ShowData& data = m_FloorSliceShowDatas[sliceIdx];
    data.SliceTexture = std::dynamic_pointer_cast<Engine::Texture>(asset);
    if (SpriteComponent* sprite = data.SliceSpriteComponent.Get())
        sprite->SetTexture(data.SliceTexture);
    // The range may have moved on while the texture was loading. The texture is then kept, but no
    // sprite is made until the slice comes into range.
    SetFloorSliceShow(sliceIdx, m_ShowRange.Contains(sliceIdx));
}

void FloorSliceDisplay::SetFloorSliceShow(int sliceIdx, bool isShow)
{
    const auto found = m_FloorSliceShowDatas.find(sliceIdx);
    if (found == m_FloorSliceShowDatas.end())
        return;
    ShowData& data = found->second;
    const bool isVisible = isShow && data.SliceTexture;
    if (SpriteComponent* sprite = data.SliceSpriteComponent.Get()) {
        sprite->SetVisible(isVisible);
    } else if (isVisible) {
        // This is null when the index has no slice data or the template yields no sprite. The
        // record keeps its texture, and the next call that shows the slice tries again.
        data.SliceSpriteComponent = CreateFloorSliceSpriteComponent(sliceIdx);
        if (data.SliceSpriteComponent)
            data.SliceSpriteComponent->SetTexture(data.SliceTexture);
    }
}

SpriteComponent* FloorSliceDisplay::CreateFloorSliceSpriteComponent(int sliceIdx) const
{
    const FloorSliceData* slice = m_Slices.GetFloorSliceDataBySliceIdx(sliceIdx);
    if (!slice)
        return nullptr;
    return m_FloorSliceTemplate.Instantiate(m_FloorTransform.Get(), m_NamePrefix + std::to_string(sliceIdx),
                                            slice->LocalCenter);
}

} // namespace Trunel
