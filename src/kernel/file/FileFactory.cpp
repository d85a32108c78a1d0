/*
 * Maps paths relative to the persistent data directory onto real ones and does the file-system
 * work behind FileManager. GetFullFilePath refuses a path that would leave the directory, and the
 * methods that take a path go through it before they touch the disk. List works in the other
 * direction: it cuts the root off again, so its results can be passed back in as relative paths.
 */
#include "kernel/file/FileFactory.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/file/FileUtil.h"
#include "kernel/file/MobileFileObject.h"
#include "kernel/log/Log.h"
#include "platform/engine/app/Application.h"

namespace Trunel {
namespace {

/// A link counts as what it leads to, and one that leads nowhere (broken, a loop, refused) as nothing.
std::optional<bool> IsFolder(const std::filesystem::directory_entry& entry)
{
    std::error_code unresolved;
    const bool isFolder = entry.is_directory(unresolved);
    // An empty optional equals neither true nor false, so List leaves such an entry out of both
    // listings.
    return unresolved ? std::nullopt : std::optional(isFolder);
}

/// A listed path in "/" form names another file when the name held a backslash.
bool LeadsBack(std::string_view relativePath)
{
    // A file named "a\b" in "x" is listed as "x/a\b", which GetRegularPath would turn into
    // "x/a/b".
    return relativePath.find('\\') == std::string_view::npos;
}

} // namespace

MobileFileFactory::MobileFileFactory()
    : m_RootDirPath(Engine::Application::GetPersistentDataPath()),
      m_BufferSize(GameConfig::GetPositiveInt("Game.txt", "IO", "BufferSize", 1024))
{
}

std::unique_ptr<FileObjectBase> MobileFileFactory::CreateFile(std::string_view filePath)
{
    return std::make_unique<MobileFileObject>(GetFullFilePath(filePath), m_BufferSize);
}

void MobileFileFactory::DeleteFile(std::string_view filePath)
{
    if (ExistsFile(filePath))
        std::filesystem::remove(GetFullFilePath(filePath));
}

bool MobileFileFactory::ExistsFile(std::string_view filePath)
{
    std::error_code unreachable;
    // The error code keeps this from throwing: a path that the system cannot look up counts as
    // missing, and so does a folder.
    return std::filesystem::is_regular_file(GetFullFilePath(filePath), unreachable);
}

bool MobileFileFactory::MoveFile(std::string_view oldFilePath, std::string_view newFilePath)
{
    const std::string target = GetFullFilePath(newFilePath);
    if (!ExistsFile(oldFilePath)) {
        Log::Warning("[Trunel] Can Not Move File: Old File {0} is Not Exists!", oldFilePath);
        return false;
    }
    // A POSIX rename replaces an existing file silently, so this check is what keeps the target's
    // content.
    if (ExistsFile(newFilePath)) {
        Log::Warning("[Trunel] Can Not Move File: New File {0} is Exists!", newFilePath);
        return false;
    }
    // A rename does not create missing folders.
    FileUtil::MakeSureDirectoryByFilePath(target);
    std::filesystem::rename(GetFullFilePath(oldFilePath), target);
    return true;
}

std::string MobileFileFactory::GetFullFilePath(std::string_view filePath)
{
    if (!StaysInsideDirectory(filePath))
        throw std::invalid_argument(
            TextUtil::Format("The path leaves the data directory: {0}", Strings::Excerpt(filePath)));
    // With the root "/data", both "a/b.txt" and "/a/b.txt" become "/data/a/b.txt".
    return TextUtil::Format(filePath.starts_with('/') ? "{0}{1}" : "{0}/{1}", m_RootDirPath, filePath);
}

PathList MobileFileFactory::List(std::string_view dirPath, bool wantsFolders)
{
    const std::string folder = GetFullFilePath(dirPath);
    if (!std::filesystem::is_directory(folder))
        return std::nullopt;
    std::vector<std::string> paths;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        // The 1 is for the slash after the root: with "/data", "/data/save/a.txt" loses six
        // characters and becomes "save/a.txt".
        const std::string path = entry.path().native().substr(m_RootDirPath.size() + 1);
        if (IsFolder(entry) == wantsFolders && LeadsBack(path))
            paths.push_back(FileUtil::GetRegularPath(path));
    }
    return paths;
}

} // namespace Trunel
