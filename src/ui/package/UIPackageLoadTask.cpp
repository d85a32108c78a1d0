/*
 * Loads one UI package from its descriptor to its entry in the registry. The steps follow each
 * other through callbacks: descriptor asset, package object, atlas preload, dependencies,
 * registration, answers. A failure of the descriptor fails the task, while a failed dependency is
 * only logged. Every end passes through the package manager's completion call, after which the
 * task may no longer exist, so code that continues after such a step checks a lifetime watcher
 * first.
 */
#include "ui/package/UIPackageLoadTask.h"

#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "platform/engine/asset/TextAsset.h"
#include "resource/ResourceComponent.h"
#include "ui/package/UIPackageLoadTaskManager.h"
#include "ui/package/UIPackageReference.h"

namespace Trunel {

Pooled<UIPackageLoadTask> UIPackageLoadTask::Create(std::string descFilePath, UIContext context,
                                                    UIPackageSettings settings)
{
    Pooled<UIPackageLoadTask> task = ReferencePool::Acquire<UIPackageLoadTask>();
    task->m_DescFilePath = std::move(descFilePath);
    task->m_UIContext = context;
    task->m_Settings = std::move(settings);
    return task;
}

void UIPackageLoadTask::AddCallbackInfo(UIPackageLoadTaskCallbackInfo caller)
{
    m_UIPackageLoadTaskCallbackInfos.push_back(std::move(caller));
    m_UIContext.Packages->AddUIPackageRef(m_DescFilePath, 1);
}

// Unlike a direct caller, a dependent package adds no plain reference. If the registry cannot note
// the dependency yet, its path is kept here until the package object is about to be registered.
void UIPackageLoadTask::AddDependCallbackInfo(UIPackageLoadTaskCallbackInfo caller,
                                              const std::string& referenceDescFilePath)
{
    m_DependUIPackageLoadTaskCallbackInfos.push_back(std::move(caller));
    if (!m_UIContext.Packages->AllotUIPackageByDepend(m_DescFilePath, referenceDescFilePath))
        m_ReferenceDescFilePaths.Add(referenceDescFilePath);
}

// Callers have to be added before this, because a package that is already registered is answered
// within the call.
void UIPackageLoadTask::Start()
{
    if (const UIPackageObject* record = m_UIContext.Packages->GetUIPackageObject(m_DescFilePath)) {
        DoLoadUIPackageSuccess(record->GetUIPackage());
        return;
    }
    m_State = UIPackageLoadTaskState::LoadUIPackage;
    m_UIContext.Packages->SetUIPackageLoading(m_DescFilePath);

    const auto onSuccess = [this](const std::string&, const std::shared_ptr<Engine::Asset>& asset, float,
                                  const UserData&) { OnLoadDescFileSuccess(asset); };
    const auto onFailure = [this](const std::string&, const std::string& error, const UserData&) {
        OnLoadDescFileFailure(error);
    };
    // LoadAsset may answer before it returns, and that answer can end the task. The watcher tells
    // whether the members can still be read after an exception.
    const Lifetime::Watcher task = GetLifetime().Watch();
    try {
        GameEntry::RequireComponent<ResourceComponent>().LoadAsset(
            std::string(m_DescFilePath), 0, &Engine::TypeOf<Engine::TextAsset>(),
            {GetLifetime().Bind(onSuccess), GetLifetime().Bind(onFailure)}, {});
    } catch (const std::exception& error) {
        // A request that was refused must not leave the package loading for ever.
        if (!task.IsAlive() || m_State != UIPackageLoadTaskState::LoadUIPackage)
            throw;
        OnLoadDescFileFailure(error.what());
    }
}

// A package that was built but not yet handed to the registry still belongs to this task, so it is
// disposed of here.
void UIPackageLoadTask::Abandon()
{
    if (m_UIPackageObject)
        m_UIPackageObject->DisposeUIPackage();
    UnloadDescFile();
}

void UIPackageLoadTask::RefreshDependUIPackagesLoadDone(const PathSet& descFilePaths)
{
    const Lifetime::Watcher task = GetLifetime().Watch();
    for (const std::string& path : descFilePaths) {
        // Each path may be the last one awaited and so complete the task, hence the test before
        // every step. Paths that this task is not waiting for have no effect.
        if (task.IsAlive())
            DoLoadOneDependUIPackageDone(path);
    }
}

void UIPackageLoadTask::RunUIPackageLoadTaskCompleteCallbacks(const LoadUIPackageCallbacks& listener)
{
    // Dependent packages are answered before direct callers, and the listener does not hear of
    // them.
    AnswerAll(m_DependUIPackageLoadTaskCallbackInfos, [&](const auto& caller) { Answer(caller.Callbacks, caller); });
    AnswerAll(m_UIPackageLoadTaskCallbackInfos, [&](const auto& caller) {
        // The guard keeps an exception from the caller from cutting off the listener's answer.
        Engine::Guarded([&] { Answer(caller.Callbacks, caller); });
        Answer(listener, caller);
    });
}

void UIPackageLoadTask::OnLoadDescFileSuccess(const std::shared_ptr<Engine::Asset>& asset)
{
    m_UIPackageObject = UIPackageObject::Create(m_DescFilePath);
    try {
        const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
        // An asset that is not a text asset is passed on as empty bytes.
        m_UIPackageObject->CreateUIPackage(text ? text->GetBytes() : Bytes(), m_Settings);
    } catch (const FormatError& error) {
        // The descriptor did load in this case, and the failure path does not unload it, so that
        // happens here.
        UnloadDescFile();
        OnLoadDescFileFailure(error.what());
        return;
    }
    // Leaving LoadUIPackage also tells the handler in Start that the descriptor stage is over.
    m_State = UIPackageLoadTaskState::PreloadAtlas;
    m_UIPackageObject->PreloadAtlas(m_Settings.PreloadAtlasTailNames,
                                    GetLifetime().Bind(this, &UIPackageLoadTask::LoadDependUIPackages));
}

void UIPackageLoadTask::OnLoadDescFileFailure(const std::string& errorMessage)
{
    Log::Warning("[Trunel] Load UIPackage Error: {0}, Error Message: {1}", m_DescFilePath, errorMessage);
    // The registry drops the package's references here, before the callers hear of the failure.
    // They therefore have none to give back.
    m_UIContext.Packages->UIPackageLoadFailure(m_DescFilePath);
    m_ErrorMessage = errorMessage;
    m_State = UIPackageLoadTaskState::Failure;
    m_UIContext.PackageLoads->OnUIPackageLoadTaskComplete(*this);
}

void UIPackageLoadTask::LoadDependUIPackages()
{
    m_State = UIPackageLoadTaskState::LoadDependences;
    // A copy, since the last dependency may complete this task inside the loop.
    const PathSet dependencies = m_UIPackageObject->GetDependDescFilePaths();
    if (dependencies.IsEmpty()) {
        DoLoadUIPackageObjectSuccess();
        return;
    }

    const auto onSuccess = [this](const std::string& path, const auto&...) { DoLoadOneDependUIPackageDone(path); };
    const auto onFailure = [this](const std::string& path, const std::string& error, const UserData&) {
        Log::Warning("[Trunel] UIPackage Load Depend UIPackage Failed, Main UIPackage: {0}, Depend UIPackage: {1}, "
                     "Error Message: {2}",
                     m_DescFilePath, path, error);
        // A failed dependency counts as done, so the package still loads without it.
        DoLoadOneDependUIPackageDone(path);
    };
    const LoadUIPackageCallbacks callbacks{GetLifetime().Bind(onSuccess), GetLifetime().Bind(onFailure)};
    // The whole set is stored before the first request, because a dependency may answer at once.
    // With A and B, an immediate answer for A leaves B in the set; adding them one by one would
    // empty it after A and finish too early.
    m_LoadingDependDescFilePaths = dependencies;
    for (const std::string& path : dependencies)
        m_UIContext.PackageLoads->LoadUIPackageByDepend(path, callbacks, {}, m_DescFilePath);
}

void UIPackageLoadTask::DoLoadOneDependUIPackageDone(const std::string& descFilePath)
{
    // A path reported twice is removed only the first time, so it cannot complete the task again.
    if (m_LoadingDependDescFilePaths.Remove(descFilePath) && m_LoadingDependDescFilePaths.IsEmpty())
        DoLoadUIPackageObjectSuccess();
}

void UIPackageLoadTask::DoLoadUIPackageObjectSuccess()
{
    // Dependents that asked during the load are entered while this task still owns the object.
    for (const std::string& path : m_ReferenceDescFilePaths)
        m_UIPackageObject->AddReferenceDescFilePath(path);
    // Taken before the object is moved into the registry, as the callers' answer needs it
    // afterwards.
    std::shared_ptr<UiKit::Package> uiPackage = m_UIPackageObject->GetUIPackage();
    // Registration comes before the answers, because an image request looks up the record as soon
    // as it hears of success.
    m_UIContext.Packages->UIPackageLoadSuccess(std::move(m_UIPackageObject));
    UnloadDescFile();
    DoLoadUIPackageSuccess(std::move(uiPackage));
}

void UIPackageLoadTask::DoLoadUIPackageSuccess(std::shared_ptr<UiKit::Package> uiPackage)
{
    m_UIPackage = std::move(uiPackage);
    m_State = UIPackageLoadTaskState::Success;
    m_UIContext.PackageLoads->OnUIPackageLoadTaskComplete(*this);
}

void UIPackageLoadTask::UnloadDescFile() const
{
    // Start requires the resource component, but here its absence is accepted and nothing is
    // unloaded.
    if (auto* resources = GameEntry::GetComponent<ResourceComponent>())
        resources->UnloadAsset(m_DescFilePath);
}

void UIPackageLoadTask::Answer(const LoadUIPackageCallbacks& callbacks,
                               const UIPackageLoadTaskCallbackInfo& caller) const
{
    // The state must be final by now, since anything other than Success is reported as a failure.
    // The duration is taken per caller, so one who joined late gets a value of their own.
    if (m_State == UIPackageLoadTaskState::Success)
        Call(callbacks.OnSuccess, m_DescFilePath, m_UIPackage, caller.GetDuration(), caller.UserData);
    else
        Call(callbacks.OnFailure, m_DescFilePath, m_ErrorMessage, caller.UserData);
}

} // namespace Trunel
