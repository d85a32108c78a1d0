#pragma once

#include "kernel/log/DefaultLogHelper.h"
#include "kernel/pool/ReferencePool.h"

#include <deque>
#include <mutex>

namespace Trunel {

enum class LogMessageType : std::uint8_t { Debug, Info, Warning, Error };

struct LogMessage final : Poolable<LogMessage> {
    LogMessageType Type = LogMessageType::Info;
    std::string Message;
};

/// For a host whose console is slow: messages queue up, and each frame writes only a few. The device does not use it.
class WebLogHelper final : public DefaultLogHelper {
public:
    /// Reads "WebLogCountPerFrame".
    void SetConfigs(const ValueMap& configs) override;
    void Info(std::string_view message) override { Enqueue(LogMessageType::Info, message); }
    void Warning(std::string_view message) override { Enqueue(LogMessageType::Warning, message); }
    void Error(std::string_view message) override { Enqueue(LogMessageType::Error, message); }
    void Fatal(std::string_view message) override;
    void Flush() override;
    void Stop() override { Flush(); }
    void Update() override;

private:
    void Enqueue(LogMessageType type, std::string_view message);
    bool WriteOldest();

    std::recursive_mutex m_Lock;
    std::deque<Pooled<LogMessage>> m_Messages;
    int m_CountPerFrame = 1;
};

} // namespace Trunel
