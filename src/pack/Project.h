#pragma once

#include "pack/Import.h"
#include "platform/base/Value.h"

#include <filesystem>
#include <map>
#include <set>

namespace Trunel::Pack {

/// Files by their "/"-separated paths below some folder.
using FileTree = std::map<std::string, Bytes, std::less<>>;

/// A project's folder, read into memory and checked. Throws PackError.
class Project {
public:
    static constexpr std::string_view SettingsFileName = "project.json";

    explicit Project(std::filesystem::path folder);

    /// Where a file of the project is, for a message about it.
    std::filesystem::path Locate(std::string_view path) const { return m_Folder / path; }
    /// The files below one of the project's folders whose names end so. Hidden files and folders are left out.
    FileTree ReadFiles(std::string_view folder, std::string_view nameEnding = {}) const;

    /// What the player needs of project.json.
    const Value& GetAppSettings() const { return m_AppSettings; }
    /// The asset path of the configuration files' folder, with a trailing "/".
    const std::string& GetConfigFolder() const { return m_ConfigFolder; }

    /// All but the configuration files, by path.
    const std::map<std::string, ImportedAsset>& GetAssets() const { return m_Assets; }
    /// The assets at these paths, and all that they refer to, however indirectly.
    std::set<std::string> FollowReferences(std::vector<std::string> paths) const;

    /// The asset is a built-in resource, and is in no archive.
    bool IsBuiltIn(std::string_view assetPath) const;
    /// The asset's archive ships inside the app, as well as on the CDN.
    bool IsStreaming(std::string_view assetPath) const;
    /// The built-in assets, and what the app shows before it has any archive: the start scene, the font and the
    /// pipeline settings. With all that they refer to.
    std::set<std::string> FindAssetsNeededInApp() const;

private:
    void ReadSettings();
    std::vector<std::string> ReadFolderList(const Value& list) const;
    void ImportAssets();
    std::vector<std::string> GetAppReferences() const;
    void CheckReferences(std::string_view referrer, const std::vector<std::string>& references) const;

    std::filesystem::path m_Folder;
    Value m_AppSettings;
    std::string m_ConfigFolder;
    std::vector<std::string> m_BuiltInFolders;
    std::vector<std::string> m_StreamingFolders;
    std::map<std::string, ImportedAsset> m_Assets;
};

} // namespace Trunel::Pack
