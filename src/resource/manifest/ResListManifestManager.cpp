/*
 * Picks a loader, parses the text it delivers into m_ResListManifestData and reports the outcome.
 * Fetch errors and parse errors reach the caller in the same form, as an error text that is null
 * on success.
 */
#include "resource/manifest/ResListManifestManager.h"

#include "kernel/core/BaseComponent.h"
#include "platform/base/FormatError.h"
#include "resource/LogError.h"
#include "resource/manifest/ResListManifestLoader.h"

namespace Trunel {

void ResListManifestManager::InitResList(InitResListCompleteCallback callback)
{
    if (BaseComponent::IsEditorResourceModeOn())
        Call(callback, true, std::nullopt);
    else
        Load(std::make_shared<WebResListManifestLoader>(), std::move(callback));
}

void ResListManifestManager::LoadResListManifestByDefault(InitResListCompleteCallback callback)
{
    Load(std::make_shared<StreamResListManifestLoader>(ResListManifestName), std::move(callback));
}

void ResListManifestManager::Load(const std::shared_ptr<IResListManifestLoader>& loader,
                                  InitResListCompleteCallback callback)
{
    // Capturing the loader keeps it alive until the reply, when Parse may have to reject through
    // it. The handler uses this, hence the binding to m_Lifetime.
    loader->Load(
        m_Lifetime.Bind([this, loader, callback = std::move(callback)](bool isSuccess, std::string_view result) {
            const NullableString errorMessage = isSuccess ? Parse(*loader, result) : std::string(result);
            Call(callback, !errorMessage, errorMessage);
        }));
}

NullableString ResListManifestManager::Parse(const IResListManifestLoader& loader, std::string_view text)
{
    try {
        m_ResListManifestData.Parse(text);
        return std::nullopt;
    } catch (const FormatError& error) {
        // The container was accepted but its text was not, so the loader is told as well.
        loader.Reject();
        return LogError("Parse ResList Manifest Error: {0}", error.what());
    }
}

} // namespace Trunel
