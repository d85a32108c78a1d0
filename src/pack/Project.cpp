/*
 * Loads a project folder into memory from the constructor. The settings come first, since they
 * give the configuration folder that the import skips. Then the files below the asset root are
 * imported, and last the references are checked, once the assets are all known. The queries after
 * that work on the maps and folder lists in memory, except ReadFiles, which goes to the disk at
 * each call.
 */
#include "pack/Project.h"

#include "pack/PackError.h"
#include "pack/UiPackages.h"
#include "platform/base/File.h"
#include "platform/base/FormatError.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/engine/asset/AssetPath.h"

#include <fmt/format.h>

namespace Trunel::Pack {
namespace {

namespace AssetPath = Engine::AssetPath;

// The slash makes the later prefix tests match whole folder names: "Assets/UI" becomes
// "Assets/UI/", which "Assets/UIExtra/a.png" does not start with.
std::string AsFolderPath(const std::string& path)
{
    return path.ends_with('/') ? path : path + '/';
}

bool IsInAnyFolder(std::string_view path, const std::vector<std::string>& folders)
{
    return std::ranges::any_of(folders, [&](const std::string& folder) { return path.starts_with(folder); });
}

/// An asset's path is a key of the manifest, which has no way to escape anything.
void CheckAssetName(std::string_view path)
{
    if (path.find_first_of("=\r\n") != path.npos || Strings::Trim(path) != path)
        throw FormatError("An asset's path cannot hold \"=\" or a line break, or end in white space.");
}

} // namespace

Project::Project(std::filesystem::path folder) : m_Folder(std::move(folder))
{
    WorkOn(Locate(SettingsFileName), [&] { ReadSettings(); });
    ImportAssets();
    for (const auto& [path, asset] : m_Assets)
        CheckReferences(path, asset.References);
    WorkOn(Locate(SettingsFileName), [&] { CheckReferences(SettingsFileName, GetAppReferences()); });
}

// Keys are relative to `folder`, not to the project: when "Assets/Resources/Config/" is read, the
// file Assets/Resources/Config/Android/a.txt gets the key "Android/a.txt".
FileTree Project::ReadFiles(std::string_view folder, std::string_view nameEnding) const
{
    namespace fs = std::filesystem;
    const fs::path root = Locate(folder);
    FileTree files;
    WorkOn(root, [&] {
        // A folder that does not exist gives an empty tree, not an error.
        if (!fs::exists(root))
            return;
        fs::recursive_directory_iterator entries(root, fs::directory_options::follow_directory_symlink);
        for (const fs::directory_entry& entry : entries) {
            const fs::path& file = entry.path();
            if (file.filename().native().starts_with('.'))
                entries.disable_recursion_pending();
            else if (!entry.is_directory() && file.native().ends_with(nameEnding))
                files[file.lexically_relative(root).native()] = WorkOn(file, [&] { return File::ReadAll(file); });
        }
    });
    return files;
}

// Walks the references with `paths` as a stack. What a path refers to is pushed only on the first
// visit, so cycles end: when A refers to B and B to A, starting from A gives both, once each.
std::set<std::string> Project::FollowReferences(std::vector<std::string> paths) const
{
    std::set<std::string> reached;
    while (!paths.empty()) {
        // The path moves into the set before it is popped, and is read from there afterwards,
        // since the pushes below may reallocate `paths`.
        const auto [path, isNew] = reached.insert(std::move(paths.back()));
        paths.pop_back();
        if (const auto asset = m_Assets.find(*path); isNew && asset != m_Assets.end())
            std::ranges::copy(asset->second.References, std::back_inserter(paths));
    }
    // A reference may also name a configuration file, which is always at hand.
    std::erase_if(reached, [&](const std::string& path) { return !m_Assets.contains(path); });
    return reached;
}

bool Project::IsBuiltIn(std::string_view assetPath) const
{
    return IsInAnyFolder(assetPath, m_BuiltInFolders);
}

bool Project::IsStreaming(std::string_view assetPath) const
{
    return IsInAnyFolder(assetPath, m_StreamingFolders);
}

// Starts from what the settings name and from each asset in a built-in folder. The result may hold
// assets outside those folders, so IsBuiltIn cannot stand in for a lookup in it.
std::set<std::string> Project::FindAssetsNeededInApp() const
{
    std::vector<std::string> paths = GetAppReferences();
    for (const auto& [path, asset] : m_Assets) {
        if (IsBuiltIn(path))
            paths.push_back(path);
    }
    return FollowReferences(std::move(paths));
}

void Project::ReadSettings()
{
    const Value settings = Json::Parse(Strings::WithoutByteOrderMark(File::ReadAll(Locate(SettingsFileName)).Text()));
    ValueMap appSettings;
    // A name that is not listed here is an error, so a mistyped setting stops the packing instead
    // of being ignored. A new setting has to be added to this chain.
    for (const auto& [name, value] : settings.AsMap()) {
        if (name == "BuiltInFolders")
            m_BuiltInFolders = ReadFolderList(value);
        else if (name == "StreamingFolders")
            m_StreamingFolders = ReadFolderList(value);
        else if (name == "StartScene" || name == "Components" || name == "Font" || name == "Pipeline")
            appSettings.emplace_back(name, value);
        else
            throw FormatError(fmt::format("There is no setting \"{}\".", name));
    }
    m_AppSettings = std::move(appSettings);

    const Value& configFolder = settings["Components"]["ConfigComponent"]["GameConfigPath"];
    m_ConfigFolder = AsFolderPath(configFolder.AsString("Assets/Resources/Config"));
    // The prefix test goes by the text alone, so a path with a ".." step could pass it and still
    // lead elsewhere. The second test refuses those.
    if (!m_ConfigFolder.starts_with(AssetPath::ResourcesRoot) || !StaysInsideDirectory(m_ConfigFolder))
        throw FormatError(fmt::format("GameConfigPath has to be below {}.", AssetPath::ResourcesRoot));
}

// Each folder is looked up on the disk, so a misspelt one fails here instead of silently matching
// no asset.
std::vector<std::string> Project::ReadFolderList(const Value& list) const
{
    std::vector<std::string> folders;
    for (const Value& entry : list.AsList()) {
        const std::string& folder = folders.emplace_back(AsFolderPath(entry.AsString()));
        if (!folder.starts_with(AssetPath::Root) || !std::filesystem::is_directory(Locate(folder)))
            throw FormatError(fmt::format("{} is not an asset folder of the project.", entry.AsString()));
    }
    return folders;
}

void Project::ImportAssets()
{
    FileTree files = ReadFiles(AssetPath::Root);
    // Has to run before the loop, so that the compiled descriptors, atlases and sounds are
    // imported like files from the disk, and the sources they replace are not.
    CompileUiPackages(files, Locate(AssetPath::Root));
    for (const auto& file : files) {
        const std::string path = std::string(AssetPath::Root) + file.first;
        if (path.starts_with(m_ConfigFolder))
            continue;
        WorkOn(Locate(path), [&] {
            CheckAssetName(path);
            // Assets are keyed by the path that the import gives them, not by the file's, so two
            // files may meet on one key. The second is then refused.
            const ImportedAsset asset = Import(path, file.second);
            if (!m_Assets.emplace(asset.Path, asset).second)
                throw FormatError(fmt::format("Another file makes the asset {} too.", asset.Path));
        });
    }
}

std::vector<std::string> Project::GetAppReferences() const
{
    std::vector<std::string> paths = AssetPath::FindReferences(m_AppSettings);
    // A start scene that is left out adds nothing.
    if (const Value& startScene = m_AppSettings["StartScene"]; !startScene.IsNull())
        paths.push_back(startScene.AsString());
    return paths;
}

void Project::CheckReferences(std::string_view referrer, const std::vector<std::string>& references) const
{
    for (const std::string& path : references) {
        // Configuration files are skipped by the import and so are not in m_Assets. A reference to
        // one is looked up on the disk instead.
        if (!m_Assets.contains(path) && !(path.starts_with(m_ConfigFolder) && std::filesystem::exists(Locate(path))))
            throw PackError(Locate(referrer), fmt::format("It refers to {}, which does not exist.", path));
    }
}

} // namespace Trunel::Pack
