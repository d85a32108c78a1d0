#pragma once

#include <functional>
#include <memory>

namespace Trunel {

class ProcedureBase;
/// Null ends the chain.
using ProcedureCompleteCallback = std::function<void(std::shared_ptr<ProcedureBase> nextProcedure)>;
using ProcedureProgressCallback = std::function<void(const ProcedureBase& procedure, float progress)>;

/// One step of the start-up chain.
class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;

    bool IsNeedRetry() const { return m_IsNeedRetry; }

protected:
    virtual void OnEnter() {}
    /// A retry's wait is over.
    virtual void OnReEnter() {}
    /// Every frame while the step is current, also during that wait.
    virtual void OnUpdate() {}

    void Complete(std::shared_ptr<ProcedureBase> nextProcedure) const;
    void RunProgressCB(float progress) const;
    void FailToRetry(float waitRetrySec);

private:
    friend class ProcedureManager;

    void CheckRetry(float deltaTime);

    bool m_IsNeedRetry = false;
    float m_WaitRetrySec = 0;
    ProcedureCompleteCallback m_ProcedureCompleteCallback;
    ProcedureProgressCallback m_ProcedureProgressCallback;
};

} // namespace Trunel
