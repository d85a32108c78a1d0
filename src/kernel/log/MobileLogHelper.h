#pragma once

#include "kernel/log/DefaultLogHelper.h"
#include "kernel/log/MobileLogFile.h"

namespace Trunel {

/// The device's helper: it writes to the console, and copies every console message of the process into the log file.
class MobileLogHelper final : public DefaultLogHelper {
public:
    MobileLogHelper();
    ~MobileLogHelper() override { Stop(); }

    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Fatal(std::string_view message) override;
    void Flush() override { m_LogFile->Flush(); }
    /// Later messages reach the console only.
    void Stop() override;
    void ClearOldLogFiles() override;

private:
    const std::shared_ptr<MobileLogFile> m_LogFile = std::make_shared<MobileLogFile>();
    bool m_IsStopped = false;
};

} // namespace Trunel
