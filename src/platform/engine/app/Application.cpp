#include "platform/engine/app/Application.h"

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

void Application::Quit()
{
    Host::Service<ApplicationState>().IsQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return Host::Service<ApplicationState>().IsQuitRequested;
}

} // namespace Trunel::Engine
