#pragma once

#include "kernel/core/IntervalTimer.h"
#include "kernel/file/FileFactory.h"

namespace Trunel {

/// The table of open files behind FileComponent. Safe on any thread, but for Update and the two settings.
///
/// Paths are relative to the persistent data directory, and one that would leave it throws std::invalid_argument.
/// Reading creates a missing file. A file that cannot be opened is logged once and gives empty results until it is
/// closed; any later failure throws std::system_error.
///
/// The table's lock comes before a file's, and nothing is logged under either, because the log writes through here.
class FileManager {
public:
    std::optional<Bytes> GetFileData(std::string_view filePath);
    NullableString GetFileString(std::string_view filePath);
    /// Reads at most `loopTimes` chunks from `seek` into `inData` at `inOffset`. Returns how many bytes that was.
    int ReadFileBufferData(std::string_view filePath, std::span<std::uint8_t> inData, int inOffset, std::int64_t seek,
                           int loopTimes = 1);
    std::int64_t GetFileSize(std::string_view filePath);

    void SetFileData(std::string_view filePath, ByteSpan data);
    void SetFileString(std::string_view filePath, std::string_view str) { SetFileData(filePath, AsBytes(str)); }
    /// Like SetFileData, but all or nothing, on disk when it returns, and never quiet about a failure.
    void ReplaceFileData(std::string_view filePath, ByteSpan data);
    void AppendFileData(std::string_view filePath, ByteSpan data);
    void AppendFileString(std::string_view filePath, std::string_view str) { AppendFileData(filePath, AsBytes(str)); }
    /// Appends at most `loopTimes` chunks of `data` from `offset`. Returns how many bytes that was.
    int AppendFileBufferData(std::string_view filePath, ByteSpan data, int offset, int loopTimes = 1);

    // These three concern only a file that is open. Nothing closes or deletes a locked file.
    void Flush(std::string_view filePath);
    void SetIsLock(std::string_view filePath, bool isLock);
    bool IsLock(std::string_view filePath);

    /// False only for a locked file.
    bool CloseFile(std::string_view filePath);
    void CloseAllFiles();
    void DeleteFile(std::string_view filePath);
    /// The old file must be closed, and the new one must not exist.
    bool MoveFile(std::string_view oldFilePath, std::string_view newFilePath);
    bool ExistsFile(std::string_view filePath);
    PathList ListFiles(std::string_view dirPath) { return m_FileFactory->ListFiles(dirPath); }
    PathList ListDirectories(std::string_view dirPath) { return m_FileFactory->ListDirectories(dirPath); }
    std::string GetFullFilePath(std::string_view filePath) { return m_FileFactory->GetFullFilePath(filePath); }

    void SetFileObjectRecycleSec(float seconds) { m_FileObjectRecycleSec = seconds; }
    void SetFileObjectCheckRecycleIntervalSec(float seconds) { m_RecycleTimer.IntervalSec = seconds; }
    void Update(float elapseSeconds);
    /// Closes the files that have been idle for too long, by the wall clock.
    void CheckRecycleFileObjects();

private:
    std::shared_ptr<FileObjectBase> GenFileObject(std::string_view filePath);
    std::shared_ptr<FileObjectBase> FindFileObject(std::string_view filePath);
    template <class Operation>
    auto WithFileObject(std::string_view filePath, Operation operation);
    template <class Operation>
    auto WithOpenFile(std::string_view filePath, Operation operation);
    void CloseFilesIdleSince(double time);
    static bool TryRetire(FileObjectBase& file, double idleSince);

    std::unique_ptr<IFileFactory> m_FileFactory = std::make_unique<MobileFileFactory>();
    std::mutex m_FileContainerLock;
    StringMap<std::shared_ptr<FileObjectBase>> m_FileObjects;
    float m_FileObjectRecycleSec = 60;
    IntervalTimer m_RecycleTimer;
};

} // namespace Trunel
