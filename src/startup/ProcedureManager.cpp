#include "startup/ProcedureManager.h"

#include "kernel/log/Log.h"
#include "platform/engine/core/Time.h"

namespace Trunel {

void ProcedureManager::StartProcedure(std::shared_ptr<ProcedureBase> firstProcedure)
{
    if (m_CurrentProcedure)
        return Log::Error("[Trunel] Procedure Manager Start Procedure Error: Procedure already Running!");
    RunNextProcedure(std::move(firstProcedure));
}

void ProcedureManager::Update()
{
    // Held here, since a step that completes is replaced while it is still running.
    if (const std::shared_ptr<ProcedureBase> procedure = m_CurrentProcedure)
        procedure->CheckRetry(Engine::Time::GetDeltaTime());
    if (const std::shared_ptr<ProcedureBase> procedure = m_CurrentProcedure)
        procedure->OnUpdate();
}

void ProcedureManager::RunNextProcedure(std::shared_ptr<ProcedureBase> procedure)
{
    m_CurrentProcedure = procedure;
    if (!procedure)
        return;
    procedure->m_ProcedureCompleteCallback = std::bind_front(&ProcedureManager::RunNextProcedure, this);
    procedure->m_ProcedureProgressCallback = m_OuterProcedureProgressCallback;
    procedure->OnEnter();
}

} // namespace Trunel
