/*
 * Pairs each load from the resource component with one unload. Load first drops what was held,
 * then keeps the path and the callback until an answer, a refusal or Release ends the request.
 */
#include "map/asset/MapAssetReference.h"

#include "kernel/core/GameEntry.h"
#include "resource/ResourceComponent.h"

namespace Trunel {

void MapAssetReference::Load(const std::string& assetName, const Engine::Type& type, DoneCallback onDone)
{
    Release();
    m_AssetName = assetName;
    m_OnDone = std::move(onDone);
    const LoadAssetCallbacks callbacks{
        m_Request.Bind([this](auto&, const auto& asset, float, auto&) { CallOnce(m_OnDone, asset, std::nullopt); }),
        m_Request.Bind([this](auto&, const std::string& errorMessage, auto&) { Fail(errorMessage); }),
    };

    // The answer may come inside LoadAsset and destroy this object, so the watcher is asked before
    // any member is read.
    const Lifetime::Watcher request = m_Request.Watch();
    try {
        GameEntry::RequireComponent<ResourceComponent>().LoadAsset(assetName, ResourceComponent::DefaultPriority, &type,
                                                                   callbacks);
    } catch (const std::exception& error) {
        // Already answered, released or destroyed: calling Fail now would be a second answer.
        if (!request.IsAlive() || !IsLoading())
            throw;
        // The request was refused, and no answer will come.
        Fail(error.what());
    }
}

void MapAssetReference::Release()
{
    m_Request.End();
    m_OnDone = nullptr;
    // The name is taken out first, so a repeated Release gives nothing back twice.
    const NullableString assetName = std::exchange(m_AssetName, std::nullopt);
    if (auto* resources = assetName ? GameEntry::GetComponent<ResourceComponent>() : nullptr)
        resources->UnloadAsset(*assetName);
}

void MapAssetReference::Fail(const std::string& errorMessage)
{
    // A failed load leaves no reference to give back.
    m_AssetName.reset();
    // Comes last, because the callback may start a new load or destroy this object.
    CallOnce(m_OnDone, nullptr, errorMessage);
}

} // namespace Trunel
