#pragma once

#include "platform/base/Lifetime.h"
#include "resource/cache/CacheThread.h"
#include "resource/source/ResourceRequestTable.h"

#include <unordered_set>

namespace Trunel {

class FileManager;

/// Keeps downloaded files for later runs. Only a path that carries its version is cached: it ends in "_" and a
/// 32-character checksum. The cache computes no checksum and never deletes an older version; whoever finds a file
/// bad says so with Drop. Its own two threads do the reading and writing; everything here is for the main thread.
class CacheStreamAssetManager {
public:
    static constexpr std::string_view CacheParentDirPath = "Download";
    static constexpr std::string_view StreamAssetParentPath = "StreamingAssets";
    static constexpr std::size_t MD5Length = 32;

    /// Throws QoException when the file service is not running.
    CacheStreamAssetManager();
    ~CacheStreamAssetManager();

    /// Starts the threads, which run until the game quits.
    void Init();
    /// Hands on the results of the threads.
    void Update();

    /// Once one version of a file is known, the others are not looked for.
    bool Has(ResourceKind kind, std::string_view assetPath);
    /// For a file that the cache has. One that is still being written is answered inside the call.
    void Load(ResourceKind kind, const std::string& assetPath, const ResourceRequestCallbacks& callbacks,
              const UserData& userData);
    void TryCache(ResourceKind kind, std::string_view assetPath, const Bytes& data);
    /// Forgets and deletes that version, so that the next request downloads it again.
    void Drop(ResourceKind kind, std::string_view assetPath);

private:
    /// Bytes that are with the writer.
    struct PendingWrite {
        Bytes Data;
        /// More than one when a dropped file was downloaded again before the writer got to it.
        int Count = 0;
    };

    void OnQuitGame();
    void HandleWriteResultData(const CacheResult& result);
    void HandleReadResultData(const CacheResult& result);
    void DropFile(const std::string& fullCachePath);

    std::shared_ptr<FileManager> m_Files;
    /// The version of each file that is on disk or on its way there, by its full path without the checksum.
    StringMap<std::string> m_SubAssetsMD5;
    StringMap<PendingWrite> m_FullAssetsInCache;
    /// Not to be trusted even if they are on disk: the writer may bring one back, and a deletion may fail.
    std::unordered_set<std::string> m_DroppedFullPaths;
    ResourceRequestTable m_CacheRequestInfos;
    ThreadCacheStreamAssetWriter m_CacheStreamAssetWriter{"ThreadCacheStreamAssetWriter"};
    ThreadCacheStreamAssetReader m_CacheStreamAssetReader{"ThreadCacheStreamAssetReader"};
    Lifetime m_QuitSubscription;
};

} // namespace Trunel
