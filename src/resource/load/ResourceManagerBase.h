#pragma once

#include "kernel/core/IntervalTimer.h"
#include "platform/engine/asset/AsyncOperation.h"
#include "resource/load/ReferenceTable.h"
#include "resource/load/ResourceLoadTaskBase.h"

namespace Trunel {

/// A resource mode: the task table, loader queues and reference table behind ResourceComponent.
class ResourceManagerBase {
public:
    virtual ~ResourceManagerBase() = default;
    ResourceManagerBase(const ResourceManagerBase&) = delete;
    ResourceManagerBase& operator=(const ResourceManagerBase&) = delete;

    void LoadAsset(const std::string& assetPath, int priority, const Engine::Type* assetType,
                   LoadAssetCallbacks loadAssetCallbacks, UserData userData);
    void LoadAssetFromLua(const std::string& assetPath, int priority, UserData userData);
    void UnloadAsset(const std::string& assetPath);
    void UpdateLoadAssetPriority(const std::string& assetPath, int priority);

    int GetLoadingAssetCount();
    RefCounts GetAllAssetRefCnts();
    /// Null in a mode without archives.
    virtual std::optional<RefCounts> GetAllAssetArchiveRefCnts() const { return std::nullopt; }

    /// Caps each of the mode's loader queues.
    virtual void SetMaxLoaderCount(int maxLoaderCount) = 0;
    void SetCheckRecycleResourceIntervalSec(float seconds) { m_RecycleTimer.IntervalSec = seconds; }

    void Update(float elapseSeconds);
    /// The recycle pass. Nothing is unloaded outside it.
    void CheckRecycleResource();

protected:
    ResourceManagerBase() = default;

    virtual ResourceContext& GetContext() = 0;
    virtual void UpdateLoaders() = 0;
    virtual void RecycleUnreferenced();

private:
    IntervalTimer m_RecycleTimer;
    std::shared_ptr<Engine::AsyncOperation> m_UnloadUnusedAssetsAsyncOperation;
};

} // namespace Trunel
