/*
 * Queues info, warnings and errors, and writes them to the console oldest first, a few per Update
 * or all at once in Flush. Debug is not overridden, so it goes straight to the console ahead of
 * anything queued.
 */
#include "kernel/log/WebLogHelper.h"

#include "kernel/util/LogUtil.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/core/Console.h"

namespace Trunel {

void WebLogHelper::SetConfigs(const ValueMap& configs)
{
    if (const Value* count = Find(configs, "WebLogCountPerFrame"))
        m_CountPerFrame = count->AsInt();
}

void WebLogHelper::Fatal(std::string_view message)
{
    // The queue goes first so that the fatal message comes last; the base class writes that one
    // directly and then throws.
    Flush();
    DefaultLogHelper::Fatal(message);
}

void WebLogHelper::Flush()
{
    while (WriteOldest()) {
    }
}

void WebLogHelper::Update()
{
    // With a count of 3 and two messages queued, this writes two and stops. A count of 0 or less
    // leaves everything to Flush.
    for (int written = 0; written < m_CountPerFrame && WriteOldest();)
        ++written;
}

void WebLogHelper::Enqueue(LogMessageType type, std::string_view message)
{
    Pooled<LogMessage> record = ReferencePool::Acquire<LogMessage>();
    record->Type = type;
    // Stamped when queued, since the writing may come many frames later.
    record->Message = TextUtil::Format("[{0}] {1}", LogUtil::FormatLocalTime("%F %T:", 3), message);
    const std::scoped_lock lock(m_Lock);
    m_Messages.push_back(std::move(record));
}

bool WebLogHelper::WriteOldest()
{
    // Held during the console call too, so that two threads cannot write out of order.
    const std::scoped_lock lock(m_Lock);
    if (m_Messages.empty())
        return false;
    const Pooled<LogMessage> record = std::move(m_Messages.front());
    m_Messages.pop_front();
    switch (record->Type) {
    case LogMessageType::Error: Engine::Console::Error(record->Message); break;
    case LogMessageType::Warning: Engine::Console::Warning(record->Message); break;
    default: Engine::Console::Info(record->Message);
    }
    return true;
}

} // namespace Trunel
