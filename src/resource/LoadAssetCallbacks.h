#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/engine/asset/Asset.h"

namespace Trunel {

/// The caller now holds one reference of the asset, until it calls ResourceComponent::UnloadAsset.
using LoadAssetSuccessCallback =
    std::function<void(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                       const UserData& userData)>;
/// The caller holds no reference.
using LoadAssetFailureCallback = FailureCallback;
using LoadAssetCallbacks = Callbacks<LoadAssetSuccessCallback, LoadAssetFailureCallback>;

} // namespace Trunel
