#include "startup/LocalizeComponent.h"

#include "kernel/core/Managers.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

void LocalizeComponent::InitComponent()
{
    if (!m_LocalizeManager)
        InitLocalizeManager();
}

void LocalizeComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("Region", m_Region);
    fields("UILocalizeRootPath", m_UILocalizeRootPath);
}

void LocalizeComponent::InitLocalization(const SetLocalizeCompleteCallback& callback)
{
    Require(m_LocalizeManager).InitLocalization(callback);
}

void LocalizeComponent::SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback)
{
    Require(m_LocalizeManager).SetLocalization(region, callback);
}

void LocalizeComponent::SetUILocalizeRootPath(const std::string& path)
{
    m_UILocalizeRootPath = path;
    if (m_LocalizeManager)
        m_LocalizeManager->SetUILocalizeRootPath(path);
}

void LocalizeComponent::OnFrame()
{
    // Destroyed resources drop their requests without a word, and a load must still be answered.
    if (m_LocalizeManager)
        m_LocalizeManager->FailStrandedLoad();
}

void LocalizeComponent::InitLocalizeManager()
{
    const auto onSetLocalizeComplete = [this](bool isSuccess, const auto& region, const auto& errorMessage) {
        RaiseEvent(SetLocalizeResult, *this, isSuccess, region, errorMessage);
    };
    m_LocalizeManager = std::make_unique<LocalizeManager>(m_Region, m_UILocalizeRootPath, onSetLocalizeComplete);
}

} // namespace Trunel
