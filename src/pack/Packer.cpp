/*
 * Runs the whole packing of a project, from its configuration to the finished output folders. The
 * steps fill one Output in memory and share one ProjectConfig, which some of them change, so their
 * order matters: settings are settled and code packs built before the configuration is copied into
 * the app. Archives come next, then the manifest that names them, and then the web update
 * configuration that names the manifest. The output folders are touched only by the commit at the
 * end.
 */
#include "pack/Packer.h"

#include "pack/Archives.h"
#include "pack/CdnNames.h"
#include "pack/CodePacks.h"
#include "pack/KeyFile.h"
#include "pack/Output.h"
#include "platform/base/Json.h"
#include "platform/base/crypto/Digest.h"
#include "platform/base/net/Url.h"
#include "platform/engine/asset/ArchiveFile.h"
#include "platform/engine/asset/AssetPath.h"
#include "resource/serialize/SerializeManager.h"
#include "resource/source/LocalStreamAssetData.h"

#include <fmt/format.h>

namespace Trunel::Pack {
namespace {

constexpr std::string_view CdnArchiveDir = "archives";
constexpr std::string_view CdnPatchDir = "patches";

bool IsBelow(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // The key file may not exist yet, which weakly_canonical allows. It also follows symbolic
    // links in the part that does exist, so a link into a shipped folder is noticed.
    const auto resolve = [](const auto& path) { return weakly_canonical(absolute(path)).native(); };
    // The added "/" keeps a sibling such as "app2" from counting as below "app".
    return resolve(file).starts_with(resolve(folder) + '/');
}

void CheckKeyLocation(const PackOptions& options)
{
    for (const auto& folder :
         {options.ProjectDir / "Assets", options.OutDir / Output::AppFolder, options.OutDir / Output::CdnFolder}) {
        if (WorkOn(options.KeyFile, [&] { return IsBelow(options.KeyFile, folder); }))
            throw PackError(options.KeyFile, "The signing key cannot be kept in a folder that is shipped.");
    }
}

// The encryption asks for its settings by key, and they are looked up in the [Crypto] section. A
// setting it rejects is reported against Crypto.txt.
ContainerWriter ChooseContainers(const ProjectConfig& config)
{
    const auto settings = [&](std::string_view key) { return config.Get("Crypto.txt", "Crypto", key); };
    return ContainerWriter(
        WorkOn(config.Locate("Crypto.txt"), [&] { return SerializeManager::CreateEncryption(settings); }));
}

/// One run. The configuration files go into the app last, when every other step has had its say in them.
class Packer {
public:
    // The members are built in the order of their declaration, and each of the last two here reads
    // the one before it. Moving the declarations would hand over an object that is not yet built.
    explicit Packer(const PackOptions& options)
        : m_Options(options),
          m_Project(options.ProjectDir),
          m_Config(m_Project),
          m_Containers(ChooseContainers(m_Config))
    {
    }

    PackSummary Run()
    {
        SettleUpdateConfig();
        const CodePacks code = CodePacks::Build(m_Project, m_Config);
        // Has to follow the two steps above: it copies the configuration files, which by now have
        // the CDN settings and no longer hold the script key.
        AddBuiltInResources();

        // This may create the key file, so it waits until the configuration and the code packs
        // have proved usable.
        const Crypto::SigningKey key = LoadOrCreateKey(m_Options.KeyFile);
        // Only the public half of the key goes into the app.
        m_Output.App.emplace(Engine::ArchiveFile::PublicKeyFileName, Bytes::Copy(key.GetPublicKey().ToPem()));
        const std::vector<PackedArchive> archives = BuildArchives(m_Project, code.Packs, key, m_Containers);
        AddArchives(archives);
        AddPatch(archives, code.ScriptKey);

        m_Output.Commit(m_Options.OutDir);
        return {m_PatchVersion, m_Project.GetAssets().size(), archives.size()};
    }

private:
    /// Tells the app where its CDN is. All that changes with a patch is in the web update configuration instead.
    void SettleUpdateConfig()
    {
        const std::string file = "UpdateConfig.txt";
        const std::string branch = m_Config.GetOrSet("ProjectEnv.txt", "Env", "Branch", "stable");
        m_Config.Set(file, branch, "MajorCdnKeyRootUrl", GetCdnRoot());

        // The version given in the options wins over the configured one, and "1" is the last
        // resort. Whichever is chosen is written back below, so the app's configuration and the
        // patch folder agree.
        const bool isVersionGiven = !m_Options.PatchVersion.empty();
        m_PatchVersion = isVersionGiven ? m_Options.PatchVersion : m_Config.GetOrSet(file, branch, "PatchVersion", "1");
        // The version becomes a folder name on the CDN, so it has to be a single plain step of a
        // path.
        if (!IsPlainName(m_PatchVersion))
            throw PackError(isVersionGiven ? "--patch-version" : m_Config.Locate(file),
                            R"(A patch version is made of letters, digits, ".", "-" and "_".)");
        m_Config.Set(file, branch, "PatchVersion", m_PatchVersion);

        m_WebUpdatePath = m_Config.GetOrSet(file, branch, "WebUpdateIniPath", "/update.ini");
        // "/update.ini" is kept as "update.ini", the form used as a path in the CDN tree. The
        // configuration gets it back with exactly one slash in front.
        m_WebUpdatePath.erase(0, m_WebUpdatePath.find_first_not_of('/'));
        if (!std::ranges::all_of(Strings::Split(m_WebUpdatePath, '/'), IsPlainName))
            throw PackError(m_Config.Locate(file), "WebUpdateIniPath is not a plain path below the CDN's root.");
        // The runtime puts nothing between the root and this path.
        m_Config.Set(file, branch, "WebUpdateIniPath", '/' + m_WebUpdatePath);
    }

