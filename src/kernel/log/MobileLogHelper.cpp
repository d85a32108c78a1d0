/*
 * Messages reach the log file by way of the console: the helper writes to the console, and the
 * listener registered here queues what it hears in MobileLogFile. The helper never adds lines to
 * the file itself.
 */
#include "kernel/log/MobileLogHelper.h"

#include "kernel/util/TextUtil.h"
#include "platform/engine/core/Console.h"

namespace Trunel {
namespace {

/// An exception's trace is in the log already, with the error that its thrower logged.
void OnReceiveLog(const std::shared_ptr<MobileLogFile>& file, std::string_view logString, std::string_view stackTrace,
                  Engine::LogType type, std::string_view /*trace*/)
{
    if (type == Engine::LogType::Error || type == Engine::LogType::Warning)
        file->AddLog(TextUtil::Format("{0}\n{1}", logString, stackTrace));
    else
        file->AddLog(logString);
}

} // namespace

MobileLogHelper::MobileLogHelper()
{
    m_LogFile->Start();
    // The file is started first, since it drops lines while it is not running, and the opening
    // message comes after so that it is heard. The listener shares ownership of the file, and the
    // helper's address serves as the key for removal.
    Engine::Console::AddListener(this, std::bind_front(OnReceiveLog, m_LogFile));
    Info(TextUtil::Format("[Trunel] Open Log File: {0}", m_LogFile->GetLogFilePath()));
}

void MobileLogHelper::Warning(std::string_view message)
{
    DefaultLogHelper::Warning(TextUtil::Format("[Warning] {0}", message));
}

void MobileLogHelper::Error(std::string_view message)
{
    DefaultLogHelper::Error(TextUtil::Format("[Error] {0}", message));
}

void MobileLogHelper::Fatal(std::string_view message)
{
    DefaultLogHelper::Fatal(TextUtil::Format("[Fatal] {0}", message));
}

void MobileLogHelper::Stop()
{
    m_IsStopped = true;
    Engine::Console::RemoveListener(this);
    m_LogFile->Stop();
}

void MobileLogHelper::ClearOldLogFiles()
{
    // Stop has already waited for the deletion thread, so no new one may start after it.
    if (!m_IsStopped)
        m_LogFile->ClearOldLogFiles();
}

} // namespace Trunel
