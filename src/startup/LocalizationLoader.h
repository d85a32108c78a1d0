#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Lifetime.h"

namespace Trunel {

namespace Engine {
class Asset;
}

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

private:
    void OnLoadSuccess(const Engine::Asset* asset, float duration);
    void OnLoadFailure(const std::string& assetName, const std::string& errorMessage, const UserData&);
    void Import(std::string_view text);
    void Fail(const std::string& errorMessage);

    std::string m_Region;
    CompleteCallback m_OnComplete;
    Lifetime m_Lifetime;
};

} // namespace Trunel
