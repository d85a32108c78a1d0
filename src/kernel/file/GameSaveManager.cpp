#include "kernel/file/GameSaveManager.h"

#include "kernel/util/TextUtil.h"

namespace Trunel {
namespace {

std::string GetSlotPath(std::string_view slotName)
{
    return TextUtil::Format("{0}/{1}.sav", "SaveGames", slotName);
}

} // namespace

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
