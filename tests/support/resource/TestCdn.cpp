/*
 * Fills a folder with archives, a manifest and an update.ini, and points an engine's app at it.
 * AddArchive stores a container and records it in Manifest, and Publish writes that record out as
 * it stands at the time. Archives added later are therefore unknown to the app until the next
 * Publish.
 */
#include "support/resource/TestCdn.h"

#include "platform/base/ByteWriter.h"
#include "platform/base/crypto/Digest.h"
#include "platform/base/net/Url.h"
#include "platform/engine/asset/ArchiveFile.h"

#include <fmt/format.h>

namespace Trunel::Testing {
namespace {

// Appends the MD5 of the content in hex, so changed content gets a new name.
std::string WithChecksum(std::string_view name, std::string_view content)
{
    return fmt::format("{}_{}", name, Crypto::ToHex(Crypto::Md5(AsBytes(content))));
}

} // namespace

std::string TestCdn::Wrap(std::string_view content)
{
    ByteWriter container;
    container.WriteByte(1);
    container.WriteByte('D');
    container.WriteBlock(AsBytes(content));
    return std::string(container.Finish().Text());
}

std::string TestCdn::Pack(const Files& files) const
{
    Engine::ArchiveFile archive;
    for (const auto& [assetPath, content] : files)
        archive.Files[assetPath] = Bytes::Copy(content);
    // The public half of this key reaches the app through Publish.
    return Wrap(archive.Write(m_Key).Text());
}

std::string TestCdn::AddArchive(std::string_view name, const Files& files, const std::vector<std::string>& depends)
{
    // Packing comes first because the archive's name contains the checksum of the finished
    // container.
    const std::string container = Pack(files);
    std::string archivePath = WithChecksum(name, container);
    Dir.Write(Locate(archivePath), container);
    Manifest.AddPackage(archivePath);
    for (const auto& [assetPath, content] : files) {
        Manifest.SetAssetRelatePackagePath(assetPath, archivePath);
        Manifest.SetAssetDependPackagePaths(assetPath, depends);
    }
    return archivePath;
}

std::string TestCdn::Publish(const TestEngine& engine, std::string_view rootUrl) const
{
    const std::string manifest = Wrap(Manifest.ToString());
    const std::string manifestName = WithChecksum("reslist", manifest);
    // The folder has to agree with PatchDir and PatchVersion in update.ini below.
    Dir.Write("patch/1/" + manifestName, manifest);
    Dir.Write("update.ini",
              "[Config]\nPatchVersion=1\nPatchDir=patch\nStreamingAssetsDir=archives\nResListManifest=" + manifestName);

    engine.AppDir.Write(Engine::ArchiveFile::PublicKeyFileName, m_Key.GetPublicKey().ToPem());
    engine.AppDir.Write("StreamingAssets/stream_asset_list", Wrap(Packaged.ToString()));
    // The branch picks the section of UpdateConfig.txt, so both have to say "test".
    engine.WriteConfig("ProjectEnv.txt", "[Env]\nBranch=test");
    engine.WriteConfig("UpdateConfig.txt", fmt::format("[test]\nWebUpdateIniPath=/update.ini\nMajorCdnKeyRootUrl={}",
                                                       rootUrl.empty() ? Url::FromPath(Dir.Path().string()) : rootUrl));
    return "patch/1/" + manifestName;
}

} // namespace Trunel::Testing
