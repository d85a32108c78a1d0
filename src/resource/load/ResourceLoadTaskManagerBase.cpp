#include "resource/load/ResourceLoadTaskManagerBase.h"

#include "resource/load/ResourceReference.h"

namespace Trunel {

void ResourceLoadTaskManagerBase::LoadAsset(const std::string& assetPath, int priority,
                                            ResourceLoadTaskCallbackInfo caller)
{
    if (caller.Arrival == 0)
        caller.Arrival = ++m_ArrivalCount;
    if (ResourceLoadTaskBase* open = GetResourceLoadTask(assetPath)) {
        open->UpdatePriority(priority);
        // A caller that waits for a destroyed asset to load afresh asked before anyone who has joined since. It
        // goes to the back all the same, and the task puts its callers in the order of their requests before it
        // answers them: an answer that destroys the asset and asks again many times must not cost an insert for each
        // caller who waits.
        open->m_ResourceLoadTaskCallbackInfos.push_back(std::move(caller));
        m_ResourceContext.ResourceReference->AddAssetRef(assetPath);
        return;
    }
    ResourceLoadTaskBase& task = AddResourceLoadTask(assetPath, priority);
    task.m_ResourceLoadTaskCallbackInfos.push_back(std::move(caller));
    task.Start();
}

void ResourceLoadTaskManagerBase::UpdateLoadTaskPriority(const std::string& assetPath, int priority)
{
    if (ResourceLoadTaskBase* task = GetResourceLoadTask(assetPath))
        task->UpdatePriority(priority);
}

ResourceLoadTaskBase* ResourceLoadTaskManagerBase::GetResourceLoadTask(const std::string& assetPath) const
{
    const auto found = m_ResourceLoadTasks.find(assetPath);
    return found == m_ResourceLoadTasks.end() ? nullptr : found->second.get();
}

ResourceLoadTaskBase& ResourceLoadTaskManagerBase::AddResourceLoadTask(const std::string& assetPath, int priority)
{
    Pooled<ResourceLoadTaskBase> task = CreateResourceLoadTask();
    task->m_ResourceContext = &m_ResourceContext;
    task->m_AssetPath = assetPath;
    task->m_Priority = priority;
    return *m_ResourceLoadTasks.emplace(assetPath, std::move(task)).first->second;
}

void ResourceLoadTaskManagerBase::OnResourceLoadTaskComplete(const ResourceLoadTaskBase& finished)
{
    // Out of the table first: a callback may ask for the same path again.
    const Pooled<ResourceLoadTaskBase> task = std::move(m_ResourceLoadTasks.extract(finished.m_AssetPath).mapped());
    task->RunResourceLoadTaskCompleteCallbacks();
}

} // namespace Trunel
