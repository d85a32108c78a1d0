/*
 * Keeps the screen's size and the sleep timeout in one state held by the Host, which the getters
 * read and the setters replace.
 */
#include "platform/engine/app/Screen.h"

#include "platform/engine/core/Host.h"

namespace Trunel::Engine {
namespace {

struct ScreenState {
    // The configured size stands until SetSize reports another.
    Vector2Int Size = Host::Get().GetOptions().ScreenSize;
    int SleepTimeout = Screen::SystemSleepSetting;
};

} // namespace

Vector2Int Screen::GetSize()
{
    return Host::Service<ScreenState>().Size;
}

void Screen::SetSize(Vector2Int size)
{
    Host::Service<ScreenState>().Size = size;
}

Rect Screen::GetSafeArea()
{
    const Vector2 size = GetSize();
    return {0, 0, size.x, size.y};
}

int Screen::GetSleepTimeout()
{
    return Host::Service<ScreenState>().SleepTimeout;
}

void Screen::SetSleepTimeout(int timeout)
{
    Host::Service<ScreenState>().SleepTimeout = timeout;
}

} // namespace Trunel::Engine
