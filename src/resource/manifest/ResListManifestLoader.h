#pragma once

#include "kernel/core/Callbacks.h"

namespace Trunel {

/// `result` is the manifest's text on success, and the error text on failure.
using LoadResListManifestCompleteCallback = std::function<void(bool isSuccess, std::string_view result)>;

/// Fetches the manifest and takes it out of its container.
class IResListManifestLoader {
public:
    virtual ~IResListManifestLoader() = default;

    /// The loader need not outlive the call.
    virtual void Load(const LoadResListManifestCompleteCallback& callback) = 0;
    /// The text that was loaded is no manifest, so the next load must not get the same copy again.
    virtual void Reject() const {}
};

/// From the content-delivery network, where the web update configuration says, by way of the disk cache.
class WebResListManifestLoader final : public IResListManifestLoader {
public:
    void Load(const LoadResListManifestCompleteCallback& callback) override;
    void Reject() const override;

private:
    std::string m_Path;
};

/// From the app's streaming assets.
class StreamResListManifestLoader final : public IResListManifestLoader {
public:
    explicit StreamResListManifestLoader(std::string_view resListManifestName)
        : m_ResListManifestName(resListManifestName)
    {
    }

    void Load(const LoadResListManifestCompleteCallback& callback) override;

private:
    std::string m_ResListManifestName;
};

} // namespace Trunel
