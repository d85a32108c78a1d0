#pragma once

#include "kernel/core/QoComponentBase.h"
#include "kernel/file/GameSaveManager.h"

namespace Trunel {

/// The files under the persistent data directory, and the save slots. FileManager tells what each operation does;
/// before InitComponent they do nothing and give empty results.
class FileComponent : public QoComponentBase {
public:
    FileComponent() : QoComponentBase(20) {}

    /// The way in for other threads, which keep the manager for as long as they need it. Null before InitComponent.
    static std::shared_ptr<FileManager> FindFileManager();

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;
    bool HasInit() const { return m_FileManager != nullptr; }

    std::optional<Bytes> GetFileData(std::string_view filePath);
    NullableString GetFileString(std::string_view filePath);
    int ReadFileBufferData(std::string_view filePath, std::span<std::uint8_t> inData, int inOffset, std::int64_t seek,
                           int loopTimes = 1);
    std::int64_t GetFileSize(std::string_view filePath);
    void SetFileData(std::string_view filePath, ByteSpan data);
    void SetFileString(std::string_view filePath, std::string_view str);
    void AppendFileData(std::string_view filePath, ByteSpan data);
    void AppendFileString(std::string_view filePath, std::string_view str);
    int AppendFileBufferData(std::string_view filePath, ByteSpan data, int offset, int loopTimes = 1);
    void Flush(std::string_view filePath);
    void SetIsLock(std::string_view filePath, bool isLock);
    bool IsLock(std::string_view filePath);
    bool CloseFile(std::string_view filePath);
    void CloseAllFiles();
    void DeleteFile(std::string_view filePath);
    bool MoveFile(std::string_view oldFilePath, std::string_view newFilePath);
    bool ExistsFile(std::string_view filePath);
    PathList ListFiles(std::string_view dirPath);
    PathList ListDirectories(std::string_view dirPath);
    NullableString GetFullFilePath(std::string_view filePath);

    void SaveGameToSlot(std::string_view slotName, std::string_view data);
    void DeleteGameInSlot(std::string_view slotName);
    NullableString GetGameSaveSlotData(std::string_view slotName);

private:
    void OnFrame() override;
    void OnDestroyed() override;

    std::shared_ptr<FileManager> m_FileManager;
    std::unique_ptr<GameSaveManager> m_GameSaveManager;
    float m_FileObjectRecycleSec = 60;
    float m_FileObjectCheckRecycleIntervalSec = 60;
};

} // namespace Trunel
