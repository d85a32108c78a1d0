#include "resource/cache/CacheJobs.h"

#include "kernel/file/FileManager.h"
#include "platform/base/TypeName.h"
#include "resource/LogError.h"

#include <utility>

namespace Trunel {

std::optional<CacheResult> CacheStreamAssetReadData::AllocateBuffer()
{
    try {
        if (!m_Files->ExistsFile(m_FullCachePath))
            return Fail("File Not Exists!");
        if (m_Files->IsLock(m_FullCachePath))
            return Fail("File is Lock!");
        const std::int64_t size = m_Files->GetFileSize(m_FullCachePath);
        if (!std::in_range<int>(size))
            throw std::length_error("The file is too large.");
        m_Data.emplace(size);
        return std::nullopt;
    } catch (const std::exception& error) {
        return CacheResult{.FullCachePath = m_FullCachePath,
                           .ErrorMessage = LogError("ThreadCacheStreamAssetReader Read Cache File {0} Size Error: {1}",
                                                    m_FullCachePath, Describe(error))};
    }
}

std::optional<CacheResult> CacheStreamAssetReadData::ReadChunk()
{
    try {
        const int count = m_Files->ReadFileBufferData(m_FullCachePath, *m_Data, m_ReadSize, m_ReadSize);
        if (count > 0) {
            m_ReadSize += count;
            return std::nullopt;
        }
        m_Files->CloseFile(m_FullCachePath);
        if (m_ReadSize < std::ssize(*m_Data))
            throw std::length_error("The file has become shorter.");
        return CacheResult{m_FullCachePath, Bytes(std::move(*m_Data))};
    } catch (const std::exception& error) {
        Log::Error("[Trunel] ThreadCacheStreamAssetReader Read Cache File {0} Error: {1}", m_FullCachePath,
                   Describe(error));
        return Fail("Read Error!");
    }
}

CacheResult CacheStreamAssetReadData::Fail(std::string_view reason) const
{
    return {.FullCachePath = m_FullCachePath,
            .ErrorMessage =
                TextUtil::Format("ThreadCacheStreamAssetReader Read File Error: {0} {1}", m_FullCachePath, reason)};
}

std::optional<CacheResult> CacheStreamAssetWriteData::operator()() const
{
    try {
        if (!CheckCacheFileValid())
            return Fail("ThreadCacheStreamAssetWriter Write Cache Error: {0} is Locked!");
        DeleteOldCacheFile();
        DoWriteCacheFile();
        if (RenameWritingCacheFile())
            return CacheResult{m_FullCachePath};
    } catch (const std::exception& error) {
        Log::Error("[Trunel] ThreadCacheStreamAssetWriter Write Cache File Error: {0}", Describe(error));
    }
    return Fail("ThreadCacheStreamAssetWriter Write Cache Failed: {0}");
}

bool CacheStreamAssetWriteData::CheckCacheFileValid() const
{
    return !m_Files->IsLock(m_FullCachePath) && !m_Files->IsLock(m_WritingFullCachePath);
}

void CacheStreamAssetWriteData::DeleteOldCacheFile() const
{
    m_Files->DeleteFile(m_FullCachePath);
    m_Files->DeleteFile(m_WritingFullCachePath);
}

void CacheStreamAssetWriteData::DoWriteCacheFile() const
{
    m_Files->SetFileData(m_WritingFullCachePath, m_Data);
    m_Files->Flush(m_WritingFullCachePath);
    m_Files->CloseFile(m_WritingFullCachePath);
}

bool CacheStreamAssetWriteData::RenameWritingCacheFile() const
{
    return m_Files->MoveFile(m_WritingFullCachePath, m_FullCachePath);
}

CacheResult CacheStreamAssetWriteData::Fail(std::string_view format) const
{
    return {.FullCachePath = m_FullCachePath, .ErrorMessage = TextUtil::Format(format, m_FullCachePath)};
}

} // namespace Trunel
