/*
 * Passes file and save-slot calls on to the managers that InitComponent builds, nearly all of them
 * through one helper that tolerates a missing manager. File calls go to the file manager, and slot
 * calls to the slots of the save manager, which is built on that same file manager. A result such
 * as 0 or false can therefore mean that nothing was called at all, and HasInit tells the
 * difference.
 */
#pragma once

#include "kernel/core/QoComponentBase.h"
#include "kernel/file/GameSaveManager.h"

namespace Trunel {

/// The files under the persistent data directory, and the save slots. FileManager tells what each operation does;
/// before InitComponent they do nothing and give empty results.
class FileComponent : public QoComponentBase {
public:
    // Unless the priority is changed, this is initialised after BaseComponent with its 100, and
    // before components left at the default of 0.
    FileComponent() : QoComponentBase(20) {}

    /// The way in for other threads, which keep the manager for as long as they need it. Null before InitComponent.
    static std::shared_ptr<FileManager> FindFileManager();

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;
    bool HasInit() const { return m_FileManager != nullptr; }

    std::optional<Bytes> GetFileData(std::string_view path) { return Call(Files(), &FileManager::GetFileData, path); }
    NullableString GetFileString(std::string_view path) { return Call(Files(), &FileManager::GetFileString, path); }
    // A call through a member pointer cannot use the target's default arguments, so the default of
    // loopTimes is stated here and always passed on. Before InitComponent the result is 0 and
    // inData is left untouched.
    int ReadFileBufferData(std::string_view filePath, std::span<std::uint8_t> inData, int inOffset, std::int64_t seek,
                           int loopTimes = 1)
    {
        return Call(Files(), &FileManager::ReadFileBufferData, filePath, inData, inOffset, seek, loopTimes);
    }
    std::int64_t GetFileSize(std::string_view path) { return Call(Files(), &FileManager::GetFileSize, path); }
    // Before InitComponent the data is dropped without an error, so a write that matters needs
    // HasInit first.
    void SetFileData(std::string_view path, ByteSpan data) { Call(Files(), &FileManager::SetFileData, path, data); }
    void SetFileString(std::string_view path, std::string_view str)
    {
        Call(Files(), &FileManager::SetFileString, path, str);
    }
    void AppendFileData(std::string_view path, ByteSpan data)
    {
        Call(Files(), &FileManager::AppendFileData, path, data);
    }
    void AppendFileString(std::string_view path, std::string_view str)
    {
        Call(Files(), &FileManager::AppendFileString, path, str);
    }
    int AppendFileBufferData(std::string_view filePath, ByteSpan data, int offset, int loopTimes = 1)
    {
        return Call(Files(), &FileManager::AppendFileBufferData, filePath, data, offset, loopTimes);
    }
    void Flush(std::string_view path) { Call(Files(), &FileManager::Flush, path); }
    void SetIsLock(std::string_view path, bool isLock) { Call(Files(), &FileManager::SetIsLock, path, isLock); }
    bool IsLock(std::string_view path) { return Call(Files(), &FileManager::IsLock, path); }
    bool CloseFile(std::string_view path) { return Call(Files(), &FileManager::CloseFile, path); }
    void CloseAllFiles() { Call(Files(), &FileManager::CloseAllFiles); }
    void DeleteFile(std::string_view path) { Call(Files(), &FileManager::DeleteFile, path); }
    bool MoveFile(std::string_view oldPath, std::string_view newPath)
    {
        return Call(Files(), &FileManager::MoveFile, oldPath, newPath);
    }
    bool ExistsFile(std::string_view path) { return Call(Files(), &FileManager::ExistsFile, path); }
    PathList ListFiles(std::string_view dirPath) { return Call(Files(), &FileManager::ListFiles, dirPath); }
    PathList ListDirectories(std::string_view dirPath) { return Call(Files(), &FileManager::ListDirectories, dirPath); }
    /// Null, not "", before InitComponent.
    NullableString GetFullFilePath(std::string_view filePath);

    void SaveGameToSlot(std::string_view slotName, std::string_view data)
    {
        Call(Slots(), &GameSaveSlotBase::SaveGameToSlot, slotName, data);
    }
    void DeleteGameInSlot(std::string_view slotName) { Call(Slots(), &GameSaveSlotBase::DeleteGameInSlot, slotName); }
    NullableString GetGameSaveSlotData(std::string_view slotName)
    {
        return Call(Slots(), &GameSaveSlotBase::GetGameSaveSlotData, slotName);
    }

private:
    /// Before InitComponent there is nothing to call: the call does nothing and gives the empty result.
    template <class Target, class Result, class... Parameters, class... Arguments>
    static Result Call(Target* target, Result (Target::*method)(Parameters...), Arguments&&... arguments)
    {
        // The empty value is the default of the target method's own return type, not of the
        // wrapper's: 0 for int, false for bool. For void, Result() is itself a void expression, so
        // both branches still fit. Target is deduced from both arguments, so the method must be
        // declared in exactly the class that the pointer names, and a const method does not match.
        return target ? (target->*method)(std::forward<Arguments>(arguments)...) : Result();
    }
    FileManager* Files() const { return m_FileManager.get(); }
    // Asks the save manager for its slots at each call instead of keeping the pointer.
    GameSaveSlotBase* Slots() const { return m_GameSaveManager ? &m_GameSaveManager->GetSlots() : nullptr; }

    void OnFrame() override;
    void OnDestroyed() override;

    // Shared, because the save manager, the published pointer and threads that called
    // FindFileManager may hold it too, so it can outlive this component.
    std::shared_ptr<FileManager> m_FileManager;
    std::unique_ptr<GameSaveManager> m_GameSaveManager;
    // Both times are read once, in InitComponent, and a later change does not reach the manager.
    float m_FileObjectRecycleSec = 60;
    float m_FileObjectCheckRecycleIntervalSec = 60;
};

} // namespace Trunel
