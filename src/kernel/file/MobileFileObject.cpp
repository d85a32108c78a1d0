/*
 * Serves one file through a stream that GenFileStream opens and DoClose drops. GenFileStream has
 * to come first: without a stream, whole reads give null and buffered calls count 0 bytes.
 * Replacement is the exception, since it works by path and leaves the object closed.
 */
#include "kernel/file/MobileFileObject.h"

#include "kernel/file/FileUtil.h"

#include <limits>
#include <utility>

namespace Trunel {

NullableString MobileFileObject::GenFileStream()
{
    // The flag is set before the attempt, so a failed open is reported once and not tried again
    // until DoClose resets it.
    if (std::exchange(m_IsInit, true))
        return std::nullopt;
    try {
        FileUtil::MakeSureDirectoryByFilePath(GetFullFilePath());
        m_FileStream.emplace(GetFullFilePath(), File::Mode::ReadWrite);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.what();
    }
}

std::optional<Bytes> MobileFileObject::DoGetFileData()
{
    return m_FileStream ? std::optional(m_FileStream->ReadAll()) : std::nullopt;
}

int MobileFileObject::DoReadFileBufferData(std::span<std::uint8_t> buffer, std::int64_t seek, int loopTimes)
{
    // The size is 0 without a stream, so a seek of 0 or more returns before the stream is
    // dereferenced.
    if (seek >= DoGetFileSize())
        return 0;
    return static_cast<int>(m_FileStream->Read(seek, buffer.first(LimitToChunks(buffer.size(), loopTimes))));
}

void MobileFileObject::DoSetFileData(ByteSpan data)
{
    if (!m_FileStream)
        return;
    // Without this, the tail of longer old contents would survive a shorter write.
    m_FileStream->Truncate();
    m_FileStream->Write(0, data);
}

void MobileFileObject::DoReplaceFileData(ByteSpan data)
{
    // An open stream would go on reading the file that has been replaced.
    DoClose();
    FileUtil::MakeSureDirectoryByFilePath(GetFullFilePath());
    File::ReplaceAtomically(GetFullFilePath(), data);
}

void MobileFileObject::DoAppendFileData(ByteSpan data)
{
    if (m_FileStream)
        m_FileStream->Write(m_FileStream->Size(), data);
}

int MobileFileObject::DoAppendFileBufferData(ByteSpan data, int loopTimes)
{
    const std::size_t count = m_FileStream ? LimitToChunks(data.size(), loopTimes) : 0;
    DoAppendFileData(data.first(count));
    return static_cast<int>(count);
}

void MobileFileObject::DoClose()
{
    m_FileStream.reset();
    m_IsInit = false;
}

std::size_t MobileFileObject::LimitToChunks(std::size_t size, int loopTimes) const
{
    // Multiplied in 64 bits to avoid overflow: 2 loops of 4096 allow 8192 of 10000 bytes. The
    // clamp turns a negative limit into 0 and keeps the count within int for the callers' casts.
    const std::int64_t limit = std::int64_t{loopTimes} * m_BufferSize;
    return std::min<std::size_t>(size, std::clamp<std::int64_t>(limit, 0, std::numeric_limits<int>::max()));
}

} // namespace Trunel
