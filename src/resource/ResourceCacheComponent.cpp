/*
 * Passes requests for the bytes of files to one cache manager, chosen by mode in
 * InitResourceCacheManager. Requests and rejections carry a ResourceKind beside the path:
 * StreamAsset for files that may be packaged, Resource for those that never are. InitComponent has
 * to run first, then InitResourceCache; OnFrame keeps the manager updated until OnDestroyed
 * retires it.
 */
#include "resource/ResourceCacheComponent.h"

#include "kernel/core/BaseComponent.h"
#include "kernel/core/Managers.h"
#include "resource/source/DefaultResourceCacheManager.h"
#include "resource/source/NoResourceCacheManager.h"

namespace Trunel {

void ResourceCacheComponent::InitComponent()
{
    // A second call keeps the manager in use instead of making another.
    if (!m_ResourceCacheManager)
        InitResourceCacheManager();
}

void ResourceCacheComponent::InitResourceCacheManager()
{
    if (BaseComponent::IsEditorResourceModeOn())
        m_ResourceCacheManager = std::make_unique<NoResourceCacheManager>();
    else
        m_ResourceCacheManager = std::make_unique<DefaultResourceCacheManager>();
}

void ResourceCacheComponent::InitResourceCache(InitResourceCacheCompleteCallback initResourceCacheCompleteCallback)
{
    Require(m_ResourceCacheManager).InitResourceCache(std::move(initResourceCacheCompleteCallback));
}

void ResourceCacheComponent::RequestResource(const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
                                             const UserData& userData)
{
    Require(m_ResourceCacheManager).Request(ResourceKind::StreamAsset, assetPath, callbacks, userData);
}

void ResourceCacheComponent::RequestRemoteResource(const std::string& assetPath,
                                                   const ResourceRequestCallbacks& callbacks, const UserData& userData)
{
    Require(m_ResourceCacheManager).Request(ResourceKind::Resource, assetPath, callbacks, userData);
}

void ResourceCacheComponent::RejectResource(const std::string& assetPath)
{
    // The kind has to match the request's, so what came through RequestRemoteResource is rejected
    // through RejectRemoteResource.
    Require(m_ResourceCacheManager).Reject(ResourceKind::StreamAsset, assetPath);
}

void ResourceCacheComponent::RejectRemoteResource(const std::string& assetPath)
{
    Require(m_ResourceCacheManager).Reject(ResourceKind::Resource, assetPath);
}

void ResourceCacheComponent::OnFrame()
{
    // Without a manager, as before InitComponent, a frame does nothing.
    if (m_ResourceCacheManager)
        m_ResourceCacheManager->Update();
}

void ResourceCacheComponent::OnDestroyed()
{
    QoComponentBase::OnDestroyed();
    Trunel::Retire(m_ResourceCacheManager);
}

} // namespace Trunel
