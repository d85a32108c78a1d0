/*
 * Fits the generic loading classes to built-in resources. The loader fetches and recycles an
 * asset, the task turns the loader's result into success or failure, and the manager owns the
 * queue, task table and reference table and joins them through one context.
 */
#pragma once

#include "resource/load/ResourceLoadManagerBase.h"
#include "resource/load/ResourceLoadTaskManagerBase.h"
#include "resource/load/ResourceManagerBase.h"
#include "resource/load/ResourceReference.h"

namespace Trunel {

using LocalAssetObject = AssetObjectBase;
using LocalResourceReference = ResourceReference;

class LocalResourceLoader final : public Poolable<LocalResourceLoader, ResourceLoaderBase> {
public:
    // False when the path is not cached, is still referenced, or its asset has been destroyed
    // already.
    static bool RecycleAsset(LocalResourceReference& references, const std::string& assetPath);

    // Must be called before Update completes a request, because the result is cached through this
    // pointer.
    void SetResourceReference(LocalResourceReference& references) { m_ResourceReference = &references; }

private:
    void Load() override;
    void Update() override;

    LocalResourceReference* m_ResourceReference = nullptr;
    // Created by Load and polled by Update, so Load has to run first.
    std::shared_ptr<Engine::AssetRequest> m_ResourceRequest;
};

using LocalResourceLoadManager = ResourceLoadManager<LocalResourceLoader, LocalResourceReference>;

class LocalResourceLoadTask final : public Poolable<LocalResourceLoadTask, ResourceLoadTaskBase> {
    void LoadAsset() override;
    void OnAssetLoadComplete(const std::string& assetPath, const std::shared_ptr<Engine::Asset>& asset,
                             const std::string& errorMessage);
};

using LocalResourceLoadTaskManager = ResourceLoadTaskManager<LocalResourceLoadTask>;

/// The mode for editing: every asset comes from the built-in resources, with no manifest, archive or download.
class LocalResourceManager final : public ResourceManagerBase {
public:
    explicit LocalResourceManager(ResourceManagerCallbacks callbacks);

    void SetMaxLoaderCount(int maxLoaderCount) override { m_LoadManager.SetMaxLoaderCount(maxLoaderCount); }

private:
    ResourceContext& GetContext() override { return m_ResourceContext; }
    void UpdateLoaders() override { m_LoadManager.Update(); }

    // The order of these members matters: the load manager is built from the reference table and
    // the task manager keeps a reference to the context, so both of those come first. The
    // constructor body then fills the context with pointers to its neighbours.
    ResourceContext m_ResourceContext;
    LocalResourceReference m_ResourceReference;
    LocalResourceLoadManager m_LoadManager{m_ResourceReference};
    LocalResourceLoadTaskManager m_TaskManager{m_ResourceContext};
};

} // namespace Trunel
