#include "kernel/log/Log.h"

#include "kernel/core/QoException.h"

#include <mutex>

namespace Trunel {
namespace {

std::mutex s_LogHelperLock;
std::shared_ptr<ILogHelper> s_LogHelper;

} // namespace

void Log::InitEditorLog(std::string_view)
{
    throw QoException("[Trunel] InitEditorLog Only Can be Run in Editor!");
}

void Log::SetHelper(std::shared_ptr<ILogHelper> helper)
{
    {
        const std::scoped_lock lock(s_LogHelperLock);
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
