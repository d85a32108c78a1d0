/*
 * Keeps one shared file object for each path text in use and runs operations on it under that
 * object's own lock, so work on different files can go on side by side. A read or write gets its
 * object from GenFileObject, and WithFileObject locks it and stamps its time; WithOpenFile adds
 * the opening of the stream. Closing goes through TryRetire, which marks the object before it
 * leaves the table, so a thread that fetched it earlier notices and asks again. Update closes idle
 * files the same way.
 */
#include "kernel/file/FileManager.h"

#include "kernel/log/Log.h"
#include "platform/base/ScopeExit.h"

#include <limits>

namespace Trunel {
namespace {

// No time stamp is greater than infinity, so with this limit only m_IsLock can keep a file open.
constexpr double WheneverLastUsed = std::numeric_limits<double>::infinity();

// An offset past the end gives an empty span, where subspan alone would be undefined: of 10 bytes,
// offset 4 leaves 6 and offset 12 leaves none.
template <class Byte>
std::span<Byte> FromOffset(std::span<Byte> bytes, int offset)
{
    // Converted to std::size_t, a negative offset would be huge and pass for the end of the
    // buffer.
    if (offset < 0)
        throw std::invalid_argument("The offset is negative.");
    return bytes.subspan(std::min<std::size_t>(offset, bytes.size()));
}

} // namespace

template <class Operation>
auto FileManager::WithFileObject(std::string_view filePath, Operation operation)
{
    // A second round gets a fresh object, because marking and removal happen under a single hold
    // of the table's lock, which GenFileObject has to wait for.
    while (true) {
        // Declared before the lock so that it is destroyed after it: the mutex lives in the
        // object, and this may be the last reference.
        const std::shared_ptr<FileObjectBase> file = GenFileObject(filePath);
        const std::scoped_lock lock(file->m_OperateLock);
        // Another thread may have closed it between the two locks.
        if (file->m_IsRetired)
            continue;
        // Puts off the idle closing, which compares this time with its limit.
        file->m_TouchTime = TimeUtil::DecimalTimeStamp();
        return operation(*file);
    }
}

template <class Operation>
auto FileManager::WithOpenFile(std::string_view filePath, Operation operation)
{
    NullableString failure;
    // Runs once WithFileObject has returned or thrown, when the file's lock is free again. An
    // opening failure is therefore logged even if the operation throws.
    const ScopeExit logOutsideTheLock([&] {
        if (failure)
            Log::Error("[Trunel] Generate FileStream Error: {0}, {1}", GetFullFilePath(filePath), failure);
    });
    return WithFileObject(filePath, [&](FileObjectBase& file) {
        failure = file.GenFileStream();
        return operation(file);
    });
}

std::optional<Bytes> FileManager::GetFileData(std::string_view filePath)
{
    return WithOpenFile(filePath, [](FileObjectBase& file) { return file.DoGetFileData(); });
}

NullableString FileManager::GetFileString(std::string_view filePath)
{
    const std::optional<Bytes> data = GetFileData(filePath);
    return data ? NullableString(data->Text()) : std::nullopt;
}

int FileManager::ReadFileBufferData(std::string_view filePath, std::span<std::uint8_t> inData, int inOffset,
                                    std::int64_t seek, int loopTimes)
{
    // Both arguments are checked before the table is asked, so a bad call neither adds an entry
    // nor creates a file.
    if (seek < 0)
        throw std::invalid_argument("The position is negative.");
    const std::span<std::uint8_t> buffer = FromOffset(inData, inOffset);
    return WithOpenFile(filePath,
                        [&](FileObjectBase& file) { return file.DoReadFileBufferData(buffer, seek, loopTimes); });
}

std::int64_t FileManager::GetFileSize(std::string_view filePath)
{
    return WithOpenFile(filePath, [](FileObjectBase& file) { return file.DoGetFileSize(); });
}

void FileManager::SetFileData(std::string_view filePath, ByteSpan data)
{
    WithOpenFile(filePath, [&](FileObjectBase& file) { file.DoSetFileData(data); });
}

void FileManager::ReplaceFileData(std::string_view filePath, ByteSpan data)
{
    // Skips GenFileStream, so a failed opening is not turned into a log line and an empty
    // operation here.
    WithFileObject(filePath, [&](FileObjectBase& file) { file.DoReplaceFileData(data); });
}

void FileManager::AppendFileData(std::string_view filePath, ByteSpan data)
{
    WithOpenFile(filePath, [&](FileObjectBase& file) { file.DoAppendFileData(data); });
}

int FileManager::AppendFileBufferData(std::string_view filePath, ByteSpan data, int offset, int loopTimes)
{
    const ByteSpan rest = FromOffset(data, offset);
    return WithOpenFile(filePath, [&](FileObjectBase& file) { return file.DoAppendFileBufferData(rest, loopTimes); });
}

void FileManager::Flush(std::string_view filePath)
{
    // A lookup that finds nothing creates nothing. Flushing also leaves m_TouchTime alone, so it
    // does not keep a file from being closed as idle.
    if (const std::shared_ptr<FileObjectBase> file = FindFileObject(filePath)) {
        const std::scoped_lock lock(file->m_OperateLock);
        file->DoFlush();
    }
}

void FileManager::SetIsLock(std::string_view filePath, bool isLock)
{
    // The flag lives in the open object, so for a file that is not in the table the request has no
    // effect.
    if (const std::shared_ptr<FileObjectBase> file = FindFileObject(filePath)) {
        const std::scoped_lock lock(file->m_OperateLock);
        file->m_IsLock = isLock;
    }
}

bool FileManager::IsLock(std::string_view filePath)
{
    const std::shared_ptr<FileObjectBase> file = FindFileObject(filePath);
    if (!file)
        return false;
    const std::scoped_lock lock(file->m_OperateLock);
    return file->m_IsLock;
}

bool FileManager::CloseFile(std::string_view filePath)
{
    {
        const std::scoped_lock lock(m_FileContainerLock);
        const auto found = m_FileObjects.find(filePath);
        if (found == m_FileObjects.end())
            return true;
        if (TryRetire(*found->second, WheneverLastUsed)) {
            m_FileObjects.erase(found);
            return true;
        }
    }
    // The inner block has ended by now and released the table's lock, which a log that writes to a
    // file needs for itself.
    Log::Warning("[Trunel] MobileFileObject {0} Can't Close Because Locked!", GetFullFilePath(filePath));
    return false;
}

void FileManager::CloseAllFiles()
{
    // Locked files stay open, and unlike in CloseFile no warning tells of them.
    CloseFilesIdleSince(WheneverLastUsed);
}

void FileManager::DeleteFile(std::string_view filePath)
{
    if (CloseFile(filePath))
        m_FileFactory->DeleteFile(filePath);
}

bool FileManager::MoveFile(std::string_view oldFilePath, std::string_view newFilePath)
{
    if (FindFileObject(oldFilePath)) {
        Log::Warning("[Trunel] Can Not Move File: Old File {0} is Not Close!", oldFilePath);
        return false;
    }
    return m_FileFactory->MoveFile(oldFilePath, newFilePath);
}

bool FileManager::ExistsFile(std::string_view filePath)
{
    // A path in the table counts as existing without a look at the disk.
    return FindFileObject(filePath) || m_FileFactory->ExistsFile(filePath);
}

void FileManager::Update(float elapseSeconds)
{
    if (m_RecycleTimer.Advance(elapseSeconds))
        CheckRecycleFileObjects();
}

void FileManager::CheckRecycleFileObjects()
{
    // With the default of 60 and a current stamp of 1000 the limit is 940: a file last used at 940
    // or earlier is closed, one used at 950 stays.
    CloseFilesIdleSince(TimeUtil::DecimalTimeStamp() - m_FileObjectRecycleSec);
}

std::shared_ptr<FileObjectBase> FileManager::GenFileObject(std::string_view filePath)
{
    // Finding and adding share one lock, so two threads asking for the same path get the same
    // object. If CreateFile throws, no entry is left behind.
    const std::scoped_lock lock(m_FileContainerLock);
    auto found = m_FileObjects.find(filePath);
    if (found == m_FileObjects.end())
        found = m_FileObjects.emplace(filePath, m_FileFactory->CreateFile(filePath)).first;
    return found->second;
}

std::shared_ptr<FileObjectBase> FileManager::FindFileObject(std::string_view filePath)
{
    const std::scoped_lock lock(m_FileContainerLock);
    const auto found = m_FileObjects.find(filePath);
    return found == m_FileObjects.end() ? nullptr : found->second;
}

void FileManager::CloseFilesIdleSince(double time)
{
    const std::scoped_lock lock(m_FileContainerLock);
    std::erase_if(m_FileObjects, [&](const auto& entry) { return TryRetire(*entry.second, time); });
}

// The caller must hold m_FileContainerLock and remove the entry when this returns true. Taking the
// file's lock inside it cannot deadlock with WithFileObject, which lets go of the table before it
// locks a file.
bool FileManager::TryRetire(FileObjectBase& file, double idleSince)
{
    const std::scoped_lock lock(file.m_OperateLock);
    if (file.m_IsLock || file.m_TouchTime > idleSince)
        return false;
    // Should closing throw, the object is still unmarked and stays in the table.
    file.DoClose();
    file.m_IsRetired = true;
    return true;
}

} // namespace Trunel
