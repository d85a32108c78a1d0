/*
 * Packs a project's assets folder by folder into archives written with the signing key, then makes
 * the manifest that leads from an asset path to its archive. BuildManifest works on what
 * BuildArchives returns: the versioned paths serve as package names, and the lists of asset paths
 * tie the assets to them.
 */
#include "pack/Archives.h"

#include "kernel/file/FileUtil.h"
#include "pack/CdnNames.h"
#include "pack/PackError.h"
#include "platform/engine/asset/ArchiveFile.h"
#include "resource/manifest/ResListManifestData.h"

namespace Trunel::Pack {
namespace {

// Built-in assets are left out, so a folder that holds nothing else gets no archive.
std::map<std::string, FileTree> GroupByFolder(const Project& project)
{
    std::map<std::string, FileTree> folders;
    for (const auto& [path, asset] : project.GetAssets()) {
        if (!project.IsBuiltIn(path))
            folders[FileUtil::SplitLeftPath(path)][path] = asset.Content;
    }
    return folders;
}

} // namespace

std::vector<PackedArchive> BuildArchives(const Project& project, const FileTree& codePacks,
                                         const Crypto::SigningKey& key, const ContainerWriter& containers)
{
    std::vector<PackedArchive> archives;
    const auto add = [&](const std::string& name, const FileTree& files, bool isStreaming) {
        PackedArchive& archive = archives.emplace_back();
        archive.Container =
            WorkOn(project.Locate(name), [&] { return containers.Wrap(Engine::ArchiveFile{files}.Write(key)); });
        // The name comes from the finished container, not from the files in it, so a change in the
        // wrapping alone gives a new name too.
        archive.Path = GetVersionedName(name, archive.Container);
        archive.IsStreaming = isStreaming;
        for (const auto& [path, content] : files)
            archive.AssetPaths.push_back(path);
    };

    for (const auto& [folder, files] : GroupByFolder(project))
        add(folder, files, project.IsStreaming(folder + '/'));
    for (const auto& [path, pack] : codePacks)
        add(path, {{path, pack}}, false);
    return archives;
}

std::string BuildManifest(const Project& project, const std::vector<PackedArchive>& archives)
{
    ResListManifestData manifest;
    for (const PackedArchive& archive : archives) {
        manifest.AddPackage(archive.Path);
        for (const std::string& assetPath : archive.AssetPaths)
            manifest.SetAssetRelatePackagePath(assetPath, archive.Path);
    }

    // The runtime loads the archives that an asset lists and looks no further, so the list is the whole closure.
    for (const auto& [assetPath, asset] : project.GetAssets()) {
        // Null for an asset that no archive holds, such as a built-in one. It gets no dependency
        // list.
        const auto own = manifest.GetAssetRelatePackagePath(assetPath);
        // The set sorts and drops repeats: references into B, A, B and the asset's own archive
        // leave A and B.
        std::set<std::string> depends;
        for (const std::string& reference : project.FollowReferences(asset.References)) {
            if (const auto other = manifest.GetAssetRelatePackagePath(reference); other && other != own)
                depends.emplace(*other);
        }
        if (own && !depends.empty())
            manifest.SetAssetDependPackagePaths(assetPath, std::vector(depends.begin(), depends.end()));
    }
    return manifest.ToString();
}

} // namespace Trunel::Pack
