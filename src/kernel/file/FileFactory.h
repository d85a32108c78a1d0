#pragma once

#include "kernel/file/FileObjectBase.h"

#include <memory>

namespace Trunel {

/// Paths relative to the data directory. Null when the folder does not exist.
using PathList = std::optional<std::vector<std::string>>;

/// Where the file service's files are.
class IFileFactory {
public:
    virtual ~IFileFactory() = default;

    /// A file object that is not opened yet.
    virtual std::unique_ptr<FileObjectBase> CreateFile(std::string_view filePath) = 0;
    virtual void DeleteFile(std::string_view filePath) = 0;
    virtual bool ExistsFile(std::string_view filePath) = 0;
    virtual bool MoveFile(std::string_view oldFilePath, std::string_view newFilePath) = 0;
    virtual PathList ListFiles(std::string_view dirPath) = 0;
    virtual PathList ListDirectories(std::string_view dirPath) = 0;
    virtual std::string GetFullFilePath(std::string_view filePath) = 0;
};

/// Files under the app's persistent data directory. A path that would leave it throws std::invalid_argument.
class MobileFileFactory final : public IFileFactory {
public:
    MobileFileFactory();

    std::unique_ptr<FileObjectBase> CreateFile(std::string_view filePath) override;
    void DeleteFile(std::string_view filePath) override;
    bool ExistsFile(std::string_view filePath) override;
    bool MoveFile(std::string_view oldFilePath, std::string_view newFilePath) override;
    PathList ListFiles(std::string_view dirPath) override { return List(dirPath, false); }
    PathList ListDirectories(std::string_view dirPath) override { return List(dirPath, true); }
    std::string GetFullFilePath(std::string_view filePath) override;

private:
    PathList List(std::string_view dirPath, bool wantsFolders);

    std::string m_RootDirPath;
    int m_BufferSize;
};

} // namespace Trunel
