/*
 * Runs the app-wide side of the runtime: the log, the clearing of the reference pools, audio, the
 * pause and quit events, and a thin layer over the engine's frame rate, quality, screen and device
 * calls. OnCreate starts the log, OnFrame drives it and the pool timer, and OnAppQuit or
 * OnDestroyed stops it. Pausing and resuming reach the handlers as events, and a repeated report
 * of the same state is dropped. InitAudio subscribes to the engine's configuration event, whose
 * handler starts the sources again after a change.
 */
#include "kernel/core/BaseComponent.h"

#include "kernel/core/GameEntry.h"
#include "kernel/core/IRecycler.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/Log.h"
#include "kernel/util/TimeUtil.h"
#include "platform/base/ScopeExit.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Device.h"
#include "platform/engine/app/QualitySettings.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace Trunel {
namespace {

/// Every handler runs, also after one has thrown: each has its own last work to do before the app is gone. The first
/// error passes on once all have run, as it would have alone; a later one goes to the console.
template <class... Args>
void RaiseToEveryHandler(const Event<Args...>& event, std::type_identity_t<Args>... arguments)
{
    // If the first and third of three handlers throw, the second still runs, the third's error
    // goes to the console and the first's is rethrown at the end.
    std::exception_ptr first;
    event.ForEachHandler([&](const auto& handler) {
        try {
            handler(arguments...);
        } catch (const std::exception& error) {
            if (first)
                Engine::Console::Exception(error);
            else
                first = std::current_exception();
        }
    });
    if (first)
        std::rethrow_exception(first);
}

} // namespace

bool BaseComponent::IsEditorResourceModeOn()
{
    const auto* base = GameEntry::GetComponent<BaseComponent>();
    // Without a base component the answer is false, which means the standard resource mode.
    return base && base->IsEditorResourceMode();
}

void BaseComponent::OnCreate()
{
    Engine::Scenes::KeepAcrossLoads(GetSceneObject());
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    // The log before the registration, which may have something to say.
    Log::InitLogger(ValueMap{{"WebLogCountPerFrame", m_WebLogCountPerFrame}});
    QoComponentBase::OnCreate();
}

// Only the registered instance stops the log, so the end of any other instance leaves it running.
void BaseComponent::OnDestroyed()
{
    // For an engine that goes without the quit path.
    if (GameEntry::GetComponent<BaseComponent>() == this)
        Log::Stop();
    QoComponentBase::OnDestroyed();
}

void BaseComponent::InitComponent()
{
    Log::Info(m_EditorResourceMode ? "[Trunel] Use Editor Resource Mode." : "[Trunel] Use Standard Resource Mode.");
    InitAudio();
}

void BaseComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    // The field is the timer's own interval, so there is no second copy to keep in step.
    fields("CheckRecycleReferencePoolIntervalSec", m_RecycleReferencePoolTimer.IntervalSec);
    fields("WebLogCountPerFrame", m_WebLogCountPerFrame);
    fields("AddAudioListener", m_AddAudioListener);
    fields("AudioRootName", m_AudioRootName);
}

void BaseComponent::OnFrame()
{
    Log::Update();
    if (m_RecycleReferencePoolTimer.Advance(Engine::Time::GetDeltaTime()))
        ReferencePool::ClearAll();
}

void BaseComponent::OnAppPause(bool isPaused)
{
    // The exchange stores the new state and yields the old one. A pause in the foreground stores
    // false and yields true, so the method goes on; a second pause yields false, equal to the new
    // state, and ends here.
    if (std::exchange(m_IsInForeground, !isPaused) == !isPaused)
        return;
    if (isPaused) {
        // Whatever a handler does: an app in the background may be killed without another word.
        const ScopeExit flush(Log::Flush);
        // The flush waits for the end of this scope, so lines that the handlers log are written
        // out too, even if one of them throws.
        RaiseEvent(BeforeEnterBackground, *this, TimeUtil::TimeStamp());
    } else {
        RaiseEvent(AfterEnterForeground, *this, TimeUtil::TimeStamp());
    }
}

void BaseComponent::OnAppQuit()
{
    // The quit handlers may still log and use files, so both are shut down on leaving the method,
    // also when a handler's error passes through. The log stops first, while the files are still
    // open.
    const ScopeExit closeFiles([] {
        Log::Stop();
        if (auto* files = GameEntry::GetComponent<FileComponent>())
            files->CloseAllFiles();
    });
    if (QuitGame.HasHandlers())
        RaiseToEveryHandler(QuitGame, *this, *NoParamEventArgs::Create());
}

