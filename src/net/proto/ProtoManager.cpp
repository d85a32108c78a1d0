#include "net/proto/ProtoManager.h"

#include "kernel/log/Log.h"
#include "platform/engine/core/Console.h"

namespace Trunel {

void ProtoManager::Init(InitProtoCompleteCallback complete, InitProtoProgressCallback progress)
{
    if (!m_ProtoLoader) {
        const std::string error = "Proto Manager Init Error: Proto Loader is null!";
        Log::Error("[Trunel] {0}", error);
        return Call(complete, false, error);
    }
    m_InitProtoCompleteCallback = std::move(complete);
    m_InitProtoProgressCallback = std::move(progress);
    m_ProtoLoader->Init(m_Lifetime.Bind(this, &ProtoManager::OnInitProtoLoaderComplete),
                        m_Lifetime.Bind(this, &ProtoManager::OnInitProtoLoaderProgress));
}

std::optional<Bytes> ProtoManager::LoadProtoData(std::string_view fileName)
{
    return m_ProtoLoader ? m_ProtoLoader->LoadProtoFile(fileName) : std::nullopt;
}

void ProtoManager::ClearAllProto()
{
    if (m_ProtoLoader)
        m_ProtoLoader->Clear();
}

void ProtoManager::OnInitProtoLoaderComplete(bool isSuccess, const NullableString& errorMessage)
{
    m_InitProtoProgressCallback = nullptr;
    CallOnce(m_InitProtoCompleteCallback, isSuccess, errorMessage);
}

void ProtoManager::OnInitProtoLoaderProgress(float progress)
{
    // Through a copy, which survives whatever the callback does; and what it throws must not cost the completion.
    Engine::Guarded([progress, callback = m_InitProtoProgressCallback] { Call(callback, progress); });
}

} // namespace Trunel
