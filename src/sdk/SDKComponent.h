#pragma once

#include "kernel/core/QoComponentBase.h"

#include <memory>
#include <string>

namespace Trunel {

class MorvaSDK;
class TrunelSDK;
class WbADSDK;
struct CSJSDK;
struct DYSDK;
struct HxADSDK;
struct PelkanSDK;
struct WXSDK;

/// Where scripts find the SDKs' facades, and learn which of them this edition has.
class SDKComponent : public QoComponentBase {
public:
    SDKComponent();
    ~SDKComponent() override;

    /// A second call changes nothing.
    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;

    // Null before InitComponent.
    TrunelSDK* GetTrunelSDK() const { return m_TrunelSDK.get(); }
    MorvaSDK* GetMorvaSDK() const { return m_MorvaSDK.get(); }
    WbADSDK* GetWbADSDK() const { return m_WbADSDK.get(); }

    std::shared_ptr<WXSDK> GetWXSDK() const { return nullptr; }
    std::shared_ptr<DYSDK> GetDYSDK() const { return nullptr; }
    std::shared_ptr<PelkanSDK> GetPelkanSDK() const { return nullptr; }
    std::shared_ptr<HxADSDK> GetHxADSDK() const { return nullptr; }
    std::shared_ptr<CSJSDK> GetCSJSDK() const { return nullptr; }

    bool IsMorvaSDK() const { return true; }
    bool IsWbADSDK() const { return true; }
    bool IsWXSDK() const { return false; }
    bool IsDYSDK() const { return false; }
    bool IsPelkanSDK() const { return false; }
    bool IsHxADSDK() const { return false; }
    bool IsCSJSDK() const { return false; }

    // For web hosts.
    bool IsH5IOS() const { return false; }
    bool IsH5Android() const { return false; }
    void H5EnableNoSleep() {}
    void H5DisableNoSleep() {}

private:
    /// Where the host application has its callback interfaces and parameter classes.
    std::string m_JavaPackage = "trunel.host";
    std::unique_ptr<TrunelSDK> m_TrunelSDK;
    std::unique_ptr<MorvaSDK> m_MorvaSDK;
    std::unique_ptr<WbADSDK> m_WbADSDK;
};

} // namespace Trunel
