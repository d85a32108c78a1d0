#include "kernel/file/GameSaveManager.h"

#include "kernel/log/Log.h"
#include "kernel/util/TextUtil.h"
#include "platform/base/File.h"

#include <system_error>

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

} // namespace

DefaultGameSaveSlot::DefaultGameSaveSlot(std::shared_ptr<FileManager> fileManager)
    : m_FileManager(std::move(fileManager))
{
    // A slot is whole even when its save was killed, but the new text may be left beside it, where a listing of
    // the slots would show it.
    try {
        RemoveUnfinishedSaves(GameSaveRootDir);
    } catch (const std::system_error& error) {
        Log::Warning("[Trunel] Remove Unfinished Game Saves Error: {0}", error.what());
    }
}

void DefaultGameSaveSlot::RemoveUnfinishedSaves(std::string_view dirPath)
{
    // A slot's name may hold folders.
    for (const std::string& folder : m_FileManager->ListDirectories(dirPath).value_or(std::vector<std::string>()))
        RemoveUnfinishedSaves(folder);
    for (const std::string& path : m_FileManager->ListFiles(dirPath).value_or(std::vector<std::string>())) {
        if (IsUnfinishedSave(path))
            m_FileManager->DeleteFile(path);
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
