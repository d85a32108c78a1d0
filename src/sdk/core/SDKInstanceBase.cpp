#include "sdk/core/SDKInstanceBase.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/scene/Scene.h"

namespace Trunel {
namespace {

SDKInstanceBase::EventPointer TakeOldest(std::deque<SDKInstanceBase::EventPointer>& events)
{
    SDKInstanceBase::EventPointer oldest = std::move(events.front());
    events.pop_front();
    return oldest;
}

} // namespace

void SDKRuntimeComponentBase::SetDontDestroyOnLoad()
{
    Engine::Scenes::KeepAcrossLoads(GetSceneObject());
}

void SDKRuntimeComponentBase::OnFrame()
{
    if (const std::shared_ptr<SDKInstanceBase> instance = m_SDKInstance.lock())
        instance->Update();
}

SDKInstanceBase::EventPointer SDKInstanceBase::AllocEvent()
{
    if (const std::scoped_lock lock(m_EventLock); !m_FreeEvents.empty())
        return TakeOldest(m_FreeEvents);
    return CreateEvent();
}

void SDKInstanceBase::AddEvent(EventPointer sdkEvent)
{
    const std::scoped_lock lock(m_EventLock);
    m_WaitEvents.push_back(std::move(sdkEvent));
}

void SDKInstanceBase::ReleaseEvent(EventPointer sdkEvent)
{
    sdkEvent->Clear();
    const std::scoped_lock lock(m_EventLock);
    m_FreeEvents.push_back(std::move(sdkEvent));
}

void SDKInstanceBase::Update()
{
    std::exception_ptr firstError;
    for (std::size_t count = CountWaitEvents(); count > 0; --count) {
        EventPointer sdkEvent = TakeWaitEvent();
        try {
            HandleEvent(*sdkEvent);
        } catch (const std::exception& error) {
            if (firstError)
                Engine::Console::Exception(error);
            else
                firstError = std::current_exception();
        }
        ReleaseEvent(std::move(sdkEvent));
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void SDKInstanceBase::Adopt(SDKRuntimeComponentBase& behaviour, Engine::SceneObject* parent)
{
    m_SDKSceneObject = behaviour.GetSceneObject();
    if (parent)
        behaviour.GetTransform().SetParent(&parent->GetTransform());
    else
        behaviour.SetDontDestroyOnLoad();
    behaviour.SetSDKInstance(weak_from_this());
}

std::size_t SDKInstanceBase::CountWaitEvents()
{
    const std::scoped_lock lock(m_EventLock);
    return m_WaitEvents.size();
}

SDKInstanceBase::EventPointer SDKInstanceBase::TakeWaitEvent()
{
    const std::scoped_lock lock(m_EventLock);
    return TakeOldest(m_WaitEvents);
}

} // namespace Trunel
