#pragma once

#include "kernel/core/Callbacks.h"
#include "platform/base/Lifetime.h"
#include "resource/manifest/ResListManifestData.h"

namespace Trunel {

class IResListManifestLoader;

using InitResListCompleteCallback = CompleteCallback;

/// Loads the manifest and answers for it. It lists nothing until a load has succeeded, and a load that fails leaves
/// it as it was.
class ResListManifestManager {
public:
    static constexpr std::string_view ResListManifestName = "reslist.manifest";

    /// From the content-delivery network. The built-in mode has no manifest, and succeeds at once.
    void InitResList(InitResListCompleteCallback callback);
    /// From the app's streaming assets instead.
    void LoadResListManifestByDefault(InitResListCompleteCallback callback);

    std::optional<std::string_view> GetAssetRelatePackagePath(std::string_view assetPath) const
    {
        return m_ResListManifestData.GetAssetRelatePackagePath(assetPath);
    }
    const ResListManifestData::PackagePaths* GetAssetDependPackagePaths(std::string_view assetPath) const
    {
        return m_ResListManifestData.GetAssetDependPackagePaths(assetPath);
    }
    int GetPackagePathBeDependCount(std::string_view packagePath) const
    {
        return m_ResListManifestData.GetPackagePathBeDependCount(packagePath);
    }

private:
    void Load(const std::shared_ptr<IResListManifestLoader>& loader, InitResListCompleteCallback callback);
    /// Returns the error text, if there is one.
    NullableString Parse(const IResListManifestLoader& loader, std::string_view text);

    ResListManifestData m_ResListManifestData;
    Lifetime m_Lifetime;
};

} // namespace Trunel