void BaseComponent::SetFPS(int fps)
{
    Engine::Application::SetTargetFrameRate(fps);
}

int BaseComponent::GetFPS() const
{
    return Engine::Application::GetTargetFrameRate();
}

void BaseComponent::SetQualityLevel(int qualityLevel)
{
    Engine::QualitySettings::SetQualityLevel(qualityLevel);
}

int BaseComponent::GetQualityLevel() const
{
    return Engine::QualitySettings::GetQualityLevel();
}

ValueMap BaseComponent::GetDeviceInfo() const
{
    const Engine::DeviceInfo device = Engine::Device::GetInfo();
    return {
        {"graphicsMemorySize", device.GraphicsMemorySize},
        {"maxTextureSize", device.MaxTextureSize},
        {"processorCount", device.ProcessorCount},
        {"processorFrequency", device.ProcessorFrequency},
        {"systemMemorySize", device.SystemMemorySize},
        {"deviceUniqueIdentifier", device.UniqueIdentifier},
        {"deviceModel", device.Model},
        {"system", device.OperatingSystem},
    };
}

std::tuple<float, float, float, float> BaseComponent::GetScreenSafeArea() const
{
    const Rect area = Engine::Screen::GetSafeArea();
    return {area.x, area.y, area.width, area.height};
}

std::tuple<float, float> BaseComponent::GetScreenSize() const
{
    const Vector2 size = Engine::Screen::GetSize();
    return {size.x, size.y};
}

int BaseComponent::GetNetState() const
{
    // The number is the engine's own enum value, so a change in that enum would change what
    // callers receive.
    return static_cast<int>(Engine::Device::GetNetworkReachability());
}

void BaseComponent::DoGC()
{
    // The UI first: the packages that it drops give back assets for the second pass to free.
    for (const char* typeName : {"UIComponent", "ResourceComponent"}) {
        // A component that is not there is skipped, and the other one still gets its turn.
        if (auto* recycler = GameEntry::GetComponentAs<IRecycler>(typeName))
            recycler->GC();
    }
}

void BaseComponent::ExitGame()
{
    Engine::Application::Quit();
}

void BaseComponent::InitAudio()
{
    // With this switched off, neither the listener nor the root is created, and the configuration
    // handler leaves all sources alone.
    if (m_AddAudioListener) {
        GetSceneObject().GetOrAddComponent<Engine::AudioListener>();
        // The search comes first so that a second initialization does not create a second root of
        // the same name.
        if (!Engine::SceneObject::Find(m_AudioRootName))
            Engine::Scenes::KeepAcrossLoads(Engine::SceneObject::Create(m_AudioRootName));
    }
    Event<bool>& changed = Engine::AudioSettings::ConfigurationChanged();
    // The old subscription goes before the new one is added. Otherwise a repeated initialization
    // would run the handler twice for each change, and raise the event twice.
    changed.Remove(&GetLifetime());
    changed.Add(GetLifetime(), std::bind_front(&BaseComponent::OnAudioConfigurationChanged, this));
}

void BaseComponent::OnAudioConfigurationChanged(bool deviceWasChanged)
{
    Log::Info("[Trunel] Audio Configuration Changed, deviceWasChanged: {0}", deviceWasChanged);
    if (deviceWasChanged) {
        // The current configuration is read and given back with only the buffer size replaced, so
        // that the reset keeps the other settings.
        Engine::AudioConfiguration configuration = Engine::AudioSettings::GetConfiguration();
        configuration.DspBufferSize = 1024;
        Engine::AudioSettings::Reset(configuration);
    }
    // A reset stops every source.
    if (const Engine::SceneObject* root = m_AddAudioListener ? Engine::SceneObject::Find(m_AudioRootName) : nullptr) {
        // Play goes to each source found under the root, whether or not it was playing before.
        // Sources outside the root are not restarted here.
        for (Engine::AudioSource* source : root->GetComponentsInChildren<Engine::AudioSource>())
            source->Play();
    }
    // The event comes last, so that its handlers find the reset done and the sources under the
    // root already started.
    RaiseEvent(AudioConfigurationChanged, *this);
}

} // namespace Trunel
