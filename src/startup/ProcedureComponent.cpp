#include "startup/ProcedureComponent.h"

#include "kernel/core/QoException.h"
#include "startup/Procedures.h"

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
    m_ProcedureManager->StartProcedure(std::make_shared<InitWebConfigProcedure>());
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

void ProcedureComponent::OnProcedureProgress(const ProcedureBase& procedure, float progress)
{
    const std::pair<const std::type_info&, const ProgressEvent&> events[] = {
        {typeid(InitWebConfigProcedure), InitWebConfigProgress},
        {typeid(InitResourceCacheProcedure), InitResourceCacheProgress},
        {typeid(InitResourceProcedure), InitResourceProgress},
        {typeid(InitLocalizeProcedure), InitLocalizeProgress},
        {typeid(InitProtoProcedure), InitProtoProgress},
        {typeid(InitLuaProcedure), InitLuaProgress},
    };
    for (const auto& [type, event] : events) {
        if (typeid(procedure) == type)
            RaiseEvent(event, *this, progress);
    }
}

} // namespace Trunel
