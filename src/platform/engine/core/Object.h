#pragma once

#include "platform/base/Lifetime.h"

#include <cstdint>
#include <string>

namespace Trunel::Engine {

/// Never reused within a process. 0 names nothing.
using InstanceId = std::int32_t;

/// Base of everything the engine knows by instance id: scenes, scene objects, components and assets.
/// Objects are made, used and destroyed on the main thread.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Null when the id names nothing, or something destroyed.
    static Object* Find(InstanceId id);
    /// How many objects are alive.
    static int GetLiveCount();

    InstanceId GetInstanceID() const { return m_InstanceId; }
    virtual const std::string& GetName() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    bool IsDestroyed() const { return m_State == State::Destroyed; }
    /// True from the start of the object's destruction, while its last callbacks run.
    bool IsBeingDestroyed() const { return m_State != State::Alive; }
    /// Ends when the object is destroyed.
    const Lifetime& GetLifetime() const { return m_Lifetime; }

protected:
    Object();

    virtual bool CanBeDestroyed() const { return true; }
    /// Lets go of everything the object holds. Handles still reach the object while this runs.
    virtual void Dispose() {}

private:
    friend void DestroyImmediate(Object* object);
    enum class State : std::uint8_t { Alive, Disposing, Destroyed };

    void Retire();

    InstanceId m_InstanceId;
    State m_State = State::Alive;
    Lifetime m_Lifetime;
    std::string m_Name;
};

/// Destroys the object at the end of the frame. Null, and an object that is gone by then, are ignored.
void Destroy(Object* object);

/// Destroys the object now: its last callbacks run and its handles turn null. The memory of a scene object or
/// component stays until the end of the frame, so a callback may destroy the very object that is calling it.
void DestroyImmediate(Object* object);

} // namespace Trunel::Engine
