#include "sdk/BuglySDKComponent.h"

#include "kernel/core/GameEntry.h"
#include "platform/crash/Agent.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {

void BuglySDKComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("AndroidAppID", m_AndroidAppID);
    fields("IOSAppID", m_IOSAppID);
    fields("AndroidSceneTag", m_AndroidSceneTag);
    fields("IOSSceneTag", m_IOSSceneTag);
}

void BuglySDKComponent::SetUserId(const NullableString& userId)
{
    Crash::Agent::Get().SetUserId(userId.value_or(""));
}

void BuglySDKComponent::SetUserSceneTag(int tagId)
{
    Crash::Agent::Get().SetScene(tagId);
}

void BuglySDKComponent::PutUserData(const NullableString& key, const NullableString& value)
{
    Crash::Agent::Get().AddSceneData(key.value_or(""), value.value_or(""));
}

void BuglySDKComponent::OnCreate()
{
    QoComponentBase::OnCreate();
    // A second component has been refused, and must not replace the app id.
    if (GameEntry::GetComponent<BuglySDKComponent>() != this)
        return;
    Crash::Agent& agent = Crash::Agent::Get();
    agent.ConfigDebugMode(true);
    agent.InitWithAppId(m_AndroidAppID);
    agent.EnableExceptionHandler();
}

} // namespace Trunel
