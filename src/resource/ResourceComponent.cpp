/*
 * Puts one front on four managers: manifest, assets, shared materials and scene objects registered
 * by scripts. InitComponent builds them from the settings kept here, and calls are then passed on
 * to the manager concerned. Results of loads come back through the callbacks bound in
 * InitResourceManager and leave as events. The number of loading paths is checked after each load
 * request and each answer, to raise the warning events. OnFrame drives the periodic work, and
 * RetireManagers takes everything down, both on destruction and before InitComponent builds anew.
 */
#include "resource/ResourceComponent.h"

#include "kernel/core/BaseComponent.h"
#include "kernel/core/Managers.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/engine/scene/Fields.h"
#include "resource/LuaSceneObjectMgr.h"
#include "resource/MaterialManager.h"
#include "resource/local/LocalResourceManager.h"
#include "resource/manifest/ResListManifestManager.h"
#include "resource/stream/StreamResourceManager.h"

namespace Trunel {
namespace {

// The instance id, not the name, so that two textures of the same name get separate materials. A
// shader named Unlit with texture 42 ends up in MaterialManager under "Unlit|42".
std::string GetTextureKey(const Engine::Texture& texture)
{
    return std::to_string(texture.GetInstanceID());
}

std::shared_ptr<Engine::Material> WithMainTexture(std::shared_ptr<Engine::Material> material, Engine::Texture& texture)
{
    // Runs on every load, not just the first. That changes nothing for those who share the
    // material already, as the texture's id is part of the key and the texture is thus the same.
    material->SetMainTexture(Engine::Share(texture));
    return material;
}

} // namespace

ResourceComponent::ResourceComponent() : QoComponentBase(10) {}

// Defaulted here rather than in the header, where the managers are only forward declared: the
// unique_ptr members need the complete types to delete them.
ResourceComponent::~ResourceComponent() = default;

void ResourceComponent::InitComponent()
{
    // Old managers go first, so that a repeated call starts with no counts and no loads from
    // before.
    RetireManagers();
    // Has to precede InitResourceManager, which dereferences the manifest manager outside editor
    // mode. An override must therefore leave one in place.
    InitResListManifestManager();
    InitResourceManager();
    InitMaterialManager();
    InitLuaSceneObjdectManage();
}

void ResourceComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    // These settings reach the managers when InitComponent builds them. The warning threshold is
    // not among the fields and is set in code only.
    fields("CheckRecycleResourceIntervalSec", m_CheckRecycleResourceIntervalSec);
    fields("EditorAssetLoaderCount", m_EditorAssetLoaderCount);
    fields("GameAssetLoaderCount", m_GameAssetLoaderCount);
    fields("CheckRecycleMaterialIntervalSec", m_CheckRecycleMaterialIntervalSec);
}

void ResourceComponent::InitResListManifestManager()
{
    m_ResListManifestManager = std::make_unique<ResListManifestManager>();
}

void ResourceComponent::InitResourceManager()
{
    const Lifetime& life = GetLifetime();
    // Matched by position: success, failure, recycled asset, recycled archive. The last two both
    // take just a path, so only their order keeps each with its own event.
    ResourceManagerCallbacks callbacks{
        life.Bind(this, &ResourceComponent::OnLoadAssetSuccess),
        life.Bind(this, &ResourceComponent::OnLoadAssetFailure),
        life.Bind([this](const std::string& path) { RaiseEvent(RecycleAsset, *this, path); }),
        life.Bind([this](const std::string& path) { RaiseEvent(RecycleAssetArchive, *this, path); })};
    // Each mode has a loader count of its own. The local manager is built without the manifest
    // manager, the stream manager is handed it.
    if (BaseComponent::IsEditorResourceModeOn()) {
        m_ResourceManager = std::make_unique<LocalResourceManager>(std::move(callbacks));
        m_ResourceManager->SetMaxLoaderCount(m_EditorAssetLoaderCount);
    } else {
        m_ResourceManager = std::make_unique<StreamResourceManager>(*m_ResListManifestManager, std::move(callbacks));
        m_ResourceManager->SetMaxLoaderCount(m_GameAssetLoaderCount);
    }
    m_ResourceManager->SetCheckRecycleResourceIntervalSec(m_CheckRecycleResourceIntervalSec);
}

void ResourceComponent::InitMaterialManager()
{
    m_MaterialManager = std::make_unique<MaterialManager>();
    m_MaterialManager->SetCheckRecycleMaterialIntervalSec(m_CheckRecycleMaterialIntervalSec);
}

void ResourceComponent::InitLuaSceneObjdectManage()
{
    m_LuaSceneObjectManage = std::make_unique<LuaSceneObjectMgr>();
}

