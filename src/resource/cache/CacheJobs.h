#pragma once

#include "resource/cache/CacheThread.h"

namespace Trunel {

class FileManager;

/// Reads one cache file: its size in the first step, then a chunk in each.
class CacheStreamAssetReadData {
public:
    CacheStreamAssetReadData(FileManager& files, std::string fullCachePath)
        : m_Files(&files), m_FullCachePath(std::move(fullCachePath))
    {
    }

    std::optional<CacheResult> operator()() { return m_Data ? ReadChunk() : AllocateBuffer(); }

private:
    std::optional<CacheResult> AllocateBuffer();
    std::optional<CacheResult> ReadChunk();
    CacheResult Fail(std::string_view reason) const;

    FileManager* m_Files;
    std::string m_FullCachePath;
    std::optional<ByteBuffer> m_Data;
    int m_ReadSize = 0;
};

/// Writes one cache file in a single step. The file gets its name only once all of it has been written.
class CacheStreamAssetWriteData {
public:
    static constexpr const char* WritingCacheExtendFileName = ".tmp";

    CacheStreamAssetWriteData(FileManager& files, const std::string& fullCachePath, Bytes data)
        : m_Files(&files),
          m_FullCachePath(fullCachePath),
          m_WritingFullCachePath(fullCachePath + WritingCacheExtendFileName),
          m_Data(std::move(data))
    {
    }

    std::optional<CacheResult> operator()() const;

private:
    bool CheckCacheFileValid() const;
    void DeleteOldCacheFile() const;
    void DoWriteCacheFile() const;
    bool RenameWritingCacheFile() const;
    CacheResult Fail(std::string_view format) const;

    FileManager* m_Files;
    std::string m_FullCachePath;
    std::string m_WritingFullCachePath;
    Bytes m_Data;
};

} // namespace Trunel
