#pragma once

#include "kernel/core/Callers.h"
#include "kernel/pool/IReference.h"
#include "resource/load/ResourceContext.h"

#include <cstdint>

namespace Trunel {

enum class ResourceLoadTaskState : std::uint8_t { Idle, Running, Waiting, Success, Failure };

/// One caller of an asset.
struct ResourceLoadTaskCallbackInfo : Caller<LoadAssetCallbacks> {
    /// Null accepts any asset.
    const Engine::Type* AssetType = nullptr;
    /// The place of the request among all others, which it keeps when it has to wait for an asset afresh.
    std::uint64_t Arrival = 0;
    bool IsFromLua = false;
    bool IsTypeValid = true;
};

/// The open request for one asset path, with everyone who has joined it. Its task manager owns it.
class ResourceLoadTaskBase : public IReference {
protected:
    /// Brings in an asset that is not cached. It may finish the task.
    virtual void LoadAsset() = 0;
    /// Passes a raised priority on to the loaders.
    virtual void OnPriorityRaised();

    ResourceContext& GetContext() const { return *m_ResourceContext; }
    const std::string& GetAssetPath() const { return m_AssetPath; }
    int GetPriority() const { return m_Priority; }
    void SetState(ResourceLoadTaskState state) { m_State = state; }

    // Each answers the callers and gives the task back to the pool: the caller must not touch it afterwards.
    void DoAssetLoadSuccess(std::shared_ptr<Engine::Asset> asset);
    void DoAssetLoadFailure(std::string errorMessage);

private:
    friend class ResourceLoadTaskManagerBase;

    void Start();
    void UpdatePriority(int priority);
    void CheckCallbackInfosTypeValid();
    void RunResourceLoadTaskCompleteCallbacks();
    void RequestAgain(ResourceLoadTaskCallbackInfo caller) const;
    void RunLoadAssetSuccessCallback(const ResourceLoadTaskCallbackInfo& caller) const;
    void RunLoadAssetFailureCallback(const ResourceLoadTaskCallbackInfo& caller, const std::string& errorMessage) const;

    ResourceContext* m_ResourceContext = nullptr;
    std::string m_AssetPath;
    int m_Priority = 0;
    ResourceLoadTaskState m_State = ResourceLoadTaskState::Idle;
    std::vector<ResourceLoadTaskCallbackInfo> m_ResourceLoadTaskCallbackInfos;
    std::shared_ptr<Engine::Asset> m_ResultAsset;
    std::string m_ErrorMessage;
};

} // namespace Trunel
