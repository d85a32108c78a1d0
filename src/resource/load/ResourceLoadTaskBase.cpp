/*
 * Carries the request for one asset path from its start to the answers of everyone who joined it.
 * Start answers from the cache or calls the mode's LoadAsset, which ends in DoAssetLoadSuccess or
 * DoAssetLoadFailure. These settle the reference counts first and then hand over to the task
 * manager, which takes the task out of its table and has it run the callbacks. The task goes back
 * to the pool after that, so finishing is the last thing a method may do.
 */
#include "resource/load/ResourceLoadTaskBase.h"

#include "resource/load/ResourceLoadManagerBase.h"
#include "resource/load/ResourceLoadTaskManagerBase.h"
#include "resource/load/ResourceReference.h"

#include <algorithm>

namespace Trunel {
namespace {

std::string GetAssetTypeName(Engine::Asset& asset)
{
    // An asset that has no object any more is named by its own type instead.
    const Engine::Object* object = asset.AsObject();
    return ShortTypeName(object ? typeid(*object) : typeid(asset));
}

} // namespace

void ResourceLoadTaskBase::Start()
{
    m_State = ResourceLoadTaskState::Running;
    ResourceReference& references = *m_ResourceContext->ResourceReference;
    // AllotAsset has already counted the first caller when it returns an asset; otherwise
    // AddAssetRef does so below. Later callers are counted as they join.
    if (std::shared_ptr<Engine::Asset> cached = references.AllotAsset(m_AssetPath)) {
        DoAssetLoadSuccess(std::move(cached));
        return;
    }
    references.AddAssetRef(m_AssetPath);
    LoadAsset();
}

void ResourceLoadTaskBase::UpdatePriority(int priority)
{
    // Priority only rises: a task at 5 ignores a request at 3, while one at 8 lifts it and its
    // loader to 8.
    if (priority <= m_Priority)
        return;
    m_Priority = priority;
    OnPriorityRaised();
}

void ResourceLoadTaskBase::OnPriorityRaised()
{
    m_ResourceContext->LoadManager->UpdateResourceLoaderPriority(m_AssetPath, m_Priority);
}

void ResourceLoadTaskBase::DoAssetLoadSuccess(std::shared_ptr<Engine::Asset> asset)
{
    m_State = ResourceLoadTaskState::Success;
    m_ResultAsset = std::move(asset);
    // Has to precede the callbacks, which read IsTypeValid.
    CheckCallbackInfosTypeValid();
    m_ResourceContext->TaskManager->OnResourceLoadTaskComplete(*this);
}

void ResourceLoadTaskBase::DoAssetLoadFailure(std::string errorMessage)
{
    m_State = ResourceLoadTaskState::Failure;
    m_ErrorMessage = std::move(errorMessage);
    // References go back before the callbacks run, so that a callback which requests the path
    // again starts with a count of its own.
    m_ResourceContext->ResourceReference->AssetLoadFailure(m_AssetPath);
    m_ResourceContext->TaskManager->OnResourceLoadTaskComplete(*this);
}

void ResourceLoadTaskBase::CheckCallbackInfosTypeValid()
{
    for (ResourceLoadTaskCallbackInfo& caller : m_ResourceLoadTaskCallbackInfos) {
        // A caller of the wrong type is told of a failure and holds nothing, so its reference is
        // returned here: three callers with one mismatch leave two references.
        caller.IsTypeValid = !caller.AssetType || m_ResultAsset->Fits(*caller.AssetType);
        if (!caller.IsTypeValid)
            m_ResourceContext->ResourceReference->SubAssetRef(m_AssetPath);
    }
}

void ResourceLoadTaskBase::RunResourceLoadTaskCompleteCallbacks()
{
    // Those who wait for a destroyed asset to load afresh have joined behind later requests.
    if (!std::ranges::is_sorted(m_ResourceLoadTaskCallbackInfos, {}, &ResourceLoadTaskCallbackInfo::Arrival))
        std::ranges::sort(m_ResourceLoadTaskCallbackInfos, {}, &ResourceLoadTaskCallbackInfo::Arrival);
    AnswerAll(m_ResourceLoadTaskCallbackInfos, [this](ResourceLoadTaskCallbackInfo& caller) {
        // The type is tested before the destroyed asset because a mismatched caller has already
        // given back its reference, and RequestAgain would give back another.
        if (m_State == ResourceLoadTaskState::Failure) {
            RunLoadAssetFailureCallback(caller, m_ErrorMessage);
        } else if (!caller.IsTypeValid) {
            RunLoadAssetFailureCallback(
                caller, TextUtil::Format("Asset Type Dismatch! {0} is {1}, not {2}", Strings::Excerpt(m_AssetPath),
                                         GetAssetTypeName(*m_ResultAsset), caller.AssetType->GetName()));
        } else if (!m_ResultAsset->AsObject()) {
            RequestAgain(std::move(caller));
        } else {
            RunLoadAssetSuccessCallback(caller);
        }
    });
}

void ResourceLoadTaskBase::RequestAgain(ResourceLoadTaskCallbackInfo caller) const
{
    // An earlier answer has destroyed the asset. The caller waits for it to load afresh, still timed from its own
    // request and answered in its turn, and the new request takes the place of the reference that it was counted
    // with. That is given back afterwards, so that a caller which has unloaded already does not count below zero.
    ResourceContext& context = *m_ResourceContext;
    context.TaskManager->LoadAsset(m_AssetPath, m_Priority, std::move(caller));
    context.ResourceReference->SubAssetRef(m_AssetPath);
}

void ResourceLoadTaskBase::RunLoadAssetSuccessCallback(const ResourceLoadTaskCallbackInfo& caller) const
{
    // Taken once, so that the caller and the mode-wide callback get the same duration.
    const float duration = caller.GetDuration();
    CallGuarded(caller.Callbacks.OnSuccess, m_AssetPath, m_ResultAsset, duration, caller.UserData);
    Call(m_ResourceContext->Callbacks.OnLoadAssetSuccess, m_AssetPath, m_ResultAsset, duration, caller.UserData,
         caller.IsFromLua);
}

void ResourceLoadTaskBase::RunLoadAssetFailureCallback(const ResourceLoadTaskCallbackInfo& caller,
                                                       const std::string& errorMessage) const
{
    CallGuarded(caller.Callbacks.OnFailure, m_AssetPath, errorMessage, caller.UserData);
    Call(m_ResourceContext->Callbacks.OnLoadAssetFailure, m_AssetPath, errorMessage, caller.UserData, caller.IsFromLua);
}

} // namespace Trunel
