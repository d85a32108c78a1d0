#pragma once

#include "kernel/core/QoComponentBase.h"
#include "scene/SceneCallbacks.h"
#include "scene/SceneEventArgs.h"

namespace Trunel {

namespace Engine {
class Camera;
}

class GameSceneManager;

/// Loads and unloads scenes, additively, by their asset paths. The scene loaded last is the active one.
/// Before InitComponent a request or a question about a scene throws QoException.
class SceneComponent : public QoComponentBase {
public:
    /// Raised for every request with a valid path, after its own callback.
    EventHandler<SceneComponent, LoadSceneSuccessEventArgs> LoadSceneSuccess;
    EventHandler<SceneComponent, LoadSceneFailureEventArgs> LoadSceneFailure;
    EventHandler<SceneComponent, UnloadSceneSuccessEventArgs> UnloadSceneSuccess;
    EventHandler<SceneComponent, UnloadSceneFailureEventArgs> UnloadSceneFailure;

    SceneComponent();
    ~SceneComponent() override;

    /// "Assets/Scenes/Battle.scene" is "Battle". Null, after an error log, when the path names no file.
    static NullableString GetSceneName(const NullableString& sceneAssetName);

    void InitComponent() override;

    /// A scene that is loaded succeeds at once and becomes active again; one that is being unloaded fails.
    void LoadScene(const NullableString& sceneAssetName, int priority = 0, LoadSceneCallbacks loadSceneCallbacks = {},
                   UserData userData = {});
    /// A scene that is not loaded succeeds at once; one that is being loaded fails.
    void UnloadScene(const NullableString& sceneAssetName, UnloadSceneCallbacks unloadSceneCallbacks = {},
                     UserData userData = {});

    /// False from the moment it is asked to unload.
    bool IsSceneLoaded(const std::string& sceneAssetName) const;
    bool IsSceneLoading(const std::string& sceneAssetName) const;
    bool IsSceneUnloading(const std::string& sceneAssetName) const;

    /// The start scene, and then the scene loaded last, even after it has been unloaded.
    const NullableString& GetActiveSceneAssetName() const { return m_ActiveSceneAssetName; }
    /// As it was found after the last load. Null when there was none, or it has gone.
    Engine::Camera* GetMainCamera() const;

protected:
    virtual void InitGameSceneManager();

    void OnDestroyed() override;

private:
    void OnFrame() override;
    void OnLoadSceneSuccess(const std::string& sceneAssetName, float duration, const UserData& userData);

    std::unique_ptr<GameSceneManager> m_GameSceneManager;
    NullableString m_ActiveSceneAssetName;
    Engine::Handle<Engine::Camera> m_MainCamera;
};

} // namespace Trunel
