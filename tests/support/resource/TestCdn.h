#pragma once

#include "platform/base/crypto/Signature.h"
#include "resource/manifest/ResListManifestData.h"
#include "resource/source/LocalStreamAssetData.h"
#include "support/TestEngine.h"

namespace Trunel::Testing {

/// A folder laid out as the content-delivery network, with archives put together by hand:
///
///     cdn.AddArchive("ui", {{"Assets/Resources/UI/Icon.png", png}});
///     cdn.Publish(engine);
///     resources.Connect();
class TestCdn {
public:
    /// Contents by asset path.
    using Files = std::map<std::string, std::string>;

    /// A plain container.
    static std::string Wrap(std::string_view content);
    /// An archive in its container, signed with this CDN's key.
    std::string Pack(const Files& files) const;

    /// Every asset of the archive depends on those archives. Returns the archive's path.
    std::string AddArchive(std::string_view name, const Files& files, const std::vector<std::string>& depends = {});
    /// Where an archive is, below Dir and below the root URL.
    static std::string Locate(std::string_view archivePath) { return "archives/" + std::string(archivePath); }

    /// Writes the manifest and the web update configuration, and gives the engine's app the key, the list of packaged
    /// files and the configuration that leads here. Returns the manifest's path. Without a URL, Dir is read directly.
    std::string Publish(const TestEngine& engine, std::string_view rootUrl = {}) const;

    TempDir Dir;
    ResListManifestData Manifest;
    LocalStreamAssetData Packaged;

private:
    Crypto::SigningKey m_Key = Crypto::SigningKey::Generate();
};

} // namespace Trunel::Testing
