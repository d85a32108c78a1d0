#pragma once

#include "kernel/util/TimeUtil.h"
#include "platform/base/Bytes.h"
#include "platform/base/Strings.h"

#include <mutex>

namespace Trunel {

/// One entry of the file service's table. FileManager holds the object's lock around everything it does with it.
/// A file that could not be opened gives empty results and drops what is written.
class FileObjectBase {
public:
    explicit FileObjectBase(std::string fullFilePath) : m_FullFilePath(std::move(fullFilePath)) {}
    virtual ~FileObjectBase() = default;

    const std::string& GetFullFilePath() const { return m_FullFilePath; }

    /// Tries once. Gives the failure's description the first time, and null after that.
    virtual NullableString GenFileStream() = 0;

    virtual std::optional<Bytes> DoGetFileData() = 0;
    virtual int DoReadFileBufferData(std::span<std::uint8_t> buffer, std::int64_t seek, int loopTimes) = 0;
    virtual void DoSetFileData(ByteSpan data) = 0;
    virtual void DoReplaceFileData(ByteSpan data) = 0;
    virtual void DoAppendFileData(ByteSpan data) = 0;
    virtual int DoAppendFileBufferData(ByteSpan data, int loopTimes) = 0;
    virtual std::int64_t DoGetFileSize() = 0;
    virtual void DoFlush() = 0;
    virtual void DoClose() = 0;

private:
    friend class FileManager;

    std::string m_FullFilePath;
    std::mutex m_OperateLock;
    double m_TouchTime = TimeUtil::DecimalTimeStamp();
    bool m_IsLock = false;
    /// Closed and out of the table. Whoever finds it so asks the table again.
    bool m_IsRetired = false;
};

} // namespace Trunel
