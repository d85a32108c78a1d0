/*
 * Runs the load or the unload of one scene as a small state machine that Update polls. A load
 * waits for the resource component first and then starts the engine's operation; an unload starts
 * it at once. OnOperationEnded then settles the result. Init must come before Start, since it
 * supplies the path and the callback.
 */
#include "scene/SceneTasks.h"

#include "kernel/core/GameEntry.h"
#include "platform/engine/asset/SceneLoader.h"
#include "resource/LogError.h"
#include "resource/ResourceComponent.h"

namespace Trunel {

void SceneTaskBase::Init(std::string sceneAssetPath, TaskCompleteCallback onComplete)
{
    m_SceneAssetPath = std::move(sceneAssetPath);
    m_CompleteCallback = std::move(onComplete);
}

void SceneTaskBase::Update()
{
    // Only Running is polled, so a load that still waits for its asset, and has no operation yet,
    // is not taken for a failed one.
    if (m_State == SceneTaskState::Running && (!m_AsyncOperation || m_AsyncOperation->IsDone()))
        OnOperationEnded(m_AsyncOperation && !m_AsyncOperation->HasFailed());
}

void SceneTaskBase::Run(std::shared_ptr<Engine::AsyncOperation> operation)
{
    m_State = SceneTaskState::Running;
    m_AsyncOperation = std::move(operation);
}

void SceneTaskBase::Fail(std::string errorMessage)
{
    m_ErrorMessage = std::move(errorMessage);
    Complete(SceneTaskState::Failure);
}

void SceneTaskBase::UnloadSceneAsset() const
{
    if (ResourceComponent* resources = GameEntry::GetComponent<ResourceComponent>())
        resources->UnloadAsset(m_SceneAssetPath);
}

void SceneTaskBase::Complete(SceneTaskState outcome)
{
    m_State = outcome;
    // Comes last, since the callback may recycle the task: the state has to be set before it, and
    // no member may be used after it.
    CallOnce(m_CompleteCallback, *this);
}

void SceneLoadTask::UpdatePriority(int priority)
{
    if (priority <= m_Priority)
        return;
    m_Priority = priority;
    GameEntry::RequireComponent<ResourceComponent>().UpdateLoadAssetPriority(GetSceneAssetPath(), priority);
}

void SceneLoadTask::Start()
{
    // Set before the request: if a callback came from within LoadAsset, a later Wait would
    // overwrite the state it had set.
    Wait();
    const LoadAssetCallbacks callbacks{
        GetLifetime().Bind([this](const auto&...) { Run(Engine::SceneLoader::LoadAsync(GetSceneAssetPath())); }),
        GetLifetime().Bind([this](const auto&, const std::string& errorMessage, const auto&) { Fail(errorMessage); })};
    GameEntry::RequireComponent<ResourceComponent>().LoadAsset(GetSceneAssetPath(), m_Priority, nullptr, callbacks);
}

void SceneLoadTask::OnOperationEnded(bool isSuccess)
{
    if (isSuccess) {
        Succeed();
        return;
    }
    // The asset did load, so its reference goes back here. This has to precede Fail, whose
    // callback may recycle the task and with it the path.
    UnloadSceneAsset();
    Fail(LogError("Load Scene Failed!"));
}

void SceneUnloadTask::Start()
{
    Run(Engine::SceneLoader::UnloadAsync(GetSceneAssetPath()));
}

void SceneUnloadTask::OnOperationEnded(bool isSuccess)
{
    if (!isSuccess) {
        Fail(LogError("Unload Scene Failed!"));
        return;
    }
    UnloadSceneAsset();
    Succeed();
}

} // namespace Trunel
