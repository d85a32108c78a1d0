#include "platform/engine/app/Application.h"

#include "platform/engine/core/Console.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <malloc.h>

namespace Trunel::Engine {
namespace {

struct ApplicationState {
    int TargetFrameRate = -1;
    bool IsQuitRequested = false;
};

} // namespace

RuntimePlatform Application::GetPlatform()
{
    return Host::Get().GetOptions().Platform;
}

std::string Application::GetDataPath()
{
    return Host::Get().GetOptions().AppPath;
}

std::string Application::GetPersistentDataPath()
{
    return Host::Get().GetOptions().PersistentDataPath;
}

std::string Application::GetStreamingAssetsPath()
{
    return Host::Get().GetOptions().AppPath / "StreamingAssets";
}

int Application::GetTargetFrameRate()
{
    return Host::Service<ApplicationState>().TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    Host::Service<ApplicationState>().TargetFrameRate = framesPerSecond;
}

void Application::OpenURL(const std::string& url)
{
    // The handler is a program, which would take a leading "-" for an option.
    if (url.empty() || url.starts_with('-') || url.find('\0') != std::string::npos)
        Console::Warning("The URL cannot be opened: it is malformed.");
    else if (SDL_OpenURL(url.c_str()) != 0)
        Console::Warning(std::string("The URL cannot be opened: ") + SDL_GetError());
}

void Application::TrimMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Application::ReturnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // Left to itself the C library raises this bound to the largest block freed so far. Images are decoded on the
    // workers, so a screen's backdrop would then stay in a worker's heap, at its top, which a trim does not reach.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void Application::Quit()
{
    Host::Service<ApplicationState>().IsQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return Host::Service<ApplicationState>().IsQuitRequested;
}

} // namespace Trunel::Engine
