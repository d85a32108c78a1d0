#pragma once

#include "kernel/file/FileManager.h"

namespace Trunel {

/// Where the texts of the save slots are kept.
class GameSaveSlotBase {
public:
    virtual ~GameSaveSlotBase() = default;

    virtual void SaveGameToSlot(std::string_view slotName, std::string_view data) = 0;
    virtual void DeleteGameInSlot(std::string_view slotName) = 0;
    virtual NullableString GetGameSaveSlotData(std::string_view slotName) = 0;
};

/// One file per slot. A slot holds its whole old text or its whole new one at every moment; one that was never
/// saved reads as "". The folder of the slots holds nothing else of theirs.
class DefaultGameSaveSlot final : public GameSaveSlotBase {
public:
    /// Removes what saves that were cut short left behind.
    explicit DefaultGameSaveSlot(std::shared_ptr<FileManager> fileManager);

    void SaveGameToSlot(std::string_view slotName, std::string_view data) override;
    void DeleteGameInSlot(std::string_view slotName) override;
    NullableString GetGameSaveSlotData(std::string_view slotName) override;

private:
    /// Goes on past a folder that cannot be read, a name that the file service refuses and a file that cannot be
    /// deleted, with a warning for each.
    void RemoveUnfinishedSaves(const std::string& dirPath);
    void ListUnfinishedSaves(const std::string& dirPath, std::vector<std::string>& folders,
                             std::vector<std::string>& unfinished);

    std::shared_ptr<FileManager> m_FileManager;
};

/// Chooses the kind of slot.
class GameSaveManager {
public:
    explicit GameSaveManager(std::shared_ptr<FileManager> fileManager)
        : m_GameSaveSlot(std::make_unique<DefaultGameSaveSlot>(std::move(fileManager)))
    {
    }

    GameSaveSlotBase& GetSlots() const { return *m_GameSaveSlot; }

private:
    std::unique_ptr<GameSaveSlotBase> m_GameSaveSlot;
};

} // namespace Trunel
