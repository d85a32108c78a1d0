#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel {

/// What the loader of a file pack needs of the resource component.
class ITextAssetLoader {
public:
    using SuccessCallback =
        std::function<void(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                           const UserData& userData)>;

    virtual ~ITextAssetLoader() = default;

    /// A success holds a reference until UnloadTextAsset.
    virtual void LoadTextAsset(const std::string& assetName, Callbacks<SuccessCallback, FailureCallback> callbacks) = 0;
    virtual void UnloadTextAsset(const std::string& assetName) = 0;
};

} // namespace Trunel
