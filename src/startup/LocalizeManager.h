#pragma once

#include "startup/LocalizationLoader.h"

#include <memory>

namespace Trunel {

using SetLocalizeCompleteCallback =
    std::function<void(bool isSuccess, const NullableString& region, const NullableString& errorMessage)>;

/// Switches the region of the UI's texts, one load at a time. A null or empty region means the built-in texts.
/// Every result goes to the requester's callback first, and then to the owner's.
class LocalizeManager {
public:
    LocalizeManager(NullableString region, std::string uiLocalizeRootPath, SetLocalizeCompleteCallback onResult)
        : m_Region(std::move(region)),
          m_UILocalizeRootPath(std::move(uiLocalizeRootPath)),
          m_SetLocalizeCompleteCallback(std::move(onResult))
    {
    }

    const NullableString& GetRegion() const { return m_Region; }
    void SetUILocalizeRootPath(std::string path) { m_UILocalizeRootPath = std::move(path); }

    /// Loads the start region. A load in progress is abandoned.
    void InitLocalization(const SetLocalizeCompleteCallback& callback);
    /// Refused while a load is in progress.
    void SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback);
    /// Answers a load whose resources have gone, since they will not.
    void FailStrandedLoad();

private:
    void DoSetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback);
    void Report(const SetLocalizeCompleteCallback& callback, bool isSuccess, NullableString region,
                const NullableString& errorMessage) const;

    NullableString m_Region;
    std::string m_UILocalizeRootPath;
    std::unique_ptr<LocalizationLoader> m_LocalizationLoader;
    unsigned m_LoadCount = 0;
    SetLocalizeCompleteCallback m_SetLocalizeCompleteCallback;
};

} // namespace Trunel
