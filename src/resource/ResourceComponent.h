#pragma once

#include "kernel/core/IRecycler.h"
#include "kernel/core/QoComponentBase.h"
#include "kernel/pack/ITextAssetLoader.h"
#include "resource/LoadAssetCallbacks.h"
#include "resource/ResourceEventArgs.h"

#include <map>

namespace Trunel {

namespace Engine {
class Material;
class Shader;
class Texture;
} // namespace Engine

class LuaSceneObjectMgr;
class MaterialManager;
class ResListManifestManager;
class ResourceManagerBase;

using InitResourceCompleteCallback = CompleteCallback;

/// Loads assets by path and counts who uses them. What nobody uses is freed by the next recycle pass, which runs
/// periodically and on GC. Before InitComponent, asking for anything throws QoException, and giving back does nothing.
class ResourceComponent : public QoComponentBase, public IRecycler, public ITextAssetLoader {
public:
    /// A higher priority starts earlier.
    static constexpr int DefaultPriority = 0;

    /// Raised for every caller, after its own callback.
    EventHandler<ResourceComponent, LoadAssetSuccessEventArgs> LoadAssetSuccess;
    EventHandler<ResourceComponent, LoadAssetFailureEventArgs> LoadAssetFailure;
    /// Raised after those, for the callers of LoadAssetFromLua.
    EventHandler<ResourceComponent, LoadAssetSuccessEventArgs> LoadAssetFromLuaSuccess;
    EventHandler<ResourceComponent, LoadAssetFailureEventArgs> LoadAssetFromLuaFailure;
    EventHandler<ResourceComponent, RecycleAssetEventArgs> RecycleAsset;
    EventHandler<ResourceComponent, RecycleAssetArchiveEventArgs> RecycleAssetArchive;
    /// The number of paths being loaded has reached the warning threshold, or has fallen below it again.
    EventHandler<ResourceComponent, WarningLoadAssetCountEventArgs> EnterWarningLoadAssetCount;
    EventHandler<ResourceComponent, WarningLoadAssetCountEventArgs> LeaveWarningLoadAssetCount;

    ResourceComponent();
    ~ResourceComponent() override;

    /// Called again, it drops all counts, and whatever is under way without answering it.
    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    /// Loads the manifest. Until then, every asset comes from the built-in resources.
    void InitResources(InitResourceCompleteCallback initResourceCompleteCallback);

    /// Takes one reference, and answers once: inside the call if the asset is loaded. A failure gives the reference
    /// back by itself. A null type accepts any asset; a template is asked for as a Template or a SceneObject.
    void LoadAsset(const std::string& assetName, int priority = DefaultPriority,
                   const Engine::Type* assetType = nullptr, LoadAssetCallbacks loadAssetCallbacks = {},
                   UserData userData = {});
    void LoadAssetFromLua(const std::string& assetName, int priority = DefaultPriority, UserData userData = {});
    /// Gives back one reference, of an asset that is loaded or still loading. A load goes on, and answers its callers.
    void UnloadAsset(const std::string& assetName);
    /// Only ever raises the priority.
    void UpdateLoadAssetPriority(const std::string& assetName, int priority);

    // One material for everyone who names the same key and a source of the same name. It is made from the shader, or
    // copied from the material, on first use.
    std::shared_ptr<Engine::Material> LoadSharedMaterial(Engine::Shader& shader, std::string_view key);
    std::shared_ptr<Engine::Material> LoadSharedMaterial(const Engine::Material& material, std::string_view key);
    void UnloadSharedMaterial(const Engine::Asset& shaderOrMaterial, std::string_view key);
    // The same, with the texture as the key and as the material's main texture.
    std::shared_ptr<Engine::Material> LoadTextureSharedMaterial(Engine::Shader& shader, Engine::Texture& texture);
    std::shared_ptr<Engine::Material> LoadTextureSharedMaterial(const Engine::Material& material,
                                                                Engine::Texture& texture);
    void UnloadTextureSharedMaterial(const Engine::Asset& shaderOrMaterial, const Engine::Texture& texture);

    /// Returns the object's instance id. Throws std::invalid_argument when it is registered already.
    int AddLuaSceneObject(const Engine::SceneObject& sceneObject);
    /// Destroys a registered object.
    void RemoveLuaSceneObject(int instanceID);
    Engine::SceneObject* GetLuaSceneObjectByInstanceID(int instanceID) const;

    /// How many assets load at once, and how many archives.
    void SetAssetLoaderCount(int assetLoaderCount);
    int GetEditorAssetLoaderCount() const { return m_EditorAssetLoaderCount; }
    int GetGameAssetLoaderCount() const { return m_GameAssetLoaderCount; }
    /// 0 or less switches the warning off.
    void SetWarningLoadAssetCount(int count) { m_WarningLoadAssetCount = count; }
    int GetWarningLoadAssetCount() const { return m_WarningLoadAssetCount; }
    // In scaled time.
    void SetCheckRecycleResourceIntervalSec(float seconds);
    void SetCheckRecycleMaterialIntervalSec(float seconds);

    /// How many paths are being loaded.
    int GetLoadingAssetCount() const;
    /// Of loaded and of loading paths.
    std::map<std::string, int> GetAllAssetRefCnts() const;
    /// Null in the built-in mode, and before InitComponent.
    std::optional<std::map<std::string, int>> GetAllAssetArchiveRefCnts() const;

    void GC() override;

protected:
    virtual void InitResListManifestManager();
    virtual void InitResourceManager();
    virtual void InitMaterialManager();
    virtual void InitLuaSceneObjdectManage();

    void OnDestroyed() override;

private:
    void OnFrame() override;
    void LoadTextAsset(const std::string& assetName, LoadAssetCallbacks callbacks) override;
    void UnloadTextAsset(const std::string& assetName) override { UnloadAsset(assetName); }
    void RetireManagers();
    void OnLoadAssetSuccess(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                            const UserData& userData, bool isFromLua);
    void OnLoadAssetFailure(const std::string& assetName, const std::string& errorMessage, const UserData& userData,
                            bool isFromLua);
    template <class Args, class... Values>
    void RaiseLoadEvents(const EventHandler<ResourceComponent, Args>& event,
                         const EventHandler<ResourceComponent, Args>& luaEvent, bool isFromLua,
                         const Values&... values);
    void CheckWarningLoadAssetCount();

    std::unique_ptr<ResListManifestManager> m_ResListManifestManager;
    std::unique_ptr<ResourceManagerBase> m_ResourceManager;
    std::unique_ptr<MaterialManager> m_MaterialManager;
    std::unique_ptr<LuaSceneObjectMgr> m_LuaSceneObjectManage;

    float m_CheckRecycleResourceIntervalSec = 60;
    int m_EditorAssetLoaderCount = 16;
    int m_GameAssetLoaderCount = 16;
    float m_CheckRecycleMaterialIntervalSec = 30;
    int m_WarningLoadAssetCount = 0;
    bool m_bInWarningLoadAssetCount = false;
};

} // namespace Trunel
