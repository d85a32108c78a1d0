#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Trunel {

/// Base of the runtime's services. A component registers itself in GameEntry when the engine creates it, and is
/// initialised later, in the order of priority. Its per-frame step runs from the first frame, so also before that.
class QoComponentBase : public Engine::Behaviour {
public:
    static constexpr int DefaultInitPriority = 0;

    /// Builds the component's managers. Only components of a higher priority are sure to be initialised by then.
    virtual void InitComponent() {}
    virtual void AfterInit() {}

    int GetInitPriority() const { return m_InitPriority; }
    void SetInitPriority(int priority) { m_InitPriority = priority; }
    /// Negative when this component is initialised before the other.
    int CompareTo(const QoComponentBase& other) const;

protected:
    explicit QoComponentBase(int initPriority = DefaultInitPriority) : m_InitPriority(initPriority) {}

    // An override calls these.
    void OnCreate() override;
    void OnDestroyed() override;

private:
    int m_InitPriority;
};

} // namespace Trunel