void ResourceComponent::InitResources(InitResourceCompleteCallback initResourceCompleteCallback)
{
    Require(m_ResListManifestManager).InitResList(std::move(initResourceCompleteCallback));
}

void ResourceComponent::LoadAsset(const std::string& assetName, int priority, const Engine::Type* assetType,
                                  LoadAssetCallbacks loadAssetCallbacks, UserData userData)
{
    Require(m_ResourceManager)
        .LoadAsset(assetName, priority, assetType, std::move(loadAssetCallbacks), std::move(userData));
    // Checked after the call, when the new path is already counted if it is still loading.
    CheckWarningLoadAssetCount();
}

void ResourceComponent::LoadAssetFromLua(const std::string& assetName, int priority, UserData userData)
{
    Require(m_ResourceManager).LoadAssetFromLua(assetName, priority, std::move(userData));
    CheckWarningLoadAssetCount();
}

void ResourceComponent::LoadTextAsset(const std::string& assetName, LoadAssetCallbacks callbacks)
{
    // Names the type, as a null would accept any asset.
    LoadAsset(assetName, DefaultPriority, &Engine::TypeOf<Engine::TextAsset>(), std::move(callbacks));
}

void ResourceComponent::UnloadAsset(const std::string& assetName)
{
    if (m_ResourceManager)
        m_ResourceManager->UnloadAsset(assetName);
}

void ResourceComponent::UpdateLoadAssetPriority(const std::string& assetName, int priority)
{
    Require(m_ResourceManager).UpdateLoadAssetPriority(assetName, priority);
}

std::shared_ptr<Engine::Material> ResourceComponent::LoadSharedMaterial(Engine::Shader& shader, std::string_view key)
{
    return Require(m_MaterialManager).LoadSharedMaterial(shader, key);
}

std::shared_ptr<Engine::Material> ResourceComponent::LoadSharedMaterial(const Engine::Material& material,
                                                                        std::string_view key)
{
    return Require(m_MaterialManager).LoadSharedMaterial(material, key);
}

void ResourceComponent::UnloadSharedMaterial(const Engine::Asset& shaderOrMaterial, std::string_view key)
{
    if (m_MaterialManager)
        m_MaterialManager->UnloadSharedMaterial(shaderOrMaterial, key);
}

std::shared_ptr<Engine::Material> ResourceComponent::LoadTextureSharedMaterial(Engine::Shader& shader,
                                                                               Engine::Texture& texture)
{
    // Takes one reference, which UnloadTextureSharedMaterial gives back.
    return WithMainTexture(LoadSharedMaterial(shader, GetTextureKey(texture)), texture);
}

std::shared_ptr<Engine::Material> ResourceComponent::LoadTextureSharedMaterial(const Engine::Material& material,
                                                                               Engine::Texture& texture)
{
    return WithMainTexture(LoadSharedMaterial(material, GetTextureKey(texture)), texture);
}

void ResourceComponent::UnloadTextureSharedMaterial(const Engine::Asset& shaderOrMaterial,
                                                    const Engine::Texture& texture)
{
    // Builds the key again from the texture's id, so it has to be the very texture that was loaded
    // with. Another one of the same name misses the entry, which logs a warning and leaves the
    // count as it was.
    UnloadSharedMaterial(shaderOrMaterial, GetTextureKey(texture));
}

int ResourceComponent::AddLuaSceneObject(const Engine::SceneObject& sceneObject)
{
    return Require(m_LuaSceneObjectManage).AddLuaSceneObject(sceneObject);
}

void ResourceComponent::RemoveLuaSceneObject(int instanceID)
{
    if (m_LuaSceneObjectManage)
        m_LuaSceneObjectManage->RemoveLuaSceneObject(instanceID);
}

Engine::SceneObject* ResourceComponent::GetLuaSceneObjectByInstanceID(int instanceID) const
{
    return Require(m_LuaSceneObjectManage).GetLuaSceneObjectByInstanceID(instanceID);
}

// Changes only the count of the mode in effect. With the defaults, a call with 4 outside editor
// mode makes the game count 4 and leaves the editor count at 16.
void ResourceComponent::SetAssetLoaderCount(int assetLoaderCount)
{
    (BaseComponent::IsEditorResourceModeOn() ? m_EditorAssetLoaderCount : m_GameAssetLoaderCount) = assetLoaderCount;
    if (m_ResourceManager)
        m_ResourceManager->SetMaxLoaderCount(assetLoaderCount);
}

