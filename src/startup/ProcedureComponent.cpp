#include "startup/ProcedureComponent.h"

#include "kernel/core/QoException.h"

namespace Trunel {

void ProcedureComponent::InitComponent()
{
    if (!m_ProcedureManager)
        InitProcedureManager();
}

void ProcedureComponent::StartProcedure()
{
    if (!m_ProcedureManager)
        throw QoException("The game cannot start, because its components were not all initialised.");
}

void ProcedureComponent::InitProcedureManager()
{
    m_ProcedureManager =
        std::make_unique<ProcedureManager>(std::bind_front(&ProcedureComponent::OnProcedureProgress, this));
}

void ProcedureComponent::OnFrame()
{
    if (m_ProcedureManager)
        m_ProcedureManager->Update();
}

void ProcedureComponent::OnProcedureProgress(const ProcedureBase&, float) {}

} // namespace Trunel
