/*
 * Builds the file and save managers once, updates the file manager each frame, and publishes the
 * first one built for other threads. The lock guards only the shared pointer. This component's own
 * pointer is read without it, so other threads have to go through FindFileManager.
 */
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

    // Published last, when it is fully configured, and only if no other component's manager
    // already is.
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

NullableString FileComponent::GetFullFilePath(std::string_view filePath)
{
    return m_FileManager ? m_FileManager->GetFullFilePath(filePath) : NullableString();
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
    // Only the component whose manager is published withdraws it. A thread that already holds the
    // pointer keeps the manager alive.
    if (s_SharedManager == m_FileManager)
        s_SharedManager = nullptr;
}

} // namespace Trunel
