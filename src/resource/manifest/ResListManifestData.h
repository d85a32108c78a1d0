#pragma once

#include "platform/base/OrderedStringMap.h"
#include "platform/base/Strings.h"

#include <map>
#include <span>

namespace Trunel {

/// Which archive holds each asset, and which other archives the asset needs. The manifest calls archives packages.
/// The paths that it hands out are valid until it is parsed again or destroyed.
class ResListManifestData {
public:
    using PackagePaths = std::vector<std::string_view>;

    ResListManifestData() = default;
    ResListManifestData(ResListManifestData&&) = default;
    ResListManifestData& operator=(ResListManifestData&&) = default;

    /// Replaces the content. Throws FormatError, and then changes nothing.
    void Parse(std::string_view data);
    std::string ToString() const;

    std::optional<std::string_view> GetAssetRelatePackagePath(std::string_view assetPath) const;
    /// In the manifest's order, and a path may repeat. Null when the asset has no such list.
    const PackagePaths* GetAssetDependPackagePaths(std::string_view assetPath) const;
    /// How many entries of all depend lists name the archive.
    int GetPackagePathBeDependCount(std::string_view packagePath) const;
    std::map<int, std::string_view> GetPackageID2Paths() const;

    void ReserveAssets(std::size_t count) { m_Assets.Reserve(count); }
    /// Gives the archive the next id.
    void AddPackage(std::string_view packagePath);
    /// Ignored when the path or the id is taken.
    void AddPackage(int packageID, std::string_view packagePath);
    /// Throws std::invalid_argument when the asset has an archive already.
    void SetAssetRelatePackagePath(std::string_view assetPath, std::string_view packagePath);
    void SetAssetDependPackagePaths(std::string_view assetPath, std::span<const std::string> dependPackagePaths);
    // The same by id. Ids that no archive has are left out.
    void SetAssetRelatePackageID(std::string_view assetPath, int packageID);
    void SetAssetDependPackageIDs(std::string_view assetPath, std::span<const int> dependPackageIDs);
    /// Both at once, as a manifest line has them: the first id is the asset's own archive, and any others are those
    /// that it depends on. False, changing nothing, when the asset is listed already.
    bool AddAsset(std::string_view assetPath, std::span<const int> packageIDs);

    // And back to ids, for the writer. Archives that have none are left out.
    std::map<std::string_view, int> GetAssetRelatePackageIDs() const;
    std::vector<int> GetAssetDependPackageIDs(std::string_view assetPath) const;

private:
    struct Package {
        /// The key of this entry. Assets name their archives by views of it, since there are many more of them.
        std::string_view Path;
        std::optional<int> ID;
        int BeDependCount = 0;
    };
    struct AssetPackages {
        const Package* Relate = nullptr;
        std::optional<PackagePaths> Depends;
    };

    Package& InternPackage(std::string_view packagePath);
    Package* FindPackage(int packageID) const;
    void SetRelate(std::string_view assetPath, const Package& package);
    PackagePaths& StartDependList(std::string_view assetPath, std::size_t capacity);
    static void AddDepend(PackagePaths& depends, Package& package);

    StringMap<Package> m_Packages;
    std::unordered_map<int, Package*> m_PackagesByID;
    OrderedStringMap<AssetPackages> m_Assets;
};

} // namespace Trunel
