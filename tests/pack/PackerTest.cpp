/*
 * Packs a small project into a temporary folder and checks the app and CDN trees that come out.
 * Device plays the part of an installed app: the app's configuration leads it to the web
 * configuration, that to the manifest, and the manifest to the archive of an asset. PackerTest
 * writes a sound project and holds the options; a test changes either, packs, and looks at the
 * result through a Device or compares whole trees. The later tests cover refused projects, the
 * signing key and the command line program.
 */
#include "pack/Packer.h"

#include "kernel/config/ConfigData.h"
#include "kernel/file/FileUtil.h"
#include "pack/Project.h"
#include "platform/base/File.h"
#include "platform/base/Json.h"
#include "platform/base/crypto/Digest.h"
#include "platform/engine/asset/ArchiveFile.h"
#include "platform/lua/ChunkCipher.h"
#include "resource/manifest/ResListManifestData.h"
#include "resource/serialize/SerializeManager.h"
#include "resource/source/LocalStreamAssetData.h"
#include "support/TempDir.h"
#include "support/UiPackages.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

namespace Trunel::Pack {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr std::string_view EncryptedContainers =
    "[Crypto]\nIsEncrypt=True\nSecrectKey=0123456789abcdef\nHead=H\nTail=T\n";

FileTree ReadTree(const fs::path& folder)
{
    FileTree files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // Paths are kept relative to the folder, so trees from two different output folders can
        // compare equal.
        if (fs::is_regular_file(file))
            files[file.lexically_relative(folder)] = File::ReadAll(file);
    }
    return files;
}

/// Finds its way from an installed app to the content on a CDN, as a device does.
class Device {
public:
    Device(FileTree app, FileTree cdn) : m_App(std::move(app)), m_Cdn(std::move(cdn))
    {
        // This must come first, because the manifest and the list of packaged archives below both
        // go through Unwrap, which depends on m_Encryption.
        m_Encryption =
            SerializeManager::CreateEncryption([&](auto key) { return GetConfig("Crypto.txt", "Crypto", key); });
        const std::string path =
            fmt::format("{}/{}/{}", GetWeb("PatchDir"), GetWeb("PatchVersion"), GetWeb("ResListManifest"));
        Manifest.Parse(Unwrap(Download(path)).Text());
        EXPECT_TRUE(Packaged.Parse(Unwrap(m_App.at("StreamingAssets/stream_asset_list")).Text()));
    }

    // A missing file and a missing key both read as "". That lets the constructor ask for
    // Crypto.txt in a project that has none.
    std::string GetConfig(const std::string& file, std::string_view session, std::string_view key) const
    {
        const auto found = m_App.find("Resources/Config/" + file);
        return found == m_App.end() ? "" : Lookup(found->second, session, key);
    }
    // The branch name is also the section name: Branch=beta makes this read from [beta].
    std::string GetUpdateConfig(std::string_view key) const
    {
        return GetConfig("UpdateConfig.txt", GetConfig("ProjectEnv.txt", "Env", "Branch"), key);
    }
    std::string GetWeb(std::string_view key) const
    {
        // Tree keys have no leading slash, so the first character is dropped. The project writes
        // "v/web.ini" without one, so this finds the file only if the packer has put a slash in
        // front.
        return Lookup(m_Cdn.at(GetUpdateConfig("WebUpdateIniPath").substr(1)), "Config", key);
    }

    // Returns "" for an asset that the manifest assigns to no archive, such as a built-in one.
    std::string GetArchive(const std::string& assetPath) const
    {
        return std::string(Manifest.GetAssetRelatePackagePath(assetPath).value_or(""));
    }

