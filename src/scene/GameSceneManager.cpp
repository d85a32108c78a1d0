/*
 * Turns requests to load and unload scenes into tasks, with at most one task per path, and answers
 * everyone who asked. Requests that the current state already settles are answered inside the
 * call; others join an open task or start a new one. Update drives the tasks, and a finished one
 * leaves its list, changes the set of loaded scenes and then has its callers answered. The two
 * task lists and that set together define the state of a path.
 */
#include "scene/GameSceneManager.h"

#include "resource/LogError.h"

namespace Trunel {

GameSceneManager::GameSceneManager(LoadSceneCallbacks outerLoadCallbacks, UnloadSceneCallbacks outerUnloadCallbacks)
    : m_Loading{std::move(outerLoadCallbacks)}, m_Unloading{std::move(outerUnloadCallbacks)}
{
}

void GameSceneManager::LoadScene(const std::string& path, int priority, SceneCallbackInfo caller)
{
    if (IsSceneUnloading(path)) {
        m_Loading.Fail(path, caller, LogError("Load Scene Error: Scene {0} is Unloading!", Strings::Excerpt(path)));
    } else if (IsSceneLoaded(path)) {
        // The answer comes before this call returns, and the outer callback hears of it as for a
        // real load.
        m_Loading.Succeed(path, caller);
    } else if (SceneTaskBase* open = m_Loading.Find(path)) {
        open->CallbackInfos.push_back(std::move(caller));
        // The cast holds because only LoadScene adds to m_Loading, and it adds nothing but
        // SceneLoadTask.
        static_cast<SceneLoadTask*>(open)->UpdatePriority(priority);
    } else {
        Pooled<SceneLoadTask> task = ReferencePool::Acquire<SceneLoadTask>();
        task->SetPriority(priority);
        StartTask(m_Loading, std::move(task), path, std::move(caller));
    }
}

void GameSceneManager::UnloadScene(const std::string& path, SceneCallbackInfo caller)
{
    // A path still loading is refused, one already unloading gains another caller, and one that is
    // not loaded at all counts as a success.
    if (IsSceneLoading(path))
        m_Unloading.Fail(path, caller, LogError("Unload Scene Error: Scene {0} is Loading!", Strings::Excerpt(path)));
    else if (SceneTaskBase* open = m_Unloading.Find(path))
        open->CallbackInfos.push_back(std::move(caller));
    else if (IsSceneLoaded(path))
        StartTask(m_Unloading, ReferencePool::Acquire<SceneUnloadTask>(), path, std::move(caller));
    else
        m_Unloading.Succeed(path, caller);
}

void GameSceneManager::Update()
{
    m_Loading.Update();
    m_Unloading.Update();
}

bool GameSceneManager::IsSceneLoaded(const std::string& path) const
{
    // A path stays in the set until its unload has succeeded, so the second test hides it
    // meanwhile. If the unload fails, the scene counts as loaded again.
    return m_LoadedSceneAssetPaths.contains(path) && !IsSceneUnloading(path);
}

void GameSceneManager::StartTask(TaskList& list, Pooled<SceneTaskBase> task, const std::string& path,
                                 SceneCallbackInfo caller)
{
    // The list is captured by reference, which works because both lists are members and so live as
    // long as the manager.
    task->Init(path, [this, &list](SceneTaskBase& finished) { OnTaskComplete(list, finished); });
    // The first caller has to be in place before Start, or a task that completes at once would
    // have nobody to answer.
    task->CallbackInfos.push_back(std::move(caller));
    // Listed before it starts, since it may complete at once.
    list.Tasks.emplace_back(std::move(task))->Start();
}

void GameSceneManager::OnTaskComplete(TaskList& list, const SceneTaskBase& finished)
{
    // Out of the list first: a callback may ask for the same scene again.
    const Pooled<SceneTaskBase> task = list.Take(finished);
    // This refers to the task's own string, which the local task keeps alive until the last caller
    // is answered.
    const std::string& path = task->GetSceneAssetPath();
    const bool isSuccess = task->GetState() == SceneTaskState::Success;
    // The list's address tells the direction. The set is changed before the answers go out, so a
    // callback that asks about the scene sees the new state.
    if (isSuccess && &list == &m_Loading)
        m_LoadedSceneAssetPaths.insert(path);
    else if (isSuccess)
        m_LoadedSceneAssetPaths.erase(path);

    AnswerAll(task->CallbackInfos, [&](const SceneCallbackInfo& caller) {
        if (isSuccess)
            list.Succeed(path, caller);
        else
            list.Fail(path, caller, task->GetErrorMessage());
    });
}

SceneTaskBase* GameSceneManager::TaskList::Find(const std::string& path) const
{
    const auto found = std::ranges::find(Tasks, path, &SceneTaskBase::GetSceneAssetPath);
    return found == Tasks.end() ? nullptr : found->get();
}

Pooled<SceneTaskBase> GameSceneManager::TaskList::Take(const SceneTaskBase& task)
{
    // Compares addresses, and the task must be in the list: the place found is used without a
    // test.
    const auto place = std::ranges::find(Tasks, &task, &Pooled<SceneTaskBase>::get);
    Pooled<SceneTaskBase> taken = std::move(*place);
    Tasks.erase(place);
    return taken;
}

void GameSceneManager::TaskList::Update() const
{
    // By path, since tasks come and go during the walk.
    std::vector<std::string> paths(Tasks.size());
    std::ranges::transform(Tasks, paths.begin(), &SceneTaskBase::GetSceneAssetPath);
    // A task may finish and leave the list in its Update, so each path is looked up again and
    // skipped if gone. A task for a new path started during the walk gets its first Update in the
    // next round.
    for (const std::string& path : paths) {
        if (SceneTaskBase* task = Find(path))
            task->Update();
    }
}

void GameSceneManager::TaskList::Succeed(const std::string& path, const SceneCallbackInfo& caller) const
{
    // Measured once, so that the caller and the outer callback are told the same duration.
    const float duration = caller.GetDuration();
    CallGuarded(caller.Callbacks.OnSuccess, path, duration, caller.UserData);
    Call(OuterCallbacks.OnSuccess, path, duration, caller.UserData);
}

void GameSceneManager::TaskList::Fail(const std::string& path, const SceneCallbackInfo& caller,
                                      const std::string& errorMessage) const
{
    CallGuarded(caller.Callbacks.OnFailure, path, errorMessage, caller.UserData);
    Call(OuterCallbacks.OnFailure, path, errorMessage, caller.UserData);
}

} // namespace Trunel
