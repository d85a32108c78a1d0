#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"

#include <map>

namespace Trunel {

/// The entries of a file pack, by name.
using FilePack = std::map<std::string, Bytes, std::less<>>;

/// Path texts, whole files and folders, and the file pack. Unlike the file service, it takes any path of the
/// platform and keeps nothing open. Safe on any thread; what the system refuses throws std::system_error.
class FileUtil {
public:
    /// Without a leading "Assets/Resources/".
    static std::string ClipResourcesPath(std::string_view assetPath);
    static std::vector<std::string> SplitDirectoryPath(std::string_view filePath, bool isExceptFileName);
    /// Before and after the last "/".
    static std::string SplitLeftPath(std::string_view filePath);
    static std::string SplitRightPath(std::string_view filePath);
    /// Before and after the first ".".
    static std::string SplitFileName(std::string_view fileName);
    static std::string SplitFileExtend(std::string_view fileName);
    static std::string GetRegularPath(std::string_view path) { return Strings::Replace(path, '\\', '/'); }

    static bool CopyDirectory(const std::string& srcDirPath, const std::string& destDirPath);
    // These three remove a symbolic link, never what it points to. The first two take the ".meta" sibling along.
    static bool ForceDeleteDirectory(const std::string& dirPath);
    static bool ForceDeleteFile(const std::string& filePath);
    static bool ClearDirectory(const std::string& dirPath);

    static Bytes ReadFile(const std::string& filePath);
    static void WriteFile(const std::string& filePath, ByteSpan data);
    static void MakeSureDirectoryByFilePath(const std::string& filePath);

    /// A file pack of files on disk, in the order of their paths.
    static Bytes CombineFiles(const std::map<std::string, std::string>& filePath2Name);
    /// A file pack of contents at hand.
    static Bytes CombineEntries(const FilePack& entries);
    /// Stops quietly at a marker that is not zero. Throws FormatError for a record that is cut short and for a
    /// repeated name.
    static FilePack SplitFiles(ByteSpan datas);

    // The editing tools' operations. On a device each is a fatal log.
    static NullableString GetSavedDirectoryPath();
    static NullableString CreateSavedDirectory(std::string_view subDir);
};

} // namespace Trunel