    Bytes Load(const std::string& assetPath) const
    {
        const std::string archive = GetArchive(assetPath);
        // An archive that came with the app is read from there, and any other is downloaded. The
        // manifest gives the same name for both.
        const Bytes container = Packaged.HasAsset(archive) ? m_App.at("StreamingAssets/" + archive)
                                                           : Download(GetWeb("StreamingAssetsDir") + '/' + archive);
        // The key comes out of the app, so an archive opens only if it fits the public key that
        // was shipped.
        const auto key = Crypto::PublicKey::FromPem(m_App.at("PublicKey.pem").Text());
        return Engine::ArchiveFile::Read(Unwrap(container), key).Files.at(assetPath);
    }
    FilePack LoadPack(std::string_view session, std::string_view key) const
    {
        return FileUtil::SplitFiles(Load(GetConfig("Game.txt", session, key)));
    }

    ResListManifestData Manifest;
    LocalStreamAssetData Packaged;

private:
    static std::string Lookup(const Bytes& file, std::string_view session, std::string_view key)
    {
        // A file that does not parse and a key that is absent look alike here, as the result of
        // Parse is not checked.
        ConfigData document("");
        document.Parse(file.Text());
        return document.GetSessionKeyValue(session, key).value_or("");
    }

    Bytes Download(const std::string& path) const
    {
        Bytes file = m_Cdn.at(path);
        // The name ends in the MD5 of the file as it is stored, which means before Unwrap. Changed
        // content thus always has a new address.
        EXPECT_THAT(path, EndsWith("_" + Crypto::ToHex(Crypto::Md5(file))));
        // These characters need no escaping in a URL. A folder such as "Art 2?" must therefore get
        // a different name in the path.
        EXPECT_THAT(path, MatchesRegex("[A-Za-z0-9/._~-]+"));
        return file;
    }

    Bytes Unwrap(const Bytes& container) const
    {
        // A container that cannot be read makes value() throw, which fails the test on the spot.
        return (m_Encryption ? EncryptSerializer(m_Encryption).Deserialize(container)
                             : DefaultSerializer().Deserialize(container))
            .value();
    }

    FileTree m_App;
    FileTree m_Cdn;
    std::shared_ptr<const IEncryption> m_Encryption;
};

class PackerTest : public Test {
protected:
    PackerTest()
    {
        Write("project.json", R"({"StartScene": "Assets/Resources/Start.scene",
                                  "Components": {"ResourceComponent": {"GameAssetLoaderCount": 4}},
                                  "BuiltInFolders": ["Assets/Resources/Splash"],
                                  "StreamingFolders": ["Assets/Resources/Units/"]})");
        WriteAsset("Config/ProjectEnv.txt", "[Env]\nBranch=beta");
        // The old root URL is there to be replaced. PatchVersion=1.0 is the version of the packs
        // whose options name none.
        WriteAsset("Config/UpdateConfig.txt",
                   "[beta]\nMajorCdnKeyRootUrl=http://old/\nWebUpdateIniPath=v/web.ini\nPatchVersion=1.0");
        WriteAsset("Config/Game.txt", "[Lua]\nLuaPackPath=Assets/Resources/Units/code.bytes");
        WriteAsset("Start.scene", R"({"Objects": [{"Uses": "Assets/Resources/Art/sky.png"}]})");
        WriteAsset("Splash/logo.png", "logo");
        WriteAsset("Art/sky.png", "sky");
        WriteAsset("Art/Skins/red #1.png", "red");
        WriteAsset("Art 2?/steel.material", R"({"Texture": "Assets/Resources/Art/Skins/red #1.png"})");
        // Knight and sword refer to each other, so a walk along the references has to cope with a
        // cycle. Sword also leads on to the start scene and, through the steel material, to the
        // red skin.
        WriteAsset("Units/knight.template",
                   R"({"Uses": ["Assets/Resources/Units/sword.template", "Assets/Resources/Splash/logo.png"]})");
        WriteAsset("Units/sword.template",
                   R"({"Owner": "Assets/Resources/Units/knight.template", "Next": "Assets/Resources/Start.scene",
                                               "Material": "Assets/Resources/Art 2?/steel.material"})");
        // Broken JSON under a hidden name. If it were read as a template, packing would fail as it
        // does for torn.template further down.
        WriteAsset("Units/.sword.template.swp", "{");
        Write("Lua/main.lua", "return 'first'");
        Write("Lua/game/ai.lua", "return 'clever'");
        Write("Lua/notes.md", "not a module");
        Write("Proto/login.pb", "descriptors");
    }

    void Write(const std::string& path, std::string_view content) const { Dir.Write("project/" + path, content); }
    void WriteAsset(const std::string& path, std::string_view content) const
    {
        Write("Assets/Resources/" + path, content);
    }
    FileTree ReadApp() const { return ReadTree(Options.OutDir / "app"); }
    FileTree ReadCdn() const { return ReadTree(Options.OutDir / "cdn"); }

    // The trees are read into memory, so a Device keeps showing the pack it was made from even
    // after the folder is packed again.
    Device PackAndInstall() const
    {
        PackProject(Options);
        return {ReadApp(), ReadCdn()};
    }

    Testing::TempDir Dir;
    // Options is built from Dir and so must be declared after it. The space in "my out" tests the
    // quoting of URLs and shell commands.
    PackOptions Options{Dir / "project", Dir / "my out", Dir / "keys/game.pem"};
};

