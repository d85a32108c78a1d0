#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Lifetime.h"
#include "platform/engine/core/Handle.h"

namespace Trunel {

namespace Engine {
class Asset;
}
class ResourceComponent;

/// One load of a region's translation file into the UI toolkit. Destroying the loader abandons the load.
class LocalizationLoader {
public:
    /// The callback may destroy the loader.
    LocalizationLoader(std::string region, CompleteCallback onComplete)
        : m_Region(std::move(region)), m_OnComplete(std::move(onComplete))
    {
    }

    /// Throws, having begun nothing, when there are no resources to load from.
    void Start(std::string_view uiLocalizeRootPath);

    /// The resources that it waits on have dropped its request: they have been destroyed, or have let go of it
    /// otherwise, as a fresh start of theirs does.
    bool IsStranded() const { return m_Resources.GetId() != 0 && (!m_Resources || m_Request.expired()); }
    /// Finishes a stranded load as failed. May destroy the loader.
    void FailStranded();

private:
    void OnLoadSuccess(const Engine::Asset* asset, float duration);
    void OnLoadFailure(const std::string& assetName, const std::string& errorMessage, const UserData&);
    void Import(std::string_view text);
    void Fail(const std::string& errorMessage);

    std::string m_Region;
    CompleteCallback m_OnComplete;
    Engine::Handle<ResourceComponent> m_Resources;
    /// Alive for as long as the resources keep the callbacks of the request.
    std::weak_ptr<const void> m_Request;
    std::string m_AssetName;
    Lifetime m_Lifetime;
};

} // namespace Trunel
