#pragma once

#include "kernel/pool/ReferencePool.h"
#include "resource/load/ResourceLoaderBase.h"

#include <set>

namespace Trunel {

/// The bounded queue of one kind of loader. A path has one loader however many wait for it; of the waiting loaders
/// the one of highest priority starts first, and among equals the one queued first.
class ResourceLoadManagerBase {
public:
    virtual ~ResourceLoadManagerBase() = default;

    /// Starts or joins the loader of the path. The callback may run inside the call.
    void Load(const std::string& path, int priority, ResourceLoadCompleteCallback callback);
    /// Raises the priority of the path's loader, if there is one.
    void UpdateResourceLoaderPriority(const std::string& path, int priority);
    /// Starts nothing by itself: a raised cap shows at the next new or finished loader.
    void SetMaxLoaderCount(int maxLoaderCount) { m_MaxLoaderCount = maxLoaderCount; }
    void Update();

    /// Frees what was loaded for the path, if its count allows. Returns whether it did.
    virtual bool RecycleAsset(const std::string& path) = 0;

private:
    friend class ResourceLoaderBase;

    virtual Pooled<ResourceLoaderBase> CreateResourceLoader() = 0;

    struct StartsEarlier {
        bool operator()(const ResourceLoaderBase* a, const ResourceLoaderBase* b) const
        {
            return a->m_Priority != b->m_Priority ? a->m_Priority > b->m_Priority : a->m_Arrival < b->m_Arrival;
        }
    };

    ResourceLoaderBase* GetResourceLoader(const std::string& path) const;
    void AddResourceLoader(const std::string& path, int priority, ResourceLoadCompleteCallback callback);
    void RaisePriority(ResourceLoaderBase& loader, int priority);
    void CheckRunNextLoader();
    void OnResourceLoaderComplete(ResourceLoaderBase& finished, const std::shared_ptr<Engine::Asset>& result,
                                  const std::string& errorMessage);

    StringMap<Pooled<ResourceLoaderBase>> m_ResourceLoaders;
    std::set<ResourceLoaderBase*, StartsEarlier> m_WaitLoader;
    /// In the order of their starts.
    std::vector<ResourceLoaderBase*> m_RunningLoader;
    int m_MaxLoaderCount = 10;
    std::uint64_t m_ArrivalCount = 0;
    bool m_IsStartingLoaders = false;
};

/// The queue of `Loader`s, which record their results in `Reference`, and know how to free them again.
template <class Loader, class Reference>
class ResourceLoadManager final : public ResourceLoadManagerBase {
public:
    explicit ResourceLoadManager(Reference& references) : m_ResourceReference(references) {}

    bool RecycleAsset(const std::string& path) override { return Loader::RecycleAsset(m_ResourceReference, path); }

private:
    Pooled<ResourceLoaderBase> CreateResourceLoader() override
    {
        Pooled<Loader> loader = ReferencePool::Acquire<Loader>();
        loader->SetResourceReference(m_ResourceReference);
        return loader;
    }

    Reference& m_ResourceReference;
};

} // namespace Trunel
