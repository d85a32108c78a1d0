#pragma once

#include "kernel/core/QoComponentBase.h"
#include "kernel/pool/EventArgs.h"
#include "startup/LocalizeManager.h"

namespace Trunel {

struct LocalizeResult {
    bool IsSuccess = false;
    NullableString Region;
    NullableString ErrorMessage;
};
struct SetLocalizeResultEventArgs : EventArgs<SetLocalizeResultEventArgs, LocalizeResult> {};

/// The language of the UI. A region names the translation file "<root path>/<region>.xml"; the empty region means
/// the texts built into the packages. A switch that fails leaves the region and the texts as they were.
class LocalizeComponent : public QoComponentBase {
public:
    /// Raised for every result, a refused switch included.
    EventHandler<LocalizeComponent, SetLocalizeResultEventArgs> SetLocalizeResult;

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    // These two throw QoException before InitComponent.
    void InitLocalization(const SetLocalizeCompleteCallback& callback);
    void SetLocalization(const NullableString& region, const SetLocalizeCompleteCallback& callback = nullptr);

    void SetUILocalizeRootPath(const std::string& path);
    NullableString GetRegion() const { return m_LocalizeManager ? m_LocalizeManager->GetRegion() : m_Region; }

protected:
    virtual void InitLocalizeManager();

    std::unique_ptr<LocalizeManager> m_LocalizeManager;

private:
    void OnFrame() override;

    /// The region to start with.
    std::string m_Region;
    std::string m_UILocalizeRootPath = "Assets/Resources/Localization";
};

} // namespace Trunel
