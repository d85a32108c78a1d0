#pragma once

#include "kernel/config/ConfigData.h"
#include "pack/Project.h"

namespace Trunel::Pack {

/// The project's configuration files, on their way into the app. Throws PackError.
class ProjectConfig {
public:
    explicit ProjectConfig(const Project& project);

    /// The file that the player reads under that name, for a message about it.
    std::filesystem::path Locate(const std::string& name) const;

    /// What the player would read. A missing value is the empty text.
    std::string Get(const std::string& name, std::string_view session, std::string_view key) const;
    /// In the file and in each platform's variant of it.
    void Set(const std::string& name, std::string_view session, std::string_view key, std::string_view value);
    /// For a key that the app cannot start without: when the project leaves it out, the app gets `fallback`.
    std::string GetOrSet(const std::string& name, std::string_view session, std::string_view key,
                         std::string_view fallback);
    /// Returns the value, and blanks it in the file and in each variant.
    std::string Take(const std::string& name, std::string_view session, std::string_view key);

    /// By path below the configuration folder.
    const FileTree& GetFiles() const { return m_Files; }

private:
    std::string ChooseVariant(const std::string& name) const;
    std::vector<std::string> FindVariants(const std::string& name) const;
    ConfigData Parse(const std::string& path) const;
    void SetInFile(const std::string& path, std::string_view session, std::string_view key, std::string_view value);

    std::filesystem::path m_Folder;
    FileTree m_Files;
};

} // namespace Trunel::Pack
