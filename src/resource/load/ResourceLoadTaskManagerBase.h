#pragma once

#include "kernel/pool/ReferencePool.h"
#include "resource/load/ResourceLoadTaskBase.h"

namespace Trunel {

/// The open tasks of one mode, one per asset path.
class ResourceLoadTaskManagerBase {
public:
    explicit ResourceLoadTaskManagerBase(ResourceContext& context) : m_ResourceContext(context) {}
    virtual ~ResourceLoadTaskManagerBase() = default;

    /// Joins the path's task or opens one. A cached asset is answered inside the call. The callers of a task are
    /// answered in the order of their requests.
    void LoadAsset(const std::string& assetPath, int priority, ResourceLoadTaskCallbackInfo caller);
    void UpdateLoadTaskPriority(const std::string& assetPath, int priority);
    int GetLoadingAssetCount() const { return static_cast<int>(m_ResourceLoadTasks.size()); }

private:
    friend class ResourceLoadTaskBase;

    virtual Pooled<ResourceLoadTaskBase> CreateResourceLoadTask() = 0;

    ResourceLoadTaskBase* GetResourceLoadTask(const std::string& assetPath) const;
    ResourceLoadTaskBase& AddResourceLoadTask(const std::string& assetPath, int priority);
    void OnResourceLoadTaskComplete(const ResourceLoadTaskBase& finished);

    ResourceContext& m_ResourceContext;
    StringMap<Pooled<ResourceLoadTaskBase>> m_ResourceLoadTasks;
    std::uint64_t m_ArrivalCount = 0;
};

template <class Task>
class ResourceLoadTaskManager final : public ResourceLoadTaskManagerBase {
public:
    using ResourceLoadTaskManagerBase::ResourceLoadTaskManagerBase;

private:
    Pooled<ResourceLoadTaskBase> CreateResourceLoadTask() override { return ReferencePool::Acquire<Task>(); }
};

} // namespace Trunel
