#pragma once

#include "resource/LoadAssetCallbacks.h"

namespace Trunel {

class ResourceLoadManagerBase;
class ResourceLoadTaskManagerBase;
class ResourceReference;

using LoadAssetSuccessInnerCallback =
    std::function<void(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                       const UserData& userData, bool isFromLua)>;
using LoadAssetFailureInnerCallback = std::function<void(const std::string& assetName, const std::string& errorMessage,
                                                         const UserData& userData, bool isFromLua)>;
using RecycleAssetCallback = std::function<void(const std::string& assetPath)>;
using RecycleAssetArchiveCallback = std::function<void(const std::string& assetArchivePath)>;

/// How a resource mode tells its owner of every answer it gives and of everything it frees.
struct ResourceManagerCallbacks {
    LoadAssetSuccessInnerCallback OnLoadAssetSuccess;
    LoadAssetFailureInnerCallback OnLoadAssetFailure;
    RecycleAssetCallback OnRecycleAsset;
    RecycleAssetArchiveCallback OnRecycleAssetArchive;
};

/// How the pieces of one resource mode find each other. The mode's manager owns it, and all that it points to.
struct ResourceContext {
    ResourceLoadManagerBase* LoadManager = nullptr;
    ResourceLoadTaskManagerBase* TaskManager = nullptr;
    Trunel::ResourceReference* ResourceReference = nullptr;
    ResourceManagerCallbacks Callbacks;
};

} // namespace Trunel
