#pragma once

#include "platform/engine/asset/ArchiveFile.h"
#include "platform/engine/asset/AssetSource.h"
#include "platform/engine/asset/AsyncOperation.h"

namespace Trunel::Engine {

class AssetArchive;
using ArchiveRequest = AsyncLoad<AssetArchive>;

/// A loaded archive of asset files. While it is loaded, the references of any asset or scene can reach its assets.
class AssetArchive final : public Asset {
    struct Verified {};

public:
    /// Checks the signature against the app's public key, off the main thread. The request fails for any bytes
    /// that the app's own packer did not write, and says why in its GetError; nothing goes to the console.
    static std::shared_ptr<ArchiveRequest> LoadFromMemoryAsync(Bytes bytes);

    AssetArchive(Verified, ArchiveFile file, std::string signature);

    /// The paths of everything but the scenes.
    std::vector<std::string> GetAssetNames() const;
    std::vector<std::string> GetScenePaths() const;

    /// By its full path. An asset that is still in memory is not made twice. A reference to an asset that is
    /// nowhere to be had is left empty, and does not fail the request.
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetPath) const;

    /// Frees the files. Assets already loaded stay valid, and loads under way finish.
    void Unload() { DestroyImmediate(this); }

private:
    friend struct AssetSource;

    static std::optional<AssetSource> FindSource(const std::string& assetPath);
    std::optional<AssetSource> GetSource(const std::string& assetPath) const;
    std::vector<std::string> ListPaths(bool wantsScenes) const;
    void Dispose() override { m_File = {}; }

    ArchiveFile m_File;
    std::string m_Signature;
};

} // namespace Trunel::Engine
