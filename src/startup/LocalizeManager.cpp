#include "startup/LocalizeManager.h"

#include "kernel/log/Log.h"
#include "platform/engine/core/Console.h"

namespace Trunel {

void LocalizeManager::InitLocalization(const SetLocalizeCompleteCallback& callback)
{
    if (Strings::IsNullOrEmpty(m_Region)) {
        Log::Info("[Trunel] Init Localization Default Region");
        return Report(callback, true, m_Region, std::nullopt);
    }
    Log::Info("[Trunel] Init Localization Region: {0}", m_Region);
    DoSetLocalization(m_Region, callback);
}

void LocalizeManager::SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback)
{
    // Destroyed resources may not have been noticed yet, and must not keep this switch out.
    FailStrandedLoad();
    if (m_LocalizationLoader) {
        const std::string error = "Localization Is Loading";
        if (callback)
            Log::Error("[Trunel] SetLocalization Error: {0}", error);
        return Report(callback, false, region, error);
    }
    if (region == m_Region)
        return Report(callback, true, region, std::nullopt);

    if (Strings::IsNullOrEmpty(region))
        Log::Info("[Trunel] Set Localization Region: Default");
    else
        Log::Info("[Trunel] Set Localization Region: {0}", region);
    DoSetLocalization(region, callback);
}

void LocalizeManager::FailStrandedLoad()
{
    if (m_LocalizationLoader && m_LocalizationLoader->IsStranded())
        m_LocalizationLoader->FailStranded();
}

void LocalizeManager::DoSetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback)
{
    const auto onComplete = [this, region, callback](bool isSuccess, const NullableString& errorMessage) {
        // Idle before anyone hears of it: a callback may switch again.
        const std::unique_ptr<LocalizationLoader> finished = std::move(m_LocalizationLoader);
        if (isSuccess)
            m_Region = region;
        Report(callback, isSuccess, region, errorMessage);
    };
    const unsigned load = ++m_LoadCount;
    m_LocalizationLoader = std::make_unique<LocalizationLoader>(region.value_or(""), onComplete);
    try {
        m_LocalizationLoader->Start(m_UILocalizeRootPath);
    } catch (...) {
        // Refused, so the next switch may try again; a load that a callback has started meanwhile goes on.
        if (load == m_LoadCount)
            m_LocalizationLoader.reset();
        throw;
    }
}

void LocalizeManager::Report(const SetLocalizeCompleteCallback& callback, bool isSuccess, NullableString region,
                             const NullableString& errorMessage) const
{
    Engine::Guarded([&] { Call(callback, isSuccess, region, errorMessage); });
    m_SetLocalizeCompleteCallback(isSuccess, region, errorMessage);
}

} // namespace Trunel