TEST_F(PackerTest, EveryAssetCanBeReachedFromTheAppInPlainAndEncryptedContainers)
{
    // The empty text leaves the containers plain. The second pass packs over the output of the
    // first.
    for (const std::string_view crypto : {std::string_view(), EncryptedContainers}) {
        WriteAsset("Config/Crypto.txt", crypto);
        const Device device = PackAndInstall();
        EXPECT_EQ(device.Load("Assets/Resources/Art/Skins/red #1.png").Text(), "red");
        EXPECT_THAT(device.Load("Assets/Resources/Art 2?/steel.material").Text(), HasSubstr("Texture"));
        EXPECT_THAT(device.Load("Assets/Resources/Units/sword.template").Text(), HasSubstr("Owner"));
        // A module is named after its path below Lua with dots for slashes, so game/ai.lua becomes
        // game.ai. The Markdown note is left out.
        EXPECT_THAT(device.LoadPack("Lua", "LuaPackPath"),
                    ElementsAre(Pair("game.ai", Bytes::Copy("return 'clever'")), Key("main")));
        // The project's Game.txt has no ProtoPackPath, so this entry can only come from the
        // packer.
        EXPECT_THAT(device.LoadPack("Proto", "ProtoPackPath"),
                    ElementsAre(Pair("login.pb", Bytes::Copy("descriptors"))));
        // Without a CdnUrl the root is the output folder itself as a file URL, with the space
        // written as %20. The path is made canonical because the temporary folder may lie behind a
        // symbolic link.
        EXPECT_EQ(device.GetUpdateConfig("MajorCdnKeyRootUrl"),
                  "file://" + fs::canonical(Dir.Path()).native() + "/my%20out/cdn");
    }
}

TEST_F(PackerTest, AUiPackageTakesThePlaceOfItsSourceAndImages)
{
    const std::string source = R"({"Atlases": [{"Name": "atlas0", "Images": ["art/red.png"]}]})";
    WriteAsset("UiKit/Menu/Menu.uikit", source);
    WriteAsset("UiKit/Menu/art/red.png", Testing::DrawUiPicture("red").Text());
    const Device device = PackAndInstall();
    EXPECT_EQ(UiKit::Descriptor::Read(device.Load(Testing::UiPackagePath("Menu"))).Images.at(0).Name, "red");
    EXPECT_EQ(Engine::Image::Decode(device.Load(Testing::UiPackagePath("Menu", "_atlas0.png"))).At(5, 5), Testing::Red);
    // The package replaces these two files, so the manifest must no longer know them.
    EXPECT_EQ(device.GetArchive("Assets/Resources/UiKit/Menu/Menu.uikit"), "");
    EXPECT_EQ(device.GetArchive("Assets/Resources/UiKit/Menu/art/red.png"), "");
}

