/*
 * Passes each request on to the loader that was set, which this class owns. Without a loader, a
 * load gives null and a clear does nothing.
 */
#include "net/proto/ProtoManager.h"

namespace Trunel {

void ProtoManager::Init(InitProtoCompleteCallback complete, InitProtoProgressCallback progress)
{
    InitPackLoader("Proto", m_ProtoLoader.get(), std::move(complete), std::move(progress));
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

} // namespace Trunel
