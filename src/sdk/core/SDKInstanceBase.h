#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/SceneObject.h"

#include <deque>
#include <mutex>

namespace Trunel {

/// One report of an SDK, on its way to the main thread.
class SDKEventBase {
public:
    virtual ~SDKEventBase() = default;
    /// Returns every field to its constructed state.
    virtual void Clear() = 0;
};

class SDKInstanceBase;

/// Dispatches the reports of one SDK, once a frame.
class SDKRuntimeComponentBase : public Engine::Behaviour {
public:
    void SetSDKInstance(std::weak_ptr<SDKInstanceBase> sdkInstance) { m_SDKInstance = std::move(sdkInstance); }
    void SetDontDestroyOnLoad();

protected:
    SDKRuntimeComponentBase() = default;

private:
    void OnFrame() override;

    std::weak_ptr<SDKInstanceBase> m_SDKInstance;
};

/// Carries an SDK's reports from its own threads to the main thread, in the order in which they came, in events that
/// are used again and again. Hold it in a shared_ptr.
class SDKInstanceBase : public std::enable_shared_from_this<SDKInstanceBase> {
public:
    using EventPointer = std::unique_ptr<SDKEventBase>;

    virtual ~SDKInstanceBase() = default;

    // Any thread may call these three.
    /// A cleared event: the one that has been free the longest, or else a new one.
    EventPointer AllocEvent();
    void AddEvent(EventPointer sdkEvent);
    void ReleaseEvent(EventPointer sdkEvent);

    /// Handles the events that were waiting when it began: all of them, whatever a handler throws. The first exception
    /// then passes to the caller, and any others go to the console.
    void Update();

    /// Makes the scene object whose behaviour calls Update. While that exists, returns its behaviour instead. Without
    /// a parent the object outlives its scene.
    template <std::derived_from<SDKRuntimeComponentBase> T>
    T& CreateSDKSceneObject(Engine::SceneObject* parent, std::string name)
    {
        if (T* existing = m_SDKSceneObject ? m_SDKSceneObject->GetComponent<T>() : nullptr)
            return *existing;
        T& behaviour = Engine::SceneObject::Create(std::move(name)).AddComponent<T>();
        Adopt(behaviour, parent);
        return behaviour;
    }

protected:
    virtual EventPointer CreateEvent() const = 0;
    virtual void HandleEvent(const SDKEventBase& sdkEvent) = 0;

private:
    void Adopt(SDKRuntimeComponentBase& behaviour, Engine::SceneObject* parent);
    std::size_t CountWaitEvents();
    EventPointer TakeWaitEvent();

    /// Never held while a handler runs: that may call into Java, and wait there for a thread that is reporting.
    std::mutex m_EventLock;
    std::deque<EventPointer> m_WaitEvents;
    std::deque<EventPointer> m_FreeEvents;
    Engine::Handle<Engine::SceneObject> m_SDKSceneObject;
};

} // namespace Trunel