TEST_F(PackerTest, AnAssetDependsOnTheOtherArchivesOfAllThatItReaches)
{
    const Device device = PackAndInstall();
    // Knight reaches the red skin only by way of sword and steel, so indirect references count.
    // Sword lies in knight's own archive and the logo is built into the app, so neither adds an
    // entry.
    EXPECT_THAT(device.Manifest.GetAssetDependPackagePaths("Assets/Resources/Units/knight.template"),
                Pointee(UnorderedElementsAre(device.GetArchive("Assets/Resources/Art 2?/steel.material"),
                                             device.GetArchive("Assets/Resources/Art/Skins/red #1.png"))));
    // An asset that uses nothing gives a null pointer, not an empty list.
    EXPECT_EQ(device.Manifest.GetAssetDependPackagePaths("Assets/Resources/Art/sky.png"), nullptr);
}

TEST_F(PackerTest, TheAppHoldsItsOwnFoldersAndWhatTheStartSceneUsesButNoScripts)
{
    // The list of app files below is exact, so this file would show up there if anything from the
    // Editor folder were shipped.
    WriteAsset("Config/Editor/Tools.txt", "[Upload]\nPassword=x");
    const Device device = PackAndInstall();
    const std::string units = device.GetArchive("Assets/Resources/Units/knight.template");
    EXPECT_THAT(ReadApp(),
                UnorderedElementsAre(Key("app.json"), Key("PublicKey.pem"), Key("Resources/Config/Game.txt"),
                                     Key("Resources/Config/ProjectEnv.txt"), Key("Resources/Config/UpdateConfig.txt"),
                                     Key("Resources/Splash/logo.png"), Key("Resources/Start.scene"),
                                     Key("Resources/Art/sky.png"), Key("StreamingAssets/stream_asset_list"),
                                     Key("StreamingAssets/" + units)));
    EXPECT_THAT(device.Packaged.GetAssetsList(), ElementsAre(units));
    // The path of the script pack lies in the streaming folder Units. In the same archive, the
    // scripts would be shipped with the app.
    EXPECT_NE(device.GetArchive("Assets/Resources/Units/code.bytes"), units);
    EXPECT_EQ(device.GetArchive("Assets/Resources/Splash/logo.png"), "");
    // Only what the running app needs is kept; the folder lists are matters of packing and drop
    // out.
    EXPECT_THAT(Json::Parse(ReadApp()["app.json"].Text()).AsMap(), ElementsAre(Key("StartScene"), Key("Components")));
}

TEST_F(PackerTest, AnInstalledAppFindsANewPatchInWhichOnlyWhatChangedHasANewName)
{
    // With IsCompat the scripts are packed twice: readable under the configured path, and
    // encrypted as code_Encrypt.bytes beside it.
    WriteAsset("Config/Crypto.txt",
               fmt::format("{}[Lua]\nIsEncrypt=true\nIsCompat=true\nSecrectKey=k", EncryptedContainers));
    // A fixed URL is needed here. The default one contains the output folder, so the app packed
    // elsewhere would differ. The slash at the end is dropped.
    Options.CdnUrl = "https://cdn.example/game/";
    const Device before = PackAndInstall();
    EXPECT_EQ(before.GetUpdateConfig("MajorCdnKeyRootUrl"), "https://cdn.example/game");
    const FileTree app = ReadApp();
    const FileTree cdn = ReadCdn();

    // The same project and key must give the same bytes in another folder. Otherwise every pack
    // would rename its archives and devices would download them all again.
    Options.OutDir = Dir / "elsewhere";
    PackProject(Options);
    EXPECT_EQ(ReadApp(), app);
    EXPECT_EQ(ReadCdn(), cdn);

    Write("Lua/main.lua", "return 'second'");
    WriteAsset("Units/squire.template", "{}");
    Options.PatchVersion = "1.1";
    PackProject(Options);
    // The old app is paired with the new CDN, as on a device that was never reinstalled.
    const Device after(app, ReadCdn());
    EXPECT_EQ(after.GetWeb("PatchVersion"), "1.1");
    EXPECT_EQ(after.LoadPack("Lua", "LuaPackPath").at("main").Text(), "return 'second'");
    EXPECT_EQ(after.Load("Assets/Resources/Units/squire.template").Text(), "{}");

    FileTree added = ReadCdn();
    // Only names are compared. The web configuration has new content but a fixed name, so it is
    // not among the four: two script packs, the Units archive with the new squire, and the
    // manifest in its 1.1 folder.
    std::erase_if(added, [&](const auto& file) { return cdn.contains(file.first); });
    EXPECT_THAT(added, UnorderedElementsAre(Key(HasSubstr("code.bytes_")), Key(HasSubstr("code_Encrypt.bytes_")),
                                            Key(HasSubstr("Units_")), Key(HasSubstr("1.1/reslist.manifest_"))));
}

