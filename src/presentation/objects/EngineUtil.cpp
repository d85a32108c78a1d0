/*
 * Thin forwarding to the platform layer, the crypto and maths helpers, and components fetched from
 * GameEntry on each call. Nothing is cached, so a call made before a component exists does not
 * spoil a later one.
 */
#include "presentation/objects/EngineUtil.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "platform/base/crypto/Digest.h"
#include "platform/engine/app/Application.h"
#include "presentation/QualitySettingComponent.h"
#include "startup/LocalizeComponent.h"

namespace Trunel {

std::string EngineUtil::GetHeadVersion()
{
    // The config component is required here, while the region, localization and quality calls
    // below put up with a missing component.
    auto& config = GameEntry::RequireComponent<ConfigComponent>();
    // Trunk is tested first, so it wins if both flags are set.
    if (config.IsTrunk())
        return "9";
    return config.IsBeta() ? "0" : "1";
}

std::string EngineUtil::MD5(std::string_view source)
{
    return Crypto::ToHex(Crypto::Md5(AsBytes(source)));
}

Floats3 EngineUtil::GetRotatePosition(int roll, int pitch, int yaw, int offsetX, int offsetY, int offsetZ)
{
    // No object's position is added, so a zero offset gives zero whatever the angles.
    return ToFloats(Math::FromEuler(Vector3(roll, pitch, yaw)) * Vector3(offsetX, offsetY, offsetZ));
}

void EngineUtil::OpenURL(const std::string& url)
{
    Engine::Application::OpenURL(url);
}

std::string EngineUtil::GetApplicationPath()
{
    return Engine::Application::GetDataPath();
}

void EngineUtil::GC()
{
    Engine::Application::TrimMemory();
}

NullableString EngineUtil::GetRegion()
{
    const auto* localize = GameEntry::GetComponent<LocalizeComponent>();
    return localize ? localize->GetRegion() : "";
}

void EngineUtil::SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback)
{
    if (auto* localize = GameEntry::GetComponent<LocalizeComponent>())
        localize->SetLocalization(region, callback);
}

void EngineUtil::SetQualityRenderScaling(float scaling)
{
    if (auto* quality = GameEntry::GetComponent<QualitySettingComponent>())
        quality->SetRenderScale(scaling);
}

} // namespace Trunel
