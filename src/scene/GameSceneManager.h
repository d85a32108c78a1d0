#pragma once

#include "kernel/pool/ReferencePool.h"
#include "scene/SceneTasks.h"

#include <algorithm>
#include <unordered_set>

namespace Trunel {

/// Knows which scenes are loaded, and keeps one task for each that is coming or going. A path is never doing both.
class GameSceneManager {
public:
    /// The outer callbacks hear of every answer, after the caller's own.
    GameSceneManager(LoadSceneCallbacks outerLoadCallbacks, UnloadSceneCallbacks outerUnloadCallbacks);

    /// Counts a scene as loaded that was there before the manager.
    void SetDefaultScene(std::string path) { m_LoadedSceneAssetPaths.insert(std::move(path)); }
    void LoadScene(const std::string& path, int priority, SceneCallbackInfo caller);
    void UnloadScene(const std::string& path, SceneCallbackInfo caller);
    void Update();

    bool IsSceneLoaded(const std::string& path) const;
    bool IsSceneLoading(const std::string& path) const { return m_Loading.Find(path) != nullptr; }
    bool IsSceneUnloading(const std::string& path) const { return m_Unloading.Find(path) != nullptr; }

private:
    /// The tasks of one direction, in the order of their requests. There are never many.
    struct TaskList {
        SceneCallbacks OuterCallbacks;
        std::vector<Pooled<SceneTaskBase>> Tasks;

        SceneTaskBase* Find(const std::string& path) const;
        Pooled<SceneTaskBase> Take(const SceneTaskBase& task);
        void Update() const;
        void Succeed(const std::string& path, const SceneCallbackInfo& caller) const;
        void Fail(const std::string& path, const SceneCallbackInfo& caller, const std::string& errorMessage) const;
    };

    void StartTask(TaskList& list, Pooled<SceneTaskBase> task, const std::string& path, SceneCallbackInfo caller);
    void OnTaskComplete(TaskList& list, const SceneTaskBase& finished);

    std::unordered_set<std::string> m_LoadedSceneAssetPaths;
    TaskList m_Loading;
    TaskList m_Unloading;
};

} // namespace Trunel