void ResourceComponent::SetCheckRecycleResourceIntervalSec(float seconds)
{
    // Stored as well as passed on, so that a value set before InitComponent, or before it runs
    // again, reaches the manager built then.
    m_CheckRecycleResourceIntervalSec = seconds;
    if (m_ResourceManager)
        m_ResourceManager->SetCheckRecycleResourceIntervalSec(seconds);
}

void ResourceComponent::SetCheckRecycleMaterialIntervalSec(float seconds)
{
    m_CheckRecycleMaterialIntervalSec = seconds;
    if (m_MaterialManager)
        m_MaterialManager->SetCheckRecycleMaterialIntervalSec(seconds);
}

int ResourceComponent::GetLoadingAssetCount() const
{
    return Require(m_ResourceManager).GetLoadingAssetCount();
}

std::map<std::string, int> ResourceComponent::GetAllAssetRefCnts() const
{
    return Require(m_ResourceManager).GetAllAssetRefCnts();
}

std::optional<std::map<std::string, int>> ResourceComponent::GetAllAssetArchiveRefCnts() const
{
    return m_ResourceManager ? m_ResourceManager->GetAllAssetArchiveRefCnts() : std::nullopt;
}

void ResourceComponent::GC()
{
    // Both passes run at once, whatever their intervals. The material pass leaves its timer alone,
    // so the next periodic one comes when it would have anyway.
    if (m_ResourceManager)
        m_ResourceManager->CheckRecycleResource();
    if (m_MaterialManager)
        m_MaterialManager->CheckRecycleMaterial();
}

void ResourceComponent::OnFrame()
{
    if (m_ResourceManager)
        m_ResourceManager->Update(Engine::Time::GetDeltaTime());
    if (m_MaterialManager)
        m_MaterialManager->Update(Engine::Time::GetDeltaTime());
}

void ResourceComponent::OnDestroyed()
{
    QoComponentBase::OnDestroyed();
    RetireManagers();
}

void ResourceComponent::RetireManagers()
{
    // The resource manager goes before the manifest manager, which it may have been given to work
    // with.
    Trunel::Retire(m_ResourceManager);
    Trunel::Retire(m_ResListManifestManager);
    // Drops the counts and the manager's own pointers without the DestroyImmediate of a recycle
    // pass.
    m_MaterialManager = nullptr;
    // Forgets the registered ids but leaves the objects in the scene, as only RemoveLuaSceneObject
    // destroys them.
    m_LuaSceneObjectManage = nullptr;
}

template <class Args, class... Values>
void ResourceComponent::RaiseLoadEvents(const EventHandler<ResourceComponent, Args>& event,
                                        const EventHandler<ResourceComponent, Args>& luaEvent, bool isFromLua,
                                        const Values&... values)
{
    // Arguments are made only if somebody will hear them: a load that did not come from Lua makes
    // none when just the Lua event has handlers. One object serves both events, the general one
    // first.
    if (event.HasHandlers() || (isFromLua && luaEvent.HasHandlers())) {
        const Pooled<Args> e = Args::Create(values...);
        event.Raise(*this, *e);
        if (isFromLua)
            luaEvent.Raise(*this, *e);
    }
    // Runs even when nobody listens to the load events, since a finished load may take the count
    // below the threshold.
    CheckWarningLoadAssetCount();
}

void ResourceComponent::OnLoadAssetSuccess(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset,
                                           float duration, const UserData& userData, bool isFromLua)
{
    RaiseLoadEvents(LoadAssetSuccess, LoadAssetFromLuaSuccess, isFromLua, assetName, asset, duration, userData);
}

void ResourceComponent::OnLoadAssetFailure(const std::string& assetName, const std::string& errorMessage,
                                           const UserData& userData, bool isFromLua)
{
    RaiseLoadEvents(LoadAssetFailure, LoadAssetFromLuaFailure, isFromLua, assetName, errorMessage, userData);
}

void ResourceComponent::CheckWarningLoadAssetCount()
{
    if (m_WarningLoadAssetCount <= 0 || !m_ResourceManager)
        return;
    const int count = m_ResourceManager->GetLoadingAssetCount();
    const bool isInWarning = count >= m_WarningLoadAssetCount;
    // Stores the new state and compares it with the old, so an event marks a crossing and not each
    // check. With a threshold of 10, counts of 9, 10, 11 and 9 raise nothing, enter, nothing and
    // leave. The state is stored before the event, so a handler that starts another load is
    // checked against the current one.
    if (std::exchange(m_bInWarningLoadAssetCount, isInWarning) != isInWarning)
        RaiseEvent(isInWarning ? EnterWarningLoadAssetCount : LeaveWarningLoadAssetCount, *this, count);
}

} // namespace Trunel
