/*
 * Keeps the configuration files in memory and makes the changes there, leaving the project's
 * folder as it is. Reads go to one file, the phone's variant where there is one, while Set and
 * Take go through the files of that name in whichever folder. Each call parses the text afresh and
 * each change stores it again at once, so GetFiles shows the current state between calls.
 */
#include "pack/ProjectConfig.h"

#include "pack/PackError.h"

namespace Trunel::Pack {

ProjectConfig::ProjectConfig(const Project& project)
    : m_Folder(project.Locate(project.GetConfigFolder())), m_Files(project.ReadFiles(project.GetConfigFolder()))
{
    // The editing tools' own settings stay at home.
    std::erase_if(m_Files, [](const auto& file) { return file.first.starts_with("Editor/"); });
    // The results are dropped: this is to make a malformed file fail here, and not at its first
    // use.
    for (const auto& [path, content] : m_Files) {
        if (path.ends_with(".txt"))
            Parse(path);
    }
}

std::filesystem::path ProjectConfig::Locate(const std::string& name) const
{
    return m_Folder / ChooseVariant(name);
}

std::string ProjectConfig::Get(const std::string& name, std::string_view session, std::string_view key) const
{
    return Parse(ChooseVariant(name)).GetSessionKeyValue(session, key).value_or("");
}

void ProjectConfig::Set(const std::string& name, std::string_view session, std::string_view key, std::string_view value)
{
    // Gives FindVariants a file to find when the project has none of that name. A file that exists
    // keeps its content.
    m_Files.try_emplace(ChooseVariant(name));
    for (const std::string& path : FindVariants(name))
        SetInFile(path, session, key, value);
}

std::string ProjectConfig::GetOrSet(const std::string& name, std::string_view session, std::string_view key,
                                    std::string_view fallback)
{
    if (Get(name, session, key).empty())
        Set(name, session, key, fallback);
    return Get(name, session, key);
}

std::string ProjectConfig::Take(const std::string& name, std::string_view session, std::string_view key)
{
    std::string value = Get(name, session, key);
    for (const std::string& path : FindVariants(name)) {
        // Files without the key are left alone, so that none gains an empty entry.
        if (Parse(path).GetSessionKeyValue(session, key))
            SetInFile(path, session, key, "");
    }
    return value;
}

std::string ProjectConfig::ChooseVariant(const std::string& name) const
{
    // The player reads the phone's configuration.
    const std::string variant = "Android/" + name;
    return m_Files.contains(variant) ? variant : name;
}

// Compares file names only: "a.txt" finds "a.txt", "Android/a.txt" and "Other/a.txt" alike.
std::vector<std::string> ProjectConfig::FindVariants(const std::string& name) const
{
    std::vector<std::string> paths;
    for (const auto& [path, content] : m_Files) {
        if (std::filesystem::path(path).filename() == name)
            paths.push_back(path);
    }
    return paths;
}

ConfigData ProjectConfig::Parse(const std::string& path) const
{
    ConfigData document(path);
    if (const auto file = m_Files.find(path); file != m_Files.end())
        WorkOn(m_Folder / path, [&] { document.Parse(file->second.Text()); });
    return document;
}

void ProjectConfig::SetInFile(const std::string& path, std::string_view session, std::string_view key,
                              std::string_view value)
{
    ConfigData document = Parse(path);
    document.SetSessionKeyValue(session, key, value);
    m_Files[path] = Bytes::Copy(document.ToString() + '\n');
}

} // namespace Trunel::Pack