TEST_F(PackerTest, TheScriptKeyMovesFromEveryConfigurationOfTheAppToTheCdn)
{
    const std::string crypto = "[Lua]\nIsEncrypt=TRUE\nSecrectKey=open-sesame\nPageSize=5\nLoopNum=3";
    WriteAsset("Config/Crypto.txt", crypto);
    // A platform's own configuration holds the key as well, so cleaning the common file alone
    // would still ship it.
    WriteAsset("Config/IOS/Crypto.txt", crypto);
    const Device device = PackAndInstall();
    EXPECT_EQ(device.GetWeb("LuaSecrectKey"), "open-sesame");
    // Only the key is taken out; the other settings stay in the app.
    EXPECT_EQ(device.GetConfig("IOS/Crypto.txt", "Lua", "PageSize"), "5");
    for (const auto& [path, file] : ReadApp())
        EXPECT_THAT(file.Text(), Not(HasSubstr("open-sesame"))) << path;
    for (const auto& [path, file] : ReadCdn())
        EXPECT_THAT(file.Text(), Not(HasSubstr("return"))) << path;
    const Bytes chunk = device.LoadPack("Lua", "LuaPackPath").at("game.ai");
    // LoopNum 3 goes before PageSize 5. The two values differ, so a swap would show. The module
    // name is part of the decryption too.
    EXPECT_EQ(Lua::ChunkCipher("open-sesame", 3, 5).Decrypt("game.ai", chunk).Text(), "return 'clever'");
}

TEST_F(PackerTest, ABrokenProjectNamesItsFileAndLeavesTheEarlierOutput)
{
    // Each pair replaces or adds one file, and the error must start with that file's path. The key
    // lies outside the project folder and is not restored after its turn, so it has to stay last.
    const std::pair<std::string, std::string> faults[] = {
        {"project.json", "{"},
        {"project.json", R"({"StartScen": "Assets/Resources/Start.scene"})"},
        {"project.json", R"({"StartScene": "Assets/Resources/Gone.scene"})"},
        {"project.json", R"({"StreamingFolders": ["Assets/Gone"]})"},
        {"Assets/Resources/Units/torn.template", ""},
        {"Assets/Resources/Units/walk.motion", R"({"Sheet": "Assets/Resources/gone.png"})"},
        {"Assets/Resources/a=b.txt", ""},
        {"Assets/Resources/Ui/Shop.uikit", R"({"Sounds": ["gone.wav"]})"},
        {"Assets/Resources/Config/Log.txt", "[Log]\n[Log]\n"},
        {"Assets/Resources/Config/Crypto.txt", "[Crypto]\nIsEncrypt=True\nSecrectKey=short"},
        {"Assets/Resources/Config/Android/Crypto.txt", "[Lua]\nIsEncrypt=true\nSecrectKey=k\nPageSize=big"},
        {"Assets/Resources/Config/Crypto.txt", "[Lua]\nIsEncrypt=true"},
        {"Assets/Resources/Config/Game.txt", "[Lua]\nLuaPackPath=Assets/Resources/Art/sky.png"},
        {"Assets/Resources/Config/Game.txt", "[Lua]\nLuaPackPath=../../../../code.bytes"},
        {"Assets/Resources/Config/UpdateConfig.txt", "[beta]\nWebUpdateIniPath=/../../web.ini"},
        {"Assets/Resources/Config/UpdateConfig.txt", "[beta]\nPatchVersion=.."},
        {"Lua/game/ai.lua", ""},
        {"../keys/game.pem", "not a key"},
    };
    PackProject(Options);
    const FileTree earlier = ReadTree(Options.OutDir);
    fs::copy(Options.ProjectDir, Dir / "sound", fs::copy_options::recursive);

    for (const auto& [path, content] : faults) {
        Write(path, content);
        // Lua/game.ai.lua and Lua/game/ai.lua would both become the module game.ai. The fault is
        // this clash, not the empty file.
        if (path.starts_with("Lua/"))
            Write("Lua/game.ai.lua", "");
        // The path is normalized because of the key: "project/../keys/game.pem" is reported as
        // "keys/game.pem".
        EXPECT_THAT(
            [&] { PackProject(Options); },
            ThrowsMessage<PackError>(StartsWith((Options.ProjectDir / path).lexically_normal().native() + ": ")));
        EXPECT_EQ(ReadTree(Options.OutDir), earlier) << path;
        // Copying alone would leave files that a fault has added, such as torn.template, to spoil
        // the next case.
        fs::remove_all(Options.ProjectDir);
        fs::copy(Dir / "sound", Options.ProjectDir, fs::copy_options::recursive);
    }
}

