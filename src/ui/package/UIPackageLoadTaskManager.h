#pragma once

#include "ui/package/UIPackageLoadTask.h"

namespace Trunel {

/// Keeps one load running per package, and releases the loads that wait for each other.
class UIPackageLoadTaskManager {
public:
    /// `listener` hears every answer to a direct request, right after its caller.
    UIPackageLoadTaskManager(UIPackageReference& packages, LoadUIPackageCallbacks listener);
    ~UIPackageLoadTaskManager();

    /// For the loads that start from now on.
    void SetSettings(UIPackageSettings settings) { m_Settings = std::move(settings); }

    void LoadUIPackage(const std::string& descFilePath, LoadUIPackageCallbacks callbacks, UserData userData);
    void LoadUIPackageByDepend(const std::string& descFilePath, LoadUIPackageCallbacks callbacks, UserData userData,
                               const std::string& referenceDescFilePath);

    void Update();
    void OnUIPackageLoadTaskComplete(UIPackageLoadTask& finished);

private:
    UIPackageLoadTask* FindTask(const std::string& descFilePath) const;
    /// A new task is idle.
    UIPackageLoadTask& FindOrAddTask(const std::string& descFilePath);

    /// Adds the packages that it releases to `released`.
    void CheckLoadUIPackageCircleReference(const UIPackageLoadTask& task, PathSet& released);
    bool CheckNextLoadUIPackageCircleReference(const UIPackageLoadTask& task, PathSet& visited) const;

    UIContext m_UIContext;
    LoadUIPackageCallbacks m_Listener;
    UIPackageSettings m_Settings;
    /// In the order of their creation.
    std::vector<Pooled<UIPackageLoadTask>> m_UIPackageLoadTasks;
};

} // namespace Trunel
