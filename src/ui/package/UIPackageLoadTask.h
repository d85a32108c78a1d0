#pragma once

#include "kernel/core/Callers.h"
#include "ui/UICallbacks.h"
#include "ui/package/UIContext.h"
#include "ui/package/UIPackageObject.h"

namespace Trunel {

enum class UIPackageLoadTaskState : std::uint8_t {
    Idle,
    LoadUIPackage,
    PreloadAtlas,
    LoadDependences,
    Success,
    Failure
};

using UIPackageLoadTaskCallbackInfo = Caller<LoadUIPackageCallbacks>;

/// The load of one package: its descriptor, then its marked atlases, then the packages it depends on.
class UIPackageLoadTask : public Poolable<UIPackageLoadTask> {
public:
    static Pooled<UIPackageLoadTask> Create(std::string descFilePath, UIContext context, UIPackageSettings settings);

    /// Takes a reference for the caller.
    void AddCallbackInfo(UIPackageLoadTaskCallbackInfo caller);
    /// Makes the calling package a referrer.
    void AddDependCallbackInfo(UIPackageLoadTaskCallbackInfo caller, const std::string& referenceDescFilePath);

    void Start();
    /// Gives back what an unfinished task holds, and answers nobody.
    void Abandon();
    /// Stops waiting for these packages.
    void RefreshDependUIPackagesLoadDone(const PathSet& descFilePaths);
    /// The packages that wait for this one first, then each direct caller followed by `listener`.
    void RunUIPackageLoadTaskCompleteCallbacks(const LoadUIPackageCallbacks& listener);

    const std::string& GetDescFilePath() const { return m_DescFilePath; }
    UIPackageLoadTaskState GetState() const { return m_State; }
    const PathSet& GetLoadingDependDescFilePaths() const { return m_LoadingDependDescFilePaths; }

private:
    void OnLoadDescFileSuccess(const std::shared_ptr<Engine::Asset>& asset);
    void OnLoadDescFileFailure(const std::string& errorMessage);
    void LoadDependUIPackages();
    void DoLoadOneDependUIPackageDone(const std::string& descFilePath);
    void DoLoadUIPackageObjectSuccess();
    void DoLoadUIPackageSuccess(std::shared_ptr<UiKit::Package> uiPackage);
    void UnloadDescFile() const;
    void Answer(const LoadUIPackageCallbacks& callbacks, const UIPackageLoadTaskCallbackInfo& caller) const;

    UIContext m_UIContext;
    UIPackageSettings m_Settings;
    std::string m_DescFilePath;
    UIPackageLoadTaskState m_State = UIPackageLoadTaskState::Idle;

    /// From the arrival of the descriptor until the package is registered.
    Pooled<UIPackageObject> m_UIPackageObject;
    PathSet m_LoadingDependDescFilePaths;
    PathSet m_ReferenceDescFilePaths;
    std::shared_ptr<UiKit::Package> m_UIPackage;
    std::string m_ErrorMessage;

    std::vector<UIPackageLoadTaskCallbackInfo> m_UIPackageLoadTaskCallbackInfos;
    std::vector<UIPackageLoadTaskCallbackInfo> m_DependUIPackageLoadTaskCallbackInfos;
};

} // namespace Trunel
