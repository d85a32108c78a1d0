#pragma once

#include "kernel/pool/IReference.h"
#include "resource/load/ResourceContext.h"

#include <cstdint>

namespace Trunel {

enum class ResourceLoaderState : std::uint8_t { Idle, Loading, Waiting, Success, Failure };

/// The result is null exactly when the load has failed.
using ResourceLoadCompleteCallback = std::function<void(
    const std::string& path, const std::shared_ptr<Engine::Asset>& result, const std::string& errorMessage)>;

/// Loads one path, an asset or an archive, for everyone who waits for it. Its queue owns it.
class ResourceLoaderBase : public IReference {
public:
    const std::string& GetAssetPath() const { return m_AssetPath; }

protected:
    /// Either may finish the loader.
    virtual void Load() = 0;
    /// Once a frame, while the state is Loading.
    virtual void Update() = 0;

    void SetState(ResourceLoaderState state) { m_State = state; }
    /// Answers the requesters and gives the loader back to the pool: the caller must not touch it afterwards.
    void Finish(std::shared_ptr<Engine::Asset> result, std::string errorMessage = {});

private:
    friend class ResourceLoadManagerBase;

    ResourceLoadManagerBase* m_LoadManager = nullptr;
    std::string m_AssetPath;
    /// Higher is more urgent. It only ever rises.
    int m_Priority = 0;
    std::uint64_t m_Arrival = 0;
    ResourceLoaderState m_State = ResourceLoaderState::Idle;
    std::vector<ResourceLoadCompleteCallback> m_CompleteCallbacks;
};

} // namespace Trunel
