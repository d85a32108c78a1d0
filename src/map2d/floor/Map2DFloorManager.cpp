/*
 * Shows the floor slices around the camera and fetches the remaining ones in the background. Each
 * camera move turns the widened view into a range of slices, which goes to the display and to the
 * texture table, and finished textures are passed on to the display. Update uses idle time to load
 * the other slices one by one. InitFloorData has to come first, since without a display each range
 * is empty.
 */
#include "map2d/floor/Map2DFloorManager.h"

#include "kernel/log/Log.h"
#include "map2d/camera/Map2DCameraManager.h"
#include "map2d/data/Map2DAssetPaths.h"
#include "platform/engine/render/Texture.h"

namespace Trunel {

Map2DFloorManager::Map2DFloorManager(Map2DContext& context, int loadExpandFloorSliceNum)
    : m_Context(context), m_LoadExpandFloorSliceNum(loadExpandFloorSliceNum), m_FloorSliceTextures(DescribeSlices())
{
}

void Map2DFloorManager::InitCameraMoveCallback()
{
    m_Context.CameraManager->AddCameraMoveCallback([this] { ShowCameraFloorSlices(); });
}

void Map2DFloorManager::InitFloorData()
{
    ResetFloorData();
    const Map2DStageNames& names = Map2DStageNames::Get();
    m_Display.emplace(m_Context.GetMap2DData().GetFloorSlices(), m_FloorSliceTemplate,
                      MapStage::Find(names.MapStageSceneObjectName, names.FloorSceneObjectName), "_");
}

// Also rewinds preloading to slice 0 and holds it back until a view has met the floor again.
void Map2DFloorManager::ResetFloorData()
{
    m_Display.reset();
    m_FloorSliceTemplate.Reset();
    m_FloorSliceTextures.Reset();
    m_CanPreloadFloorSlices = false;
    m_NextPreloadSliceIdx = 0;
}

void Map2DFloorManager::LoadFloorSliceTemplate(LoadMap2DFloorSliceTemplateCallbacks callbacks, UserData userData)
{
    m_FloorSliceTemplate.LoadFloorSliceTemplate(m_Context.GetMap2DData().GetMapName(), std::move(callbacks),
                                                std::move(userData));
}

void Map2DFloorManager::ShowCameraFloorSlices(LoadMap2DFloorSlicesCompleteCallback callback, UserData userData)
{
    const TileRange range = CalcInterectFloorSlices(m_Context.CameraManager->GetCameraViewRectFast());
    // With no display or an unchanged range there is nothing new to ask for, but the caller still
    // hears back at once. This keeps small camera moves within the same slices cheap.
    if (!m_Display || range == m_Display->GetShowRange()) {
        Call(callback, 0.0F, userData);
        return;
    }
    // Once set, this stays set until the reset, so a camera that leaves the floor does not stop
    // the preloading.
    m_CanPreloadFloorSlices |= !range.IsEmpty();
    m_Display->SetShowRange(range);
    m_FloorSliceTextures.LoadRange(range, std::move(callback), std::move(userData));
}

void Map2DFloorManager::PreloadViewRectFloorSlices(Vector2 pos, LoadMap2DFloorSlicesCompleteCallback callback,
                                                   UserData userData)
{
    // Only textures are requested for the view at this position. The range on display stays as it
    // is until the camera itself gets there.
    const TileRange range = CalcInterectFloorSlices(m_Context.CameraManager->GetCameraViewRectFastByPos(pos));
    m_FloorSliceTextures.LoadRange(range, std::move(callback), std::move(userData));
}

void Map2DFloorManager::Update()
{
    // A new slice is started only when no load is under way, so preloading adds at most one
    // request at a time to those for the view.
    if (!m_CanPreloadFloorSlices || m_FloorSliceTextures.HasLoading())
        return;
    // The index only moves forward. With three slices of which 1 was already requested, it loads
    // 0, skips to 2, and then stops at 3, which lies outside the layout.
    while (m_FloorSliceTextures.IsRequested(m_NextPreloadSliceIdx))
        ++m_NextPreloadSliceIdx;
    if (m_Context.GetMap2DData().GetFloorSlices().GetLayout().Contains(m_NextPreloadSliceIdx))
        m_FloorSliceTextures.Load(m_NextPreloadSliceIdx);
}

MapAssetTable::Source Map2DFloorManager::DescribeSlices()
{
    return {
        .Type = &Engine::TypeOf<Engine::Texture>(),
        .GetAssetName =
            [this](int sliceIdx) {
                return Map2DAssetPaths::GetFloorSliceSpriteAssetPath(m_Context.GetMap2DData().GetMapName(), sliceIdx);
            },
        .OnFailure =
            [](int sliceIdx, const std::string& errorMessage) {
                Log::Warning("[Trunel] Load {0} Floor Slice Error: {1}", sliceIdx, errorMessage);
            },
        .OnLoaded = [this](int sliceIdx, const auto& texture) { m_Display->SetSliceTexture(sliceIdx, texture); },
    };
}

TileRange Map2DFloorManager::CalcInterectFloorSlices(const MapRect& view) const
{
    if (!m_Display)
        return {};
    const Map2DData& data = m_Context.GetMap2DData();
    // With slices of 10 by 8 units and an expansion of 1, the view grows by 10 units on the left
    // and right and by 8 at the top and bottom, so slices just out of sight are loaded early.
    const Vector2 margin =
        data.GetFloorSlices().GetFloorSliceUnitSize() * static_cast<float>(m_LoadExpandFloorSliceNum);
    return data.GetFloorSlices().CalcInterectFloorSlices(view.Expand(margin), data.GetFloorRect());
}

} // namespace Trunel
