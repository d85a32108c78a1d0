#include "sdk/SDKComponent.h"

#include "platform/engine/scene/Fields.h"
#include "sdk/TrunelSDK.h"
#include "sdk/morva/MorvaSDK.h"
#include "sdk/wbad/WbADSDK.h"

namespace Trunel {

SDKComponent::SDKComponent() = default;
SDKComponent::~SDKComponent() = default;

void SDKComponent::InitComponent()
{
    if (m_TrunelSDK)
        return;
    m_TrunelSDK = std::make_unique<TrunelSDK>();
    m_MorvaSDK = std::make_unique<MorvaSDK>(GetSceneObject(), m_JavaPackage);
    m_WbADSDK = std::make_unique<WbADSDK>(GetSceneObject(), m_JavaPackage);
}

void SDKComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("JavaPackage", m_JavaPackage);
}

} // namespace Trunel
