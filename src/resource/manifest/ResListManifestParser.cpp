#include "resource/manifest/ResListManifestParser.h"

#include "kernel/config/ConfigData.h"
#include "kernel/log/Log.h"
#include "platform/base/FormatError.h"

namespace Trunel {
namespace {

constexpr const char* ManifestDocumentName = "reslist.manifest";

void ParseDependence(ResListManifestData& manifest, const std::string& assetPath, std::string_view packageIDs)
{
    if (packageIDs.empty()) {
        Log::Warning("[Trunel] Parse ResList Manifest Asset Has no Relate Package: {0}", assetPath);
        return;
    }
    std::vector<int> ids;
    for (const std::string& id : Strings::Split(packageIDs, ','))
        ids.push_back(Strings::ParseInt(id));
    manifest.SetAssetRelatePackageID(assetPath, ids.front());
    if (ids.size() > 1)
        manifest.SetAssetDependPackageIDs(assetPath, std::span(ids).subspan(1));
}

} // namespace

ResListManifestData ResListManifestParser::Parse(std::string_view data)
{
    ConfigData document(ManifestDocumentName);
    document.Parse(data);
    if (document.GetSessionKeyValue("Version", "Version") != Version)
        throw FormatError("Version Wrong!");

    ResListManifestData manifest;
    if (const ConfigSessionData* packages = document.GetSession("Packages")) {
        for (const auto& [id, path] : packages->GetEntries())
            manifest.AddPackage(Strings::ParseInt(id), path);
    }
    if (const ConfigSessionData* dependence = document.GetSession("Dependence")) {
        manifest.ReserveAssets(dependence->GetEntries().size());
        for (const auto& [assetPath, packageIDs] : dependence->GetEntries())
            ParseDependence(manifest, assetPath, packageIDs);
    }
    return manifest;
}

std::string ResListManifestParser::ToString(const ResListManifestData& manifest)
{
    ConfigData document(ManifestDocumentName);
    document.SetSessionKeyValue("Version", "Version", Version);
    for (const auto& [id, path] : manifest.GetPackageID2Paths())
        document.SetSessionKeyValue("Packages", std::to_string(id), path);
    for (const auto& [assetPath, relateID] : manifest.GetAssetRelatePackageIDs()) {
        std::string packageIDs = std::to_string(relateID);
        for (const int id : manifest.GetAssetDependPackageIDs(assetPath))
            packageIDs += "," + std::to_string(id);
        document.SetSessionKeyValue("Dependence", assetPath, packageIDs);
    }
    return document.ToString();
}

} // namespace Trunel
