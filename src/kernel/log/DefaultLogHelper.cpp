/*
 * Passes messages straight to the engine's console. Warnings and errors then call the virtual
 * Flush, through which a subclass can push out what it has queued.
 */
#include "kernel/log/DefaultLogHelper.h"

#include "kernel/core/QoException.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/core/Console.h"

namespace Trunel {

void DefaultLogHelper::Debug(std::string_view message)
{
    Engine::Console::Info(TextUtil::Format("<color=#888888>{0}</color>", message));
}

void DefaultLogHelper::Info(std::string_view message)
{
    Engine::Console::Info(message);
}

void DefaultLogHelper::Warning(std::string_view message)
{
    Engine::Console::Warning(message);
    Flush();
}

void DefaultLogHelper::Error(std::string_view message)
{
    Engine::Console::Error(message);
    Flush();
}

void DefaultLogHelper::Fatal(std::string_view message)
{
    // Qualified to bypass a subclass's Error, which would put "[Error]" before MobileLogHelper's
    // "[Fatal]".
    DefaultLogHelper::Error(message);
    throw QoException(std::string(message));
}

} // namespace Trunel