    // Without a CDN URL in the options, the root is the output's own CDN folder, made into a URL.
    // The result has no slash at its end, since WebUpdateIniPath brings its own: a root that ends
    // in "/files//" is cut to "/files".
    std::string GetCdnRoot() const
    {
        const auto folder = weakly_canonical(absolute(m_Options.OutDir)) / Output::CdnFolder;
        if (m_Options.CdnUrl.empty())
            return Url::FromPath(folder.native());
        std::string url = WorkOn(m_Options.CdnUrl, [&] { return Url::Parse(m_Options.CdnUrl).ToString(); });
        return url.erase(url.find_last_not_of('/') + 1);
    }

    void AddBuiltInResources()
    {
        m_Output.App["app.json"] = Bytes::Copy(Json::Write(m_Project.GetAppSettings(), 2) + '\n');
        for (const std::string& path : m_Project.FindAssetsNeededInApp())
            AddBuiltInResource(path, m_Project.GetAssets().at(path).Content);
        // These come after the assets so that, where both have the same path, the edited
        // configuration replaces the content read from the project.
        for (const auto& [path, content] : m_Config.GetFiles())
            AddBuiltInResource(m_Project.GetConfigFolder() + path, content);
    }

    void AddBuiltInResource(const std::string& assetPath, const Bytes& content)
    {
        using namespace Engine::AssetPath;
        // Applies to configuration files as well, since they come through here too.
        if (!assetPath.starts_with(ResourcesRoot))
            throw PackError(m_Project.Locate(assetPath),
                            fmt::format("It is needed inside the app, and so has to be below {}.", ResourcesRoot));
        m_Output.App[assetPath.substr(Root.size())] = content;
    }

    void AddArchives(const std::vector<PackedArchive>& archives)
    {
        // Lists the archives that ship inside the app, by the same versioned paths that the
        // manifest uses.
        LocalStreamAssetData inApp;
        for (const PackedArchive& archive : archives) {
            // Streaming ones too: an app that was installed earlier has older editions of them.
            m_Output.Cdn[fmt::format("{}/{}", CdnArchiveDir, archive.Path)] = archive.Container;
            if (archive.IsStreaming) {
                AddStreamingAsset(archive.Path, archive.Container);
                inApp.AddAsset(archive.Path);
            }
        }
        // Written even when no archive is streaming; the list is then empty.
        AddStreamingAsset(LocalStreamAssetData::StreamAssetListName, m_Containers.Wrap(AsBytes(inApp.ToString())));
    }

    void AddStreamingAsset(std::string_view path, const Bytes& container)
    {
        m_Output.App[fmt::format("StreamingAssets/{}", path)] = container;
    }

    /// The manifest, and the web update configuration that leads to it.
    void AddPatch(const std::vector<PackedArchive>& archives, const NullableString& scriptKey)
    {
        const Bytes manifest = m_Containers.Wrap(AsBytes(BuildManifest(m_Project, archives)));
        // The MD5 in the name and the one in the configuration below are both of the wrapped
        // manifest, not of its text. With patch version "1", the file lies in "patches/1/" and its
        // name begins with "reslist.manifest_".
        const std::string manifestName = GetVersionedName("reslist.manifest", manifest);
        m_Output.Cdn[fmt::format("{}/{}/{}", CdnPatchDir, m_PatchVersion, manifestName)] = manifest;

        ConfigData document(m_WebUpdatePath);
        const auto set = [&](auto key, auto value) { document.SetSessionKeyValue("Config", key, value); };
        set("PatchVersion", m_PatchVersion);
        set("PatchDir", CdnPatchDir);
        set("ResListManifest", manifestName);
        set("ResListManifestMD5", Crypto::ToHex(Crypto::Md5(manifest)));
        set("StreamingAssetsDir", CdnArchiveDir);
        set("LuaEncrypt", scriptKey ? "true" : "false");
        // The key that CodePacks::Build took out of Crypto.txt. Without encrypted scripts, the
        // entry is left out altogether.
        if (scriptKey)
            set("LuaSecrectKey", *scriptKey);
        m_Output.Cdn[m_WebUpdatePath] = Bytes::Copy(document.ToString() + '\n');
    }

    // Held by reference, so the options have to outlive the Packer.
    const PackOptions& m_Options;
    Project m_Project;
    ProjectConfig m_Config;
    ContainerWriter m_Containers;
    std::string m_PatchVersion;
    std::string m_WebUpdatePath;
    Output m_Output;
};

} // namespace

PackSummary PackProject(const PackOptions& options)
{
    // Comes before the run, which would otherwise create a missing key in the very folder that is
    // refused.
    CheckKeyLocation(options);
    return Packer(options).Run();
}

} // namespace Trunel::Pack
