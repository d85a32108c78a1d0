#pragma once

#include "kernel/file/FileObjectBase.h"
#include "platform/base/File.h"

namespace Trunel {

class MobileFileObject final : public FileObjectBase {
public:
    /// `bufferSize` is the chunk by which the buffer-data operations count.
    MobileFileObject(std::string fullFilePath, int bufferSize)
        : FileObjectBase(std::move(fullFilePath)), m_BufferSize(bufferSize)
    {
    }

    NullableString GenFileStream() override;

    std::optional<Bytes> DoGetFileData() override;
    int DoReadFileBufferData(std::span<std::uint8_t> buffer, std::int64_t seek, int loopTimes) override;
    void DoSetFileData(ByteSpan data) override;
    void DoReplaceFileData(ByteSpan data) override;
    void DoAppendFileData(ByteSpan data) override;
    int DoAppendFileBufferData(ByteSpan data, int loopTimes) override;
    std::int64_t DoGetFileSize() override { return m_FileStream ? m_FileStream->Size() : 0; }
    /// The stream buffers nothing: every write is already with the system.
    void DoFlush() override {}
    void DoClose() override;

private:
    std::size_t LimitToChunks(std::size_t size, int loopTimes) const;

    std::optional<File> m_FileStream;
    int m_BufferSize;
    bool m_IsInit = false;
};

} // namespace Trunel
