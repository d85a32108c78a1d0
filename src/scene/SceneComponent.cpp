/*
 * Offers scene loading to the rest of the program: it checks paths, hands requests to the scene
 * manager and turns the manager's answers into events. InitComponent has to run before scenes can
 * be requested, and it registers the scene that is already active. After each successful load the
 * component makes that scene active and looks for the main camera anew before it raises the event.
 * Each frame moves the open tasks forward.
 */
#include "scene/SceneComponent.h"

#include "kernel/core/Managers.h"
#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "resource/LogError.h"
#include "scene/GameSceneManager.h"

namespace Trunel {
namespace {

/// Only the caller hears of a path that cannot be a scene's: no event is raised.
bool CheckScenePath(std::string_view verb, const NullableString& path, const SceneCallbackInfo& caller)
{
    // Null, empty and wrongly rooted paths all fail here, before the scene manager is involved.
    // The first two share one message, and null reaches the callback as an empty string.
    if (path && path->starts_with(Engine::AssetPath::Root))
        return true;
    const std::string message = Strings::IsNullOrEmpty(path) ? LogError("{0} Scene Error: Scene Path is null!", verb)
                                                             : LogError("{0} Scene Error: Scene Path {1} is Invalid!",
                                                                        verb, Strings::Excerpt(*path));
    Call(caller.Callbacks.OnFailure, path.value_or(""), message, caller.UserData);
    return false;
}

Engine::Camera* FindMainCamera()
{
    if (Engine::Camera* designated = Engine::Camera::GetMain())
        return designated;
    // Used only when no camera is designated as main. The first object found under these names
    // settles the result, and the second name is not tried after that.
    for (const char* name : {"Main Camera", "MainCamera"}) {
        if (const Engine::SceneObject* object = Engine::SceneObject::Find(name))
            return object->GetComponent<Engine::Camera>();
    }
    return nullptr;
}

} // namespace

// Constructor and destructor are defined here because GameSceneManager is a complete type in this
// place, which destroying an owned one requires.
SceneComponent::SceneComponent() = default;

SceneComponent::~SceneComponent() = default;

NullableString SceneComponent::GetSceneName(const NullableString& sceneAssetName)
{
    if (Strings::IsNullOrEmpty(sceneAssetName)) {
        Log::Error("[Trunel] Scene Asset Name is Invalid.");
        return std::nullopt;
    }
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole string is the
    // file name. A trailing slash leaves nothing, which is refused below.
    const std::string fileName = sceneAssetName->substr(sceneAssetName->rfind('/') + 1);
    if (fileName.empty()) {
        Log::Error("[Trunel] Scene Asset Name \"{0}\" is Invalid.", sceneAssetName);
        return std::nullopt;
    }
    // A name without the extension gives npos, and substr then keeps all of it. A name that starts
    // with its last extension match is kept whole, since cutting at 0 would return an empty name.
    const std::size_t extension = fileName.rfind(Engine::AssetPath::SceneExtension);
    return extension == 0 ? fileName : fileName.substr(0, extension);
}

void SceneComponent::InitComponent()
{
    // A manager from an earlier call is retired first, so that its tasks do not run on beside the
    // new one's.
    Trunel::Retire(m_GameSceneManager);
    InitGameSceneManager();
    m_ActiveSceneAssetName = Engine::Scenes::GetActive().GetPath();
    // Unless it is registered, a request to unload this scene would be answered as a success
    // without any unloading.
    m_GameSceneManager->SetDefaultScene(*m_ActiveSceneAssetName);
    m_MainCamera = FindMainCamera();
    Log::Info("[Trunel] Default Scene Name: {0}", m_ActiveSceneAssetName);
}

void SceneComponent::InitGameSceneManager()
{
    // Builds a callback that passes its arguments on to an event. The event is captured by
    // reference, so it has to be one that lives as long as the component.
    const auto raising = [this](auto& event) {
        return GetLifetime().Bind([this, &event](const auto&... fields) { RaiseEvent(event, *this, fields...); });
    };
    // A successful load goes through OnLoadSceneSuccess because there is work to do before its
    // event; the other three outcomes raise theirs directly.
    m_GameSceneManager = std::make_unique<GameSceneManager>(
        LoadSceneCallbacks{GetLifetime().Bind(this, &SceneComponent::OnLoadSceneSuccess), raising(LoadSceneFailure)},
        UnloadSceneCallbacks{raising(UnloadSceneSuccess), raising(UnloadSceneFailure)});
}

void SceneComponent::LoadScene(const NullableString& sceneAssetName, int priority,
                               LoadSceneCallbacks loadSceneCallbacks, UserData userData)
{
    // Built before the check, which needs the caller's callbacks and user data to report a bad
    // path. It is moved on only once the path has passed.
    SceneCallbackInfo caller{std::move(loadSceneCallbacks), std::move(userData)};
    if (CheckScenePath("Load", sceneAssetName, caller))
        Require(m_GameSceneManager).LoadScene(std::string(*sceneAssetName), priority, std::move(caller));
}

void SceneComponent::UnloadScene(const NullableString& sceneAssetName, UnloadSceneCallbacks unloadSceneCallbacks,
                                 UserData userData)
{
    SceneCallbackInfo caller{std::move(unloadSceneCallbacks), std::move(userData)};
    if (CheckScenePath("Unload", sceneAssetName, caller))
        Require(m_GameSceneManager).UnloadScene(std::string(*sceneAssetName), std::move(caller));
}

bool SceneComponent::IsSceneLoaded(const std::string& sceneAssetName) const
{
    return Require(m_GameSceneManager).IsSceneLoaded(sceneAssetName);
}

bool SceneComponent::IsSceneLoading(const std::string& sceneAssetName) const
{
    return Require(m_GameSceneManager).IsSceneLoading(sceneAssetName);
}

bool SceneComponent::IsSceneUnloading(const std::string& sceneAssetName) const
{
    return Require(m_GameSceneManager).IsSceneUnloading(sceneAssetName);
}

Engine::Camera* SceneComponent::GetMainCamera() const
{
    // This is the camera found at the last InitComponent or successful load; nothing is searched
    // for here.
    return m_MainCamera.Get();
}

void SceneComponent::OnFrame()
{
    // There is no manager before InitComponent or after OnDestroyed, and a frame at such a time
    // does nothing.
    if (m_GameSceneManager)
        m_GameSceneManager->Update();
}

void SceneComponent::OnDestroyed()
{
    QoComponentBase::OnDestroyed();
    Trunel::Retire(m_GameSceneManager);
}

void SceneComponent::OnLoadSceneSuccess(const std::string& sceneAssetName, float duration, const UserData& userData)
{
    // By path, since scenes in different folders may share a name.
    if (Engine::Scene* scene = Engine::Scenes::Find(sceneAssetName))
        Engine::Scenes::SetActive(*scene);
    // The name and the camera are brought up to date before the event, so its handlers already see
    // those of the new scene.
    m_ActiveSceneAssetName = sceneAssetName;
    m_MainCamera = FindMainCamera();
    RaiseEvent(LoadSceneSuccess, *this, sceneAssetName, duration, userData);
}

} // namespace Trunel
