/*
 * Registers a culling rectangle for each decoration and acts on the state changes that come back.
 * A decoration needs two things before it can be made, being in view and having its template, and
 * these may come about at different times. Each therefore leaves its mark in the decoration's
 * ShowData and goes through SetDecorateShow, which makes the object once both are there. Hiding
 * keeps the object and the template for a quick return, and unloading gives up both.
 */
#include "map2d/decorate/Map2DDecorateManager.h"

#include "kernel/log/Log.h"
#include "map2d/culling/Map2DCullingManager.h"
#include "map2d/data/Map2DAssetPaths.h"
#include "map2d/decorate/Map2DDecorateComponent.h"

namespace Trunel {

Map2DDecorateManager::Map2DDecorateManager(Map2DContext& context)
    : m_Context(context), m_DecorateTemplates(DescribeTemplates())
{
}

void Map2DDecorateManager::InitDecorateData()
{
    ResetDecorateData();
    const Map2DStageNames& names = Map2DStageNames::Get();
    m_DecorateRootTransform = MapStage::Find(names.MapStageSceneObjectName, names.DecorateSceneObjectName);
    for (const Map2DDecorateData& decorate : m_Context.GetMap2DData().GetDecorateDatas()) {
        // The decoration's own index is captured because culling ids are numbered separately, from
        // 1, while decorations count from 0.
        const auto onStateChange = [this, idx = decorate.DecorateIdx](int, Map2DCullingState state, auto&, bool) {
            OnDecorateCullingStateChange(idx, state);
        };
        m_Context.CullingManager->AddCullingData(decorate.Rect, {}, onStateChange, false);
    }
}

void Map2DDecorateManager::ResetDecorateData()
{
    m_DecorateRootTransform = nullptr;
    // The entries are moved out first, so the member is already empty while the objects are
    // destroyed.
    for (const auto& [decorateIdx, data] : std::exchange(m_DecorateShowDatas, {}))
        Engine::Destroy(data.DecorateGO.Get());
    m_DecorateTemplates.Reset();
}

void Map2DDecorateManager::ShowCameraDecorates(LoadMap2DDecorateCompleteCallback callback, UserData userData)
{
    // Decorations registered since the last pass ask for their templates only when a pass turns
    // them Show, so this comes before the wait. Otherwise the wait could miss them.
    m_Context.CullingManager->TryRefreshCameraCulling();
    m_DecorateTemplates.WaitForLoading(std::move(callback), std::move(userData));
}

MapAssetTable::Source Map2DDecorateManager::DescribeTemplates()
{
    return {
        .Type = &Engine::TypeOf<Engine::SceneObject>(),
        .GetAssetName =
            [this](int decorateIdx) {
                return Map2DAssetPaths::GetDecorateTemplateAssetPath(m_Context.GetMap2DData().GetMapName(),
                                                                     decorateIdx);
            },
        .OnFailure =
            [](int decorateIdx, const std::string& errorMessage) {
                Log::Warning("[Trunel] Load {0} Decorate Error: {1}", decorateIdx, errorMessage);
            },
        .OnLoaded = std::bind_front(&Map2DDecorateManager::OnOneDecorateTemplateLoadDone, this),
    };
}

void Map2DDecorateManager::OnDecorateCullingStateChange(int decorateIdx, Map2DCullingState state)
{
    if (state == Map2DCullingState::Unload) {
        UnloadDecorate(decorateIdx);
        return;
    }
    // The first change creates the entry. A Hide that comes while the template is loading clears
    // IsShow, so the late template is kept but no object is made for it.
    SetDecorateShow(m_DecorateShowDatas[decorateIdx], state == Map2DCullingState::Show);
    if (state == Map2DCullingState::Show)
        m_DecorateTemplates.Load(decorateIdx);
}

void Map2DDecorateManager::OnOneDecorateTemplateLoadDone(int decorateIdx, const std::shared_ptr<Engine::Asset>& asset)
{
    ShowData& data = m_DecorateShowDatas[decorateIdx];
    // An asset of another type leaves this null, and SetDecorateShow then makes nothing.
    data.DecorateTemplate = std::dynamic_pointer_cast<Engine::Template>(asset);
    if (data.IsShow)
        SetDecorateShow(data, true);
}

void Map2DDecorateManager::SetDecorateShow(ShowData& data, bool isShow)
{
    data.IsShow = isShow;
    const Engine::SceneObject* instance = data.DecorateGO.Get();
    if (!instance) {
        // Without a template nothing is made yet. IsShow has been set above, and the arrival of
        // the template leads back here.
        if (isShow && data.DecorateTemplate)
            data.DecorateGO = data.DecorateTemplate->Instantiate(m_DecorateRootTransform.Get());
    } else if (auto* component = instance->GetComponent<Map2DDecorateComponent>()) {
        // A component that switches its own set of renderers takes precedence over a single
        // renderer on the object itself.
        component->SetDecorateEnabled(isShow);
    } else if (auto* renderer = instance->GetComponent<Engine::Renderer>()) {
        renderer->SetEnabled(isShow);
    }
}

void Map2DDecorateManager::UnloadDecorate(int decorateIdx)
{
    // Taking the entry out also drops its hold on the template, and a later Show starts again with
    // a fresh one.
    if (const auto entry = m_DecorateShowDatas.extract(decorateIdx))
        Engine::Destroy(entry.mapped().DecorateGO.Get());
    m_DecorateTemplates.Unload(decorateIdx);
}

} // namespace Trunel
