/*
 * Holds the process's one helper behind a mutex and hands out shared copies, so a helper replaced
 * by another thread lives on until the calls already using it return.
 */
#include "kernel/log/Log.h"

#include "kernel/core/QoException.h"
#include "kernel/log/MobileLogHelper.h"

#include <mutex>

namespace Trunel {
namespace {

std::mutex s_LogHelperLock;
std::shared_ptr<ILogHelper> s_LogHelper;

} // namespace

void Log::InitLogger(const std::optional<ValueMap>& configs)
{
    // The earlier helper goes first, since within one second both would write to the same file.
    SetHelper(nullptr);
    const auto helper = std::make_shared<MobileLogHelper>();
    SetHelper(helper);
    if (configs)
        helper->SetConfigs(*configs);
}

void Log::InitEditorLog(std::string_view)
{
    throw QoException("[Trunel] InitEditorLog Only Can be Run in Editor!");
}

void Log::SetHelper(std::shared_ptr<ILogHelper> helper)
{
    {
        const std::scoped_lock lock(s_LogHelperLock);
        // After the swap the parameter holds the earlier helper. It is stopped outside the lock,
        // because a message logged while stopping would take this non-recursive mutex again and
        // deadlock.
        s_LogHelper.swap(helper);
    }
    if (helper)
        helper->Stop();
}

std::shared_ptr<ILogHelper> Log::GetHelper()
{
    const std::scoped_lock lock(s_LogHelperLock);
    return s_LogHelper;
}

void Log::Forward(void (ILogHelper::*operation)())
{
    if (const std::shared_ptr<ILogHelper> helper = GetHelper())
        (*helper.*operation)();
}

} // namespace Trunel
