/*
 * Shares one running load among the requests for the same descriptor path: a request joins the
 * task already listed for its path, or lists a new one and starts it. A finished task leaves the
 * list through OnUIPackageLoadTaskComplete and only then answers its callers. Update looks for
 * tasks that wait for each other, which would otherwise stay listed for good, and makes them stop
 * waiting. Answers run caller code that may come back into this class, so a task is looked up
 * again by path or address after such a call.
 */
#include "ui/package/UIPackageLoadTaskManager.h"

namespace Trunel {

UIPackageLoadTaskManager::UIPackageLoadTaskManager(UIPackageReference& packages, LoadUIPackageCallbacks listener)
    : m_UIContext{&packages, this}, m_Listener(std::move(listener))
{
}

UIPackageLoadTaskManager::~UIPackageLoadTaskManager()
{
    for (const Pooled<UIPackageLoadTask>& task : m_UIPackageLoadTasks)
        task->Abandon();
}

void UIPackageLoadTaskManager::LoadUIPackage(const std::string& descFilePath, LoadUIPackageCallbacks callbacks,
                                             UserData userData)
{
    UIPackageLoadTask& task = FindOrAddTask(descFilePath);
    // The caller is added before Start, so that a load which ends inside Start still answers it.
    // The task may be gone by then, so nothing touches it afterwards. A task past Idle has been
    // started already and just gains one more caller.
    task.AddCallbackInfo({std::move(callbacks), std::move(userData)});
    if (task.GetState() == UIPackageLoadTaskState::Idle)
        task.Start();
}

void UIPackageLoadTaskManager::LoadUIPackageByDepend(const std::string& descFilePath, LoadUIPackageCallbacks callbacks,
                                                     UserData userData, const std::string& referenceDescFilePath)
{
    UIPackageLoadTask& task = FindOrAddTask(descFilePath);
    task.AddDependCallbackInfo({std::move(callbacks), std::move(userData)}, referenceDescFilePath);
    if (task.GetState() == UIPackageLoadTaskState::Idle)
        task.Start();
}

void UIPackageLoadTaskManager::Update()
{
    PathSet released;
    for (auto next = m_UIPackageLoadTasks.begin(); next != m_UIPackageLoadTasks.end(); ++next) {
        const UIPackageLoadTask* task = next->get();
        // A callback may have asked for a released package again, under a new task with the same
        // path. That one waits for the next pass.
        if (released.Contains(task->GetDescFilePath()))
            continue;
        // The watcher is taken beforehand, since the check can finish this very task and the
        // pointer could then no longer be asked.
        const Lifetime::Watcher running = task->GetLifetime().Watch();
        CheckLoadUIPackageCircleReference(*task, released);
        // The place in the list went with the task, so the rest wait for the next frame.
        if (!running.IsAlive())
            return;
        // Answers may have added or removed tasks, which invalidates the old iterator. The task
        // still lives, so its address finds the place again.
        next = std::ranges::find(m_UIPackageLoadTasks, task, &Pooled<UIPackageLoadTask>::get);
    }
}

void UIPackageLoadTaskManager::OnUIPackageLoadTaskComplete(UIPackageLoadTask& finished)
{
    // Out of the list first: a callback may ask for the same package again.
    const auto found = std::ranges::find(m_UIPackageLoadTasks, &finished, &Pooled<UIPackageLoadTask>::get);
    // Precondition: `finished` is in the list. This local keeps the task until its callbacks have
    // run and gives it up on return.
    const Pooled<UIPackageLoadTask> task = std::move(*found);
    m_UIPackageLoadTasks.erase(found);
    task->RunUIPackageLoadTaskCompleteCallbacks(m_Listener);
}

UIPackageLoadTask* UIPackageLoadTaskManager::FindTask(const std::string& descFilePath) const
{
    const auto found = std::ranges::find(m_UIPackageLoadTasks, descFilePath, &UIPackageLoadTask::GetDescFilePath);
    return found != m_UIPackageLoadTasks.end() ? found->get() : nullptr;
}

UIPackageLoadTask& UIPackageLoadTaskManager::FindOrAddTask(const std::string& descFilePath)
{
    if (UIPackageLoadTask* running = FindTask(descFilePath))
        return *running;
    return *m_UIPackageLoadTasks.emplace_back(UIPackageLoadTask::Create(descFilePath, m_UIContext, m_Settings));
}

void UIPackageLoadTaskManager::CheckLoadUIPackageCircleReference(const UIPackageLoadTask& task, PathSet& released)
{
    PathSet group;
    if (!CheckNextLoadUIPackageCircleReference(task, group))
        return;
    const auto onlyWaits = [this](const std::string& path) {
        return FindTask(path)->GetState() == UIPackageLoadTaskState::LoadDependences;
    };
    // A member in an earlier state still has work of its own that can move the group on, so the
    // group is left alone.
    if (!std::ranges::all_of(group, onlyWaits))
        return;

    // If A and B wait for each other, the group is {A, B}, and each is told to stop waiting for
    // both. The lookup is repeated because releasing one member can finish another.
    for (const std::string& path : group) {
        if (UIPackageLoadTask* member = FindTask(path)) {
            released.Add(path);
            member->RefreshDependUIPackagesLoadDone(group);
        }
    }
}

bool UIPackageLoadTaskManager::CheckNextLoadUIPackageCircleReference(const UIPackageLoadTask& task,
                                                                     PathSet& visited) const
{
    // A second meeting may be a loop or just two ways to one package: if A waits for B and C, and
    // both wait for D, then D is met twice. The caller's state check keeps D's own loading from
    // being cut short.
    if (!visited.Add(task.GetDescFilePath()))
        return true;
    // No early exit: the group is everything that the task waits for, however indirectly.
    bool meetsAgain = false;
    for (const std::string& path : task.GetLoadingDependDescFilePaths()) {
        if (const UIPackageLoadTask* awaited = FindTask(path))
            meetsAgain |= CheckNextLoadUIPackageCircleReference(*awaited, visited);
    }
    return meetsAgain;
}

} // namespace Trunel
