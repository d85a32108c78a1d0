/*
 * Converts manifest text to ResListManifestData and back. Parse cuts the text into named sessions,
 * checks the version, registers the archives and then adds the assets, whose ids are looked up
 * among those archives. It fills a local object, so a FormatError on the way leaves the caller
 * with no half-read manifest. ToString builds a ConfigData document from the same three sessions.
 */
#include "resource/manifest/ResListManifestParser.h"

#include "kernel/config/ConfigData.h"
#include "kernel/log/Log.h"
#include "platform/base/FormatError.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Trunel {
namespace {

constexpr const char* ManifestDocumentName = "reslist.manifest";

/// The ids of a line, in `ids`, which each line reuses.
void ReadIDs(std::string_view packageIDs, std::vector<int>& ids)
{
    ids.clear();
    // For "1,2" the loop pushes 1 and leaves "2", which the line after the loop pushes. Empty text
    // would still reach ParseInt, so the caller handles that case itself.
    for (std::size_t comma = packageIDs.find(','); comma != std::string_view::npos; comma = packageIDs.find(',')) {
        ids.push_back(Strings::ParseInt(packageIDs.substr(0, comma)));
        packageIDs.remove_prefix(comma + 1);
    }
    ids.push_back(Strings::ParseInt(packageIDs));
}

void ReadPackages(ResListManifestData& manifest, std::string_view body)
{
    ConfigSessionData packages("Packages");
    packages.Parse(body);
    for (const auto& [id, path] : packages.GetEntries())
        manifest.AddPackage(Strings::ParseInt(id), path);
}

/// Straight into the manifest, one line at a time: a large manifest is mostly this session, and a copy of it as a
/// document first would double what reading it costs.
void ReadDependence(ResListManifestData& manifest, std::string_view body)
{
    // The number of '=' signs stands in for the number of lines. Extra signs inside a line only
    // reserve more room than needed.
    manifest.ReserveAssets(std::ranges::count(body, '='));
    std::vector<int> ids;
    ConfigText::ForEachKey(body, [&](std::string_view assetPath, std::string_view packageIDs) {
        if (packageIDs.empty())
            Log::Warning("[Trunel] Parse ResList Manifest Asset Has no Relate Package: {0}", assetPath);
        else
            ReadIDs(packageIDs, ids);
        // On an empty value `ids` still holds the previous line's numbers, so an empty span goes
        // in instead. Otherwise "b=" after "a=1,2" would inherit 1 and 2.
        if (!manifest.AddAsset(assetPath, packageIDs.empty() ? std::span<const int>() : std::span<const int>(ids)))
            throw FormatError(ConfigText::RepeatedKey(assetPath, "Dependence"));
    });
}

} // namespace

ResListManifestData ResListManifestParser::Parse(std::string_view data)
{
    // Names and bodies are views into `data`. Sessions other than the three asked for below are
    // ignored.
    std::map<std::string_view, std::string_view> bodies;
    ConfigText::ForEachSession(data, [&bodies](std::string_view name, std::string_view body) {
        if (!bodies.emplace(name, body).second)
            throw FormatError(ConfigText::RepeatedSession(name));
    });
    const auto bodyOf = [&bodies](std::string_view name) {
        const auto found = bodies.find(name);
        return found == bodies.end() ? std::nullopt : std::optional(found->second);
    };

    // A missing session is read as an empty one, so it fails the comparison just as a wrong
    // version does.
    ConfigSessionData version("Version");
    version.Parse(bodyOf("Version").value_or(""));
    if (version.GetValue("Version") != Version)
        throw FormatError("Version Wrong!");
    ResListManifestData manifest;
    // The archives first, wherever they stand, since the assets name them by id.
    if (const auto packages = bodyOf("Packages"))
        ReadPackages(manifest, *packages);
    if (const auto dependence = bodyOf("Dependence"))
        ReadDependence(manifest, *dependence);
    return manifest;
}

std::string ResListManifestParser::ToString(const ResListManifestData& manifest)
{
    ConfigData document(ManifestDocumentName);
    document.SetSessionKeyValue("Version", "Version", Version);
    // This loop and the next run over std::map, so archives come out by id and assets by path,
    // whatever order the manifest was filled in.
    for (const auto& [id, path] : manifest.GetPackageID2Paths())
        document.SetSessionKeyValue("Packages", std::to_string(id), path);
    for (const auto& [assetPath, relateID] : manifest.GetAssetRelatePackageIDs()) {
        // The asset's own id must lead, because reading takes the first as its archive: own
        // archive 1 with dependencies 2 and 5 gives "1,2,5".
        std::string packageIDs = std::to_string(relateID);
        for (const int id : manifest.GetAssetDependPackageIDs(assetPath))
            packageIDs += "," + std::to_string(id);
        document.SetSessionKeyValue("Dependence", assetPath, packageIDs);
    }
    return document.ToString();
}

} // namespace Trunel
