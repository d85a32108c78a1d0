#include "resource/load/ResourceLoadManagerBase.h"

#include "kernel/core/Callers.h"
#include "platform/base/ScopeExit.h"

namespace Trunel {

void ResourceLoadManagerBase::Load(const std::string& path, int priority, ResourceLoadCompleteCallback callback)
{
    if (ResourceLoaderBase* loader = GetResourceLoader(path)) {
        RaisePriority(*loader, priority);
        loader->m_CompleteCallbacks.push_back(std::move(callback));
    } else {
        AddResourceLoader(path, priority, std::move(callback));
    }
}

void ResourceLoadManagerBase::UpdateResourceLoaderPriority(const std::string& path, int priority)
{
    if (ResourceLoaderBase* loader = GetResourceLoader(path))
        RaisePriority(*loader, priority);
}

void ResourceLoadManagerBase::Update()
{
    // Loaders come and go during the walk, and one that has gone may be back from the pool for another path.
    std::vector<std::pair<ResourceLoaderBase*, Lifetime::Watcher>> running;
    running.reserve(m_RunningLoader.size());
    for (ResourceLoaderBase* loader : m_RunningLoader)
        running.emplace_back(loader, loader->GetLifetime().Watch());
    for (const auto& [loader, life] : running) {
        if (life.IsAlive() && loader->m_State == ResourceLoaderState::Loading)
            loader->Update();
    }
}

ResourceLoaderBase* ResourceLoadManagerBase::GetResourceLoader(const std::string& path) const
{
    const auto found = m_ResourceLoaders.find(path);
    return found == m_ResourceLoaders.end() ? nullptr : found->second.get();
}

void ResourceLoadManagerBase::AddResourceLoader(const std::string& path, int priority,
                                                ResourceLoadCompleteCallback callback)
{
    Pooled<ResourceLoaderBase> loader = CreateResourceLoader();
    loader->m_LoadManager = this;
    loader->m_AssetPath = path;
    loader->m_Priority = priority;
    loader->m_Arrival = ++m_ArrivalCount;
    loader->m_CompleteCallbacks.push_back(std::move(callback));
    m_WaitLoader.insert(loader.get());
    m_ResourceLoaders.emplace(path, std::move(loader));
    CheckRunNextLoader();
}

void ResourceLoadManagerBase::RaisePriority(ResourceLoaderBase& loader, int priority)
{
    if (priority <= loader.m_Priority)
        return;
    auto place = m_WaitLoader.extract(&loader);
    loader.m_Priority = priority;
    if (place)
        m_WaitLoader.insert(std::move(place));
}

void ResourceLoadManagerBase::CheckRunNextLoader()
{
    // A loader that finishes inside Load comes back here. Leaving its slot to the loop below keeps the stack flat,
    // however many of them wait.
    if (std::exchange(m_IsStartingLoaders, true))
        return;
    const ScopeExit done([this] { m_IsStartingLoaders = false; });
    while (!m_WaitLoader.empty() && std::ssize(m_RunningLoader) < m_MaxLoaderCount) {
        ResourceLoaderBase* loader = m_WaitLoader.extract(m_WaitLoader.begin()).value();
        m_RunningLoader.push_back(loader);
        loader->Load();
    }
}

void ResourceLoadManagerBase::OnResourceLoaderComplete(ResourceLoaderBase& finished,
                                                       const std::shared_ptr<Engine::Asset>& result,
                                                       const std::string& errorMessage)
{
    // Out of the tables first: a callback may ask for the same path again.
    std::erase(m_RunningLoader, &finished);
    Pooled<ResourceLoaderBase> loader = std::move(m_ResourceLoaders.extract(finished.m_AssetPath).mapped());
    AnswerAll(loader->m_CompleteCallbacks, [&](const ResourceLoadCompleteCallback& callback) {
        Call(callback, loader->m_AssetPath, result, errorMessage);
    });
    loader.reset();
    CheckRunNextLoader();
}

} // namespace Trunel
