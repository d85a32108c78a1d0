#include "startup/ProcedureBase.h"

#include "kernel/core/Callbacks.h"

namespace Trunel {

void ProcedureBase::Complete(std::shared_ptr<ProcedureBase> nextProcedure) const
{
    Call(m_ProcedureCompleteCallback, std::move(nextProcedure));
}

void ProcedureBase::RunProgressCB(float progress) const
{
    Call(m_ProcedureProgressCallback, *this, progress);
}

void ProcedureBase::FailToRetry(float waitRetrySec)
{
    m_IsNeedRetry = true;
    m_WaitRetrySec = waitRetrySec;
}

void ProcedureBase::CheckRetry(float deltaTime)
{
    if (!m_IsNeedRetry)
        return;
    m_WaitRetrySec -= deltaTime;
    if (m_WaitRetrySec > 0)
        return;
    m_IsNeedRetry = false;
    OnReEnter();
}

} // namespace Trunel
