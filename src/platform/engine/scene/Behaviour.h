#pragma once

#include "platform/engine/scene/Component.h"

namespace Trunel::Engine {

class Collider;

/// A component that the engine calls. What a callback throws goes to the console, and the frame goes on.
///
/// In order: OnCreate, once, as soon as the scene object is active; OnEnable; OnStart, once, before the first OnFrame;
/// OnFrame and OnLateFrame in every frame, oldest behaviour first; OnDisable; OnDestroyed, if OnCreate ran.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_IsRunning; }

    /// Lists "Enabled". An override calls it first.
    void Describe(Fields& fields) override;

    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}
    /// A particle system of this object, set to notify, has run out.
    virtual void OnParticlesStopped() {}

protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroyed() {}

    // A collider of this object begins or ceases to touch `other`. They come before the frame steps, and to disabled
    // behaviours too: each begin has one end, unless either scene object is destroyed first.
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

private:
    friend class PhysicsWorld;
    friend class World;

    // Reaching one of these tells the engine that the behaviour has no such step, and it is not called again. They
    // are private so that an override cannot call them by mistake.
    virtual void OnFrame() { m_FrameStep.IsWanted = false; }
    virtual void OnLateFrame() { m_LateFrameStep.IsWanted = false; }

    void RefreshActivity() final;
    void Dispose() final;

    struct Step {
        bool IsWanted = true;
        bool IsListed = false;
    };

    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    Step m_FrameStep;
    Step m_LateFrameStep;
};

} // namespace Trunel::Engine
