/*
 * Loads signed archives and finds assets in them by path. LoadFromMemoryAsync reads and verifies
 * on a worker, then makes the AssetArchive in the completion step, and the constructor enters it
 * in a list held by the Host. FindSource searches that list, while LoadAssetAsync looks only in
 * its own archive. Both end in GetSource, which gives the loader a way to read the file.
 */
#include "platform/engine/asset/AssetArchive.h"

#include "platform/base/File.h"
#include "platform/base/TypeName.h"
#include "platform/engine/asset/AssetLoader.h"
#include "platform/engine/asset/AssetPath.h"
#include "platform/engine/core/Handle.h"
#include "platform/engine/core/Tasks.h"

#include <deque>

namespace Trunel::Engine {
namespace {

struct LoadedArchives {
    std::deque<Handle<AssetArchive>> LatestFirst;
};

} // namespace

std::shared_ptr<ArchiveRequest> AssetArchive::LoadFromMemoryAsync(Bytes bytes)
{
    auto request = std::make_shared<ArchiveRequest>();
    Tasks::Run(
        [bytes = std::move(bytes), keyFile = Host::Get().GetOptions().AppPath / ArchiveFile::PublicKeyFileName] {
            ArchiveFile file = ArchiveFile::Read(bytes, Crypto::PublicKey::FromPem(File::ReadAll(keyFile).Text()));
            // Read has thrown for anything shorter than a signature, so this is the whole of it.
            return std::pair(std::move(file), std::string(bytes.Text().substr(0, Crypto::SignatureSize)));
        },
        [request](auto& result) {
            try {
                // Take rethrows what the worker threw, so a bad archive ends in Fail.
                auto [file, signature] = result.Take();
                request->Finish(std::make_shared<AssetArchive>(Verified(), std::move(file), std::move(signature)));
            } catch (const std::exception& error) {
                request->Fail(Describe(error));
            }
        });
    return request;
}

AssetArchive::AssetArchive(Verified, ArchiveFile file, std::string signature)
    : m_File(std::move(file)), m_Signature(std::move(signature))
{
    auto& archives = Host::Service<LoadedArchives>().LatestFirst;
    std::erase(archives, nullptr);
    // In front, so that where two archives hold the same path, the one loaded last wins.
    archives.emplace_front(*this);
}

std::vector<std::string> AssetArchive::GetAssetNames() const
{
    return ListPaths(false);
}

std::vector<std::string> AssetArchive::GetScenePaths() const
{
    return ListPaths(true);
}

std::shared_ptr<AssetRequest> AssetArchive::LoadAssetAsync(const std::string& assetPath) const
{
    auto request = std::make_shared<AssetRequest>();
    // An unknown path gives no source, and the request then finishes with null on a later frame.
    AssetLoader::LoadAsync(GetSource(assetPath), std::bind_front(&AssetRequest::Finish, request));
    return request;
}

std::optional<AssetSource> AssetArchive::FindSource(const std::string& assetPath)
{
    for (const Handle<AssetArchive> archive : Host::Service<LoadedArchives>().LatestFirst) {
        if (archive && archive->m_File.Files.contains(assetPath))
            return archive->GetSource(assetPath);
    }
    return std::nullopt;
}

std::optional<AssetSource> AssetArchive::GetSource(const std::string& assetPath) const
{
    const auto found = m_File.Files.find(assetPath);
    if (found == m_File.Files.end())
        return std::nullopt;
    // The lambda holds the file's bytes itself, so a load can go on after Dispose has emptied
    // m_File. The signature serves as the edition: the loader does not share a decoding between
    // equal paths whose signatures differ.
    return AssetSource{assetPath, m_Signature, [file = found->second] { return file; }};
}

std::vector<std::string> AssetArchive::ListPaths(bool wantsScenes) const
{
    std::vector<std::string> paths;
    for (const auto& [path, file] : m_File.Files) {
        if (AssetPath::IsScene(path) == wantsScenes)
            paths.push_back(path);
    }
    return paths;
}

} // namespace Trunel::Engine
