/*
 * Shows one level of the floor and manages the textures of its slices. Show and Load turn a view
 * into the same range of slice indices: Show sets what is displayed, Load fetches the textures,
 * and those that arrive are handed to m_Display. m_IdleSince links Show with the recycling check
 * by noting when a slice left the shown range. Load works without Show, so a hidden level can be
 * filled ahead of use.
 */
#include "mapslg/MapSlgFloorLod.h"

#include "kernel/log/Log.h"
#include "kernel/util/TextUtil.h"
#include "map/asset/MapAssetPaths.h"
#include "platform/engine/core/Host.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {
namespace {

/// From its parent, since an earlier load may have left it inactive.
Engine::Transform* FindLodFloor(int lod)
{
    const MapSlgStageNames& names = MapSlgStageNames::Get();
    Engine::Transform* floor = MapStage::Find(names.MapStageSceneObjectName, names.FloorSceneObjectName);
    // Null when the stage, the floor or the level's object is absent; Show and Hide then skip the
    // activation.
    return floor ? floor->Find(TextUtil::Format("Lod{0}", lod)) : nullptr;
}

} // namespace

MapSlgStageNames& MapSlgStageNames::Get()
{
    // The names are read when a level is constructed, so a change counts for levels built
    // afterwards.
    return Engine::Host::Service<MapSlgStageNames>();
}

// The order of the members matters: m_Display is built from m_Slices and m_Floor, which are
// declared before it. The texture table's OnLoaded holds this, so the object must not move; its
// owner keeps it behind a unique_ptr.
MapSlgFloorLod::MapSlgFloorLod(const MapSlgData& data, int lod, const FloorSliceTemplate& sliceTemplate)
    : m_Slices(data.FloorLodDatas[lod].FloorSlices),
      m_FloorRect(data.GetFloorRect()),
      m_Floor(FindLodFloor(lod)),
      m_Display(m_Slices, sliceTemplate, m_Floor.Get(), TextUtil::Format("_Lod{0}_", lod)),
      m_Textures({
          .Type = &Engine::TypeOf<Engine::Texture>(),
          .GetAssetName = [map = data.GetMapName(),
                           lod](int idx) { return MapSlgAssetPaths::GetFloorLodSliceSpriteAssetPath(map, lod, idx); },
          .OnFailure =
              [lod](int idx, const std::string& error) {
                  Log::Warning("[Trunel] Load Lod{0} {1} Floor Slice Error: {2}", lod, idx, error);
              },
          .OnLoaded = [this](int idx, const auto& texture) { m_Display.SetSliceTexture(idx, texture); },
      })
{
    // The scene may have the level's object active from the start.
    Hide();
}

void MapSlgFloorLod::Show(const MapRect& view)
{
    if (m_Floor)
        m_Floor->GetSceneObject().SetActive(true);
    const TileRange range = m_Slices.CalcInterectFloorSlices(view, m_FloorRect);
    // Compares the old range with the new one, so it must run before SetShowRange. Going from
    // slices 4, 5, 6 to 5, 6, 7 marks 4 as idle and clears any mark on the rest. try_emplace keeps
    // the time of a mark already there.
    m_Display.GetShowRange().ForEach([&](int idx) {
        if (!range.Contains(idx))
            m_IdleSince.try_emplace(idx, Engine::Time::GetUnscaledTime());
    });
    range.ForEach([&](int idx) { m_IdleSince.erase(idx); });
    m_Display.SetShowRange(range);
}

void MapSlgFloorLod::Hide()
{
    if (m_Floor)
        m_Floor->GetSceneObject().SetActive(false);
    m_Display.SetShowRange({});
}

void MapSlgFloorLod::Load(const MapRect& view, MapAssetsCompleteCallback callback)
{
    m_Textures.LoadRange(m_Slices.CalcInterectFloorSlices(view, m_FloorRect), std::move(callback));
}

void MapSlgFloorLod::CheckRecycleIdleFloorSlices(float idleSec)
{
    const double now = Engine::Time::GetUnscaledTime();
    // One that has no texture yet stays idle, to be given back once it has arrived.
    std::erase_if(m_IdleSince, [&](const auto& idle) {
        // A slice idle for exactly idleSec is old enough.
        if (now - idle.second < idleSec || !m_Display.HasSliceTexture(idle.first))
            return false;
        // The display lets go of the texture before the table unloads it, so it isn't left drawing
        // one that is gone.
        m_Display.SetSliceTexture(idle.first, nullptr);
        m_Textures.Unload(idle.first);
        return true;
    });
}

} // namespace Trunel
