#include "kernel/file/FileComponent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel {
namespace {

std::mutex s_SharedManagerLock;
std::shared_ptr<FileManager> s_SharedManager;

} // namespace

std::shared_ptr<FileManager> FileComponent::FindFileManager()
{
    const std::scoped_lock lock(s_SharedManagerLock);
    return s_SharedManager;
}

void FileComponent::InitComponent()
{
    if (m_FileManager)
        return;
    m_FileManager = std::make_shared<FileManager>();
    m_FileManager->SetFileObjectRecycleSec(m_FileObjectRecycleSec);
    m_FileManager->SetFileObjectCheckRecycleIntervalSec(m_FileObjectCheckRecycleIntervalSec);
    m_GameSaveManager = std::make_unique<GameSaveManager>(m_FileManager);

    const std::scoped_lock lock(s_SharedManagerLock);
    if (!s_SharedManager)
        s_SharedManager = m_FileManager;
}

void FileComponent::Describe(Engine::Fields& fields)
{
    QoComponentBase::Describe(fields);
    fields("FileObjectRecycleSec", m_FileObjectRecycleSec);
    fields("FileObjectCheckRecycleIntervalSec", m_FileObjectCheckRecycleIntervalSec);
}

std::optional<Bytes> FileComponent::GetFileData(std::string_view filePath)
{
    return m_FileManager ? m_FileManager->GetFileData(filePath) : std::nullopt;
}

NullableString FileComponent::GetFileString(std::string_view filePath)
{
    return m_FileManager ? m_FileManager->GetFileString(filePath) : std::nullopt;
}

int FileComponent::ReadFileBufferData(std::string_view filePath, std::span<std::uint8_t> inData, int inOffset,
                                      std::int64_t seek, int loopTimes)
{
    return m_FileManager ? m_FileManager->ReadFileBufferData(filePath, inData, inOffset, seek, loopTimes) : 0;
}

std::int64_t FileComponent::GetFileSize(std::string_view filePath)
{
    return m_FileManager ? m_FileManager->GetFileSize(filePath) : 0;
}

void FileComponent::SetFileData(std::string_view filePath, ByteSpan data)
{
    if (m_FileManager)
        m_FileManager->SetFileData(filePath, data);
}

void FileComponent::SetFileString(std::string_view filePath, std::string_view str)
{
    if (m_FileManager)
        m_FileManager->SetFileString(filePath, str);
}

void FileComponent::AppendFileData(std::string_view filePath, ByteSpan data)
{
    if (m_FileManager)
        m_FileManager->AppendFileData(filePath, data);
}

void FileComponent::AppendFileString(std::string_view filePath, std::string_view str)
{
    if (m_FileManager)
        m_FileManager->AppendFileString(filePath, str);
}

int FileComponent::AppendFileBufferData(std::string_view filePath, ByteSpan data, int offset, int loopTimes)
{
    return m_FileManager ? m_FileManager->AppendFileBufferData(filePath, data, offset, loopTimes) : 0;
}

void FileComponent::Flush(std::string_view filePath)
{
    if (m_FileManager)
        m_FileManager->Flush(filePath);
}

void FileComponent::SetIsLock(std::string_view filePath, bool isLock)
{
    if (m_FileManager)
        m_FileManager->SetIsLock(filePath, isLock);
}

bool FileComponent::IsLock(std::string_view filePath)
{
    return m_FileManager && m_FileManager->IsLock(filePath);
}

bool FileComponent::CloseFile(std::string_view filePath)
{
    return m_FileManager && m_FileManager->CloseFile(filePath);
}

void FileComponent::CloseAllFiles()
{
    if (m_FileManager)
        m_FileManager->CloseAllFiles();
}

void FileComponent::DeleteFile(std::string_view filePath)
{
    if (m_FileManager)
        m_FileManager->DeleteFile(filePath);
}

bool FileComponent::MoveFile(std::string_view oldFilePath, std::string_view newFilePath)
{
    return m_FileManager && m_FileManager->MoveFile(oldFilePath, newFilePath);
}

bool FileComponent::ExistsFile(std::string_view filePath)
{
    return m_FileManager && m_FileManager->ExistsFile(filePath);
}

PathList FileComponent::ListFiles(std::string_view dirPath)
{
    return m_FileManager ? m_FileManager->ListFiles(dirPath) : std::nullopt;
}

PathList FileComponent::ListDirectories(std::string_view dirPath)
{
    return m_FileManager ? m_FileManager->ListDirectories(dirPath) : std::nullopt;
}

NullableString FileComponent::GetFullFilePath(std::string_view filePath)
{
    return m_FileManager ? m_FileManager->GetFullFilePath(filePath) : NullableString();
}

void FileComponent::SaveGameToSlot(std::string_view slotName, std::string_view data)
{
    if (m_GameSaveManager)
        m_GameSaveManager->GetSlots().SaveGameToSlot(slotName, data);
}

void FileComponent::DeleteGameInSlot(std::string_view slotName)
{
    if (m_GameSaveManager)
        m_GameSaveManager->GetSlots().DeleteGameInSlot(slotName);
}

NullableString FileComponent::GetGameSaveSlotData(std::string_view slotName)
{
    return m_GameSaveManager ? m_GameSaveManager->GetSlots().GetGameSaveSlotData(slotName) : std::nullopt;
}

void FileComponent::OnFrame()
{
    if (m_FileManager)
        m_FileManager->Update(Engine::Time::GetDeltaTime());
}

void FileComponent::OnDestroyed()
{
    QoComponentBase::OnDestroyed();
    const std::scoped_lock lock(s_SharedManagerLock);
    if (s_SharedManager == m_FileManager)
        s_SharedManager = nullptr;
}

} // namespace Trunel
