#pragma once

#include "kernel/core/Callers.h"
#include "kernel/pool/IReference.h"
#include "platform/engine/asset/AsyncOperation.h"
#include "scene/SceneCallbacks.h"

namespace Trunel {

enum class SceneTaskState : std::uint8_t { Idle, Running, Waiting, Success, Failure };

using SceneCallbackInfo = Caller<SceneCallbacks>;
using SceneLoadCallbackInfo = SceneCallbackInfo;
using SceneUnloadCallbackInfo = SceneCallbackInfo;

/// The load or the unload of one scene, with everyone who has asked for it.
class SceneTaskBase : public IReference {
public:
    /// It may give the task back to the pool.
    using TaskCompleteCallback = std::function<void(SceneTaskBase& task)>;

    void Init(std::string sceneAssetPath, TaskCompleteCallback onComplete);
    const std::string& GetSceneAssetPath() const { return m_SceneAssetPath; }
    SceneTaskState GetState() const { return m_State; }
    const std::string& GetErrorMessage() const { return m_ErrorMessage; }

    // Either may complete the task.
    virtual void Start() = 0;
    void Update();

    std::vector<SceneCallbackInfo> CallbackInfos;

protected:
    /// The engine has done its part, or could not.
    virtual void OnOperationEnded(bool isSuccess) = 0;

    void Wait() { m_State = SceneTaskState::Waiting; }
    /// A null operation fails in the next Update.
    void Run(std::shared_ptr<Engine::AsyncOperation> operation);
    void Succeed() { Complete(SceneTaskState::Success); }
    void Fail(std::string errorMessage);
    /// Gives back the reference that keeps the scene's archives loaded.
    void UnloadSceneAsset() const;

private:
    void Complete(SceneTaskState outcome);

    std::string m_SceneAssetPath;
    SceneTaskState m_State = SceneTaskState::Idle;
    std::shared_ptr<Engine::AsyncOperation> m_AsyncOperation;
    std::string m_ErrorMessage;
    TaskCompleteCallback m_CompleteCallback;
};

/// Has the resource component bring in the scene's archives, and then the engine build the scene.
class SceneLoadTask final : public Poolable<SceneLoadTask, SceneTaskBase> {
public:
    void SetPriority(int priority) { m_Priority = priority; }
    /// Only ever raises it.
    void UpdatePriority(int priority);
    void Start() override;

private:
    void OnOperationEnded(bool isSuccess) override;

    int m_Priority = 0;
};

class SceneUnloadTask final : public Poolable<SceneUnloadTask, SceneTaskBase> {
public:
    void Start() override;

private:
    void OnOperationEnded(bool isSuccess) override;
};

} // namespace Trunel
