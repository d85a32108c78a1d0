/*
 * Ends a loader: a null result means failure, and the load manager then passes the outcome to the
 * requesters.
 */
#include "resource/load/ResourceLoaderBase.h"

#include "resource/load/ResourceLoadManagerBase.h"

namespace Trunel {

void ResourceLoaderBase::Finish(std::shared_ptr<Engine::Asset> result, std::string errorMessage)
{
    m_State = result ? ResourceLoaderState::Success : ResourceLoaderState::Failure;
    m_LoadManager->OnResourceLoaderComplete(*this, result, errorMessage);
}

} // namespace Trunel