TEST_F(PackerTest, AFailureWhileWritingLeavesTheEarlierOutputToo)
{
    PackProject(Options);
    const FileTree earlier = ReadTree(Options.OutDir);
    // A file of this name would have to be the archives' folder as well.
    WriteAsset("Config/UpdateConfig.txt", "[beta]\nWebUpdateIniPath=/archives");
    EXPECT_THROW(PackProject(Options), PackError);
    EXPECT_EQ(ReadTree(Options.OutDir), earlier);
}

TEST_F(PackerTest, TheSigningKeyIsPrivateAndNeverShipped)
{
    PackProject(Options);
    // The key file did not exist before, so packing has created it, and with exactly these
    // permissions.
    EXPECT_EQ(fs::status(Options.KeyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(ReadTree(Dir / "keys"), SizeIs(1));
    // One place is inside the packed assets and the other inside the published folder. Both must
    // be refused before a key is written there.
    for (const fs::path& file : {Options.ProjectDir / "Assets/key.pem", Options.OutDir / "cdn/key.pem"}) {
        Options.KeyFile = file;
        EXPECT_THROW(PackProject(Options), PackError);
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(PackerTest, TheProgramTellsSuccessABrokenProjectAndBadUsageApart)
{
    // Runs the program in the temporary folder and returns its exit code. Each run overwrites the
    // log, so it has to be read before the next one.
    const auto run = [&](std::string_view arguments) {
        const auto command =
            fmt::format("cd '{}' && '{}' {} >log 2>&1", Dir.Path().native(), TRUNEL_PACK_PROGRAM, arguments);
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    };
    Dir.Write("bare/project.json", "{}");
    EXPECT_EQ(run("bare 'my out' --key key.pem --cdn-url http://127.0.0.1:81 --patch-version 7"), 0) << Dir.Read("log");
    // The command wrote to "my out", which is also Options.OutDir. The bare project has no
    // configuration, so the URL and version seen here come from the command line.
    const Device device(ReadApp(), ReadCdn());
    EXPECT_EQ(device.GetUpdateConfig("MajorCdnKeyRootUrl"), "http://127.0.0.1:81");
    EXPECT_EQ(device.GetWeb("PatchVersion"), "7");

    EXPECT_EQ(run("nowhere out --key key.pem"), 1);
    EXPECT_THAT(Dir.Read("log"), HasSubstr("nowhere/project.json"));
    // The required key is missing. Bad usage gives 2, while a project that cannot be packed gives
    // 1.
    EXPECT_EQ(run("bare out"), 2);
}

} // namespace
} // namespace Trunel::Pack
