#include "kernel/file/GameSaveManager.h"

#include "kernel/log/Log.h"
#include "kernel/util/TextUtil.h"
#include "platform/base/File.h"

#include <filesystem>

namespace Trunel {
namespace {

constexpr std::string_view GameSaveRootDir = "SaveGames";
constexpr std::string_view SlotExtension = ".sav";

std::string GetSlotPath(std::string_view slotName)
{
    return TextUtil::Format("{0}/{1}{2}", GameSaveRootDir, slotName, SlotExtension);
}

bool IsUnfinishedSave(std::string_view path)
{
    return path.ends_with(File::TemporarySuffix) &&
           path.substr(0, path.size() - File::TemporarySuffix.size()).ends_with(SlotExtension);
}

/// Whatever stops one step of the sweep, be it a name that the file service refuses or a file that the system will
/// not delete, the other leftovers are still to be removed and the game still starts.
template <class Step>
bool TrySweepStep(const Step& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("[Trunel] Remove Unfinished Game Saves Error: {0}", error.what());
        return false;
    }
}

} // namespace

DefaultGameSaveSlot::DefaultGameSaveSlot(std::shared_ptr<FileManager> fileManager)
    : m_FileManager(std::move(fileManager))
{
    // A slot is whole even when its save was killed, but the new text may be left beside it, where a listing of
    // the slots would show it.
    std::error_code missing;
    if (std::filesystem::is_directory(m_FileManager->GetFullFilePath(GameSaveRootDir), missing))
        RemoveUnfinishedSaves(std::string(GameSaveRootDir));
}

void DefaultGameSaveSlot::RemoveUnfinishedSaves(const std::string& dirPath)
{
    std::vector<std::string> folders;
    std::vector<std::string> unfinished;
    if (TrySweepStep([&] { ListUnfinishedSaves(dirPath, folders, unfinished); })) {
        for (const std::string& path : unfinished)
            TrySweepStep([&] { m_FileManager->DeleteFile(path); });
    }
    // A slot's name may hold folders.
    for (const std::string& folder : folders)
        RemoveUnfinishedSaves(folder);
}

void DefaultGameSaveSlot::ListUnfinishedSaves(const std::string& dirPath, std::vector<std::string>& folders,
                                              std::vector<std::string>& unfinished)
{
    // A link is left alone, and never followed: what it leads to is not the slots', and it may lead back here.
    for (const auto& entry : std::filesystem::directory_iterator(m_FileManager->GetFullFilePath(dirPath))) {
        const std::string path = TextUtil::Format("{0}/{1}", dirPath, entry.path().filename().native());
        const std::filesystem::file_type type = entry.symlink_status().type();
        if (type == std::filesystem::file_type::directory)
            folders.push_back(path);
        else if (type == std::filesystem::file_type::regular && IsUnfinishedSave(path))
            unfinished.push_back(path);
    }
}

void DefaultGameSaveSlot::SaveGameToSlot(std::string_view slotName, std::string_view data)
{
    m_FileManager->ReplaceFileData(GetSlotPath(slotName), AsBytes(data));
}

void DefaultGameSaveSlot::DeleteGameInSlot(std::string_view slotName)
{
    m_FileManager->DeleteFile(GetSlotPath(slotName));
}

NullableString DefaultGameSaveSlot::GetGameSaveSlotData(std::string_view slotName)
{
    return m_FileManager->GetFileString(GetSlotPath(slotName));
}

} // namespace Trunel
