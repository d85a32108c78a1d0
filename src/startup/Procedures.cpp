#include "startup/Procedures.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "net/NetComponent.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/ResourceComponent.h"
#include "script/LuaComponent.h"
#include "startup/LocalizeComponent.h"

namespace Trunel {
namespace {

constexpr float WaitRetrySec = 3;

} // namespace

ProgressCallback StartupProcedure::ForwardProgress()
{
    return m_Lifetime.Bind([this](float progress) { RunProgressCB(progress); });
}

void StartupProcedure::OnEnter()
{
    Log::Info("[Trunel] {0}", m_Name);
    if (m_Progress == Progress::OfStep)
        RunProgressCB(0);
    Start(m_Lifetime.Bind(this, &StartupProcedure::OnComplete));
}

void StartupProcedure::OnReEnter()
{
    Log::Info("[Trunel] Retry {0}", m_Name);
    Start(m_Lifetime.Bind(this, &StartupProcedure::OnComplete));
}

void StartupProcedure::OnUpdate()
{
    if (std::exchange(m_IsComplete, false))
        Complete(Finish());
}

void StartupProcedure::OnComplete(bool isSuccess, const NullableString& errorMessage)
{
    m_IsComplete = isSuccess;
    if (!isSuccess) {
        Log::Error("[Trunel] {0} Error! Error Message: {1}", m_Name, errorMessage);
        return FailToRetry(WaitRetrySec);
    }
    Log::Info("[Trunel] {0} Complete.", m_Name);
    if (m_Progress == Progress::OfStep)
        RunProgressCB(1);
}

void InitWebConfigProcedure::Start(const CompleteCallback& complete)
{
    GameEntry::RequireComponent<ConfigComponent>().InitWebUpdateConfig(complete);
}

std::shared_ptr<ProcedureBase> InitWebConfigProcedure::Finish()
{
    return std::make_shared<InitResourceCacheProcedure>();
}

void InitResourceCacheProcedure::Start(const CompleteCallback& complete)
{
    GameEntry::RequireComponent<ResourceCacheComponent>().InitResourceCache(complete);
}

std::shared_ptr<ProcedureBase> InitResourceCacheProcedure::Finish()
{
    return std::make_shared<InitResourceProcedure>();
}

void InitResourceProcedure::Start(const CompleteCallback& complete)
{
    GameEntry::RequireComponent<ResourceComponent>().InitResources(complete);
}

std::shared_ptr<ProcedureBase> InitResourceProcedure::Finish()
{
    return std::make_shared<InitLocalizeProcedure>();
}

void InitLocalizeProcedure::Start(const CompleteCallback& complete)
{
    auto* localize = GameEntry::GetComponent<LocalizeComponent>();
    if (!localize) {
        Log::Info("[Trunel] Can't Find LocalizeComponent!");
        return Skip();
    }
    localize->InitLocalization(
        [complete](bool isSuccess, const auto&, const auto& error) { complete(isSuccess, error); });
}

std::shared_ptr<ProcedureBase> InitLocalizeProcedure::Finish()
{
    return std::make_shared<InitProtoProcedure>();
}

void InitProtoProcedure::Start(const CompleteCallback& complete)
{
    GameEntry::RequireComponent<NetComponent>().InitProto(complete, ForwardProgress());
}

std::shared_ptr<ProcedureBase> InitProtoProcedure::Finish()
{
    return std::make_shared<InitLuaProcedure>();
}

void InitLuaProcedure::Start(const CompleteCallback& complete)
{
    GameEntry::RequireComponent<LuaComponent>().InitLua(complete, ForwardProgress());
}

std::shared_ptr<ProcedureBase> InitLuaProcedure::Finish()
{
    GameEntry::RequireComponent<LuaComponent>().InitLuaMain();
    return nullptr;
}

} // namespace Trunel
