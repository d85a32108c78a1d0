/*
 * Records which package holds each asset and which packages it depends on. Packages are interned
 * by path in one table; assets and the ID index point at its entries, so all of them share one
 * record per package. Package IDs must be registered before assets refer to them by ID, because
 * unknown IDs are skipped, whereas a path creates its package on first use.
 */
#include "resource/manifest/ResListManifestData.h"

#include "kernel/util/TextUtil.h"
#include "resource/manifest/ResListManifestParser.h"

#include <stdexcept>

namespace Trunel {

// Replaces the current contents. The assignment happens after parsing, so they stay as they were
// if the parser throws.
void ResListManifestData::Parse(std::string_view data)
{
    *this = ResListManifestParser::Parse(data);
}

std::string ResListManifestData::ToString() const
{
    return ResListManifestParser::ToString(*this);
}

std::optional<std::string_view> ResListManifestData::GetAssetRelatePackagePath(std::string_view assetPath) const
{
    const AssetPackages* packages = m_Assets.Find(assetPath);
    return packages && packages->Relate ? std::optional(packages->Relate->Path) : std::nullopt;
}

// Null means that no list was set; a list that was set but is empty comes back as an empty list.
auto ResListManifestData::GetAssetDependPackagePaths(std::string_view assetPath) const -> const PackagePaths*
{
    const AssetPackages* packages = m_Assets.Find(assetPath);
    return packages && packages->Depends ? &*packages->Depends : nullptr;
}

// Counts entries in dependency lists, not the assets a package holds. If one asset depends on x
// and y and another on x, x has 2 and y has 1. An unknown path gives 0.
int ResListManifestData::GetPackagePathBeDependCount(std::string_view packagePath) const
{
    const auto found = m_Packages.find(packagePath);
    return found == m_Packages.end() ? 0 : found->second.BeDependCount;
}

std::map<int, std::string_view> ResListManifestData::GetPackageID2Paths() const
{
    std::map<int, std::string_view> paths;
    for (const auto& [id, package] : m_PackagesByID)
        paths.emplace(id, package->Path);
    return paths;
}

void ResListManifestData::AddPackage(std::string_view packagePath)
{
    // Numbering starts at 1: after packages 1 to 3 the next one gets 4.
    AddPackage(static_cast<int>(m_PackagesByID.size()) + 1, packagePath);
}

void ResListManifestData::AddPackage(int packageID, std::string_view packagePath)
{
    Package& package = InternPackage(packagePath);
    // A package keeps its first ID and an ID keeps its first package. On a clash the package stays
    // in the table without an ID.
    if (!package.ID && m_PackagesByID.emplace(packageID, &package).second)
        package.ID = packageID;
}

void ResListManifestData::SetAssetRelatePackagePath(std::string_view assetPath, std::string_view packagePath)
{
    SetRelate(assetPath, InternPackage(packagePath));
}

void ResListManifestData::SetAssetDependPackagePaths(std::string_view assetPath,
                                                     std::span<const std::string> dependPackagePaths)
{
    PackagePaths& depends = StartDependList(assetPath, dependPackagePaths.size());
    for (const std::string& path : dependPackagePaths)
        AddDepend(depends, InternPackage(path));
}

void ResListManifestData::SetAssetRelatePackageID(std::string_view assetPath, int packageID)
{
    // An unknown ID leaves the asset unrecorded.
    if (const Package* package = FindPackage(packageID))
        SetRelate(assetPath, *package);
}

void ResListManifestData::SetAssetDependPackageIDs(std::string_view assetPath, std::span<const int> dependPackageIDs)
{
    // The list is started before the IDs are looked up, so the asset is recorded even if none of
    // them is known.
    PackagePaths& depends = StartDependList(assetPath, dependPackageIDs.size());
    for (const int id : dependPackageIDs) {
        if (Package* package = FindPackage(id))
            AddDepend(depends, *package);
    }
}

// The first ID is the package that holds the asset and the rest are dependencies: with 4, 7, 9 the
// asset is in 4 and depends on 7 and 9. A path that is already recorded is left unchanged and
// gives false.
bool ResListManifestData::AddAsset(std::string_view assetPath, std::span<const int> packageIDs)
{
    const auto [packages, isNew] = m_Assets.FindOrAdd(assetPath);
    if (!isNew || packageIDs.empty())
        return isNew;
    packages.Relate = FindPackage(packageIDs.front());
    if (packageIDs.size() > 1) {
        PackagePaths& depends = packages.Depends.emplace();
        depends.reserve(packageIDs.size() - 1);
        for (const int id : packageIDs.subspan(1)) {
            if (Package* package = FindPackage(id))
                AddDepend(depends, *package);
        }
    }
    return true;
}

std::map<std::string_view, int> ResListManifestData::GetAssetRelatePackageIDs() const
{
    std::map<std::string_view, int> ids;
    for (const auto& [assetPath, packages] : m_Assets.GetEntries()) {
        if (packages.Relate && packages.Relate->ID)
            ids.emplace(assetPath, *packages.Relate->ID);
    }
    return ids;
}

std::vector<int> ResListManifestData::GetAssetDependPackageIDs(std::string_view assetPath) const
{
    std::vector<int> ids;
    if (const PackagePaths* depends = GetAssetDependPackagePaths(assetPath)) {
        for (const std::string_view path : *depends) {
            // The lookup cannot miss, because the lists hold only paths of interned packages.
            // Packages without an ID are left out, so the result can be shorter than the path
            // list.
            if (const std::optional<int> id = m_Packages.find(path)->second.ID)
                ids.push_back(*id);
        }
    }
    return ids;
}

auto ResListManifestData::InternPackage(std::string_view packagePath) -> Package&
{
    // An existing entry is kept with its ID and count. Entries must not move as the table grows,
    // since assets and the ID index hold pointers to them.
    auto& [path, package] = *m_Packages.try_emplace(std::string(packagePath)).first;
    package.Path = path;
    return package;
}

auto ResListManifestData::FindPackage(int packageID) const -> Package*
{
    const auto found = m_PackagesByID.find(packageID);
    return found == m_PackagesByID.end() ? nullptr : found->second;
}

void ResListManifestData::SetRelate(std::string_view assetPath, const Package& package)
{
    AssetPackages& packages = m_Assets[assetPath];
    // An asset is held by one package, so a second call throws even when it names the same one.
    if (packages.Relate)
        throw std::invalid_argument(
            TextUtil::Format("{0} is in the archive {1} already.", assetPath, packages.Relate->Path));
    packages.Relate = &package;
}

auto ResListManifestData::StartDependList(std::string_view assetPath, std::size_t capacity) -> PackagePaths&
{
    PackagePaths& depends = m_Assets[assetPath].Depends.emplace();
    depends.reserve(capacity);
    return depends;
}

void ResListManifestData::AddDepend(PackagePaths& depends, Package& package)
{
    depends.push_back(package.Path);
    // A package listed twice for one asset counts twice.
    ++package.BeDependCount;
}

} // namespace Trunel
