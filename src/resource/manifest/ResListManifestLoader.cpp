/*
 * Fetches the wrapped manifest from the remote resource cache or from the streaming assets and
 * hands its text to a callback. Both loaders pass their request the same pair of handlers, built
 * by UnwrapManifest, which check the bytes, unwrap them through SerializeComponent and report the
 * outcome. Bytes that arrive but fail a check are rejected through the loader before the failure
 * is reported.
 */
#include "resource/manifest/ResListManifestLoader.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "net/NetComponent.h"
#include "platform/base/crypto/Digest.h"
#include "resource/LogError.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/serialize/SerializeComponent.h"
#include "resource/source/UrlRequests.h"

namespace Trunel {
namespace {

/// The callbacks of a request for the manifest's container, with the formats of their log lines.
template <class Loader>
ResourceRequestCallbacks UnwrapManifest(const Loader& loader, const LoadResListManifestCompleteCallback& callback,
                                        std::string_view successLog, std::string_view failureLog,
                                        const NullableString& md5 = {})
{
    // Capturing by value copies the loader, the callback and the MD5, although they come in as
    // references, so the reply may arrive after Load has returned. The log formats stay views,
    // which works because the callers pass string literals.
    const auto onFailure = [=](const std::string&, const std::string& errorMessage, const UserData&) {
        Log::Error(failureLog, errorMessage);
        Call(callback, false, errorMessage);
    };
    const auto onSuccess = [=](const std::string& path, const Bytes& data, float duration, const UserData& userData) {
        Log::Info(successLog, data.size(), duration);
        // A manifest with one wrong byte may still parse, and would then be served from the cache for ever.
        const bool isIntact = !md5 || md5 == Crypto::ToHex(Crypto::Md5(data));
        // Damaged bytes are not unwrapped at all and end in the same branch as a container that is
        // refused.
        const auto content =
            isIntact ? GameEntry::RequireComponent<SerializeComponent>().Deserialize(data) : std::nullopt;
        if (content) {
            Call(callback, true, content->Text());
        } else {
            // Rejecting comes first, so that a retry started from inside the callback does not
            // meet the same copy.
            loader.Reject();
            onFailure(path, isIntact ? "The manifest is not in a valid container." : "The manifest is damaged.",
                      userData);
        }
    };
    return {onSuccess, onFailure};
}

} // namespace

void WebResListManifestLoader::Load(const LoadResListManifestCompleteCallback& callback)
{
    ConfigComponent& config = GameEntry::RequireComponent<ConfigComponent>();
    const NullableString patchVersion = config.GetWebPatchVersion();
    const NullableString patchDir = config.LoadWebUpdateConfig("PatchDir");
    const NullableString manifestName = config.LoadWebUpdateConfig("ResListManifest");
    if (Strings::IsNullOrEmpty(patchVersion)) {
        Call(callback, false, LogError("Load Web ResList Manifest Error: Web Update Config Patch Version is null!"));
        return;
    }
    Log::Info("[Trunel] Start Load Web ResList Manifest From Patch Version: {0}", patchVersion);
    m_Path = TextUtil::Format("{0}/{1}/{2}", patchDir, patchVersion, manifestName);
    // With PatchDir "/patch" and version "7", the path "/patch/7/reslist.manifest" becomes
    // "patch/7/reslist.manifest". An empty PatchDir leaves a leading slash too.
    if (m_Path.starts_with('/'))
        m_Path.erase(0, 1);
    // The handlers copy this loader, so m_Path must be final by now, or Reject would name another
    // resource.
    GameEntry::RequireComponent<ResourceCacheComponent>().RequestRemoteResource(
        m_Path,
        UnwrapManifest(*this, callback, "[Trunel] Load Web ResList Manifest Success! Manifest Size: {0}, Duration: {1}",
                       "[Trunel] Load Web ResList Manifest Error! Error Message: {0}",
                       config.LoadWebUpdateConfig("ResListManifestMD5")));
}

void WebResListManifestLoader::Reject() const
{
    // A missing cache component makes this a no-op, whereas Load requires one.
    if (ResourceCacheComponent* source = GameEntry::GetComponent<ResourceCacheComponent>())
        source->RejectRemoteResource(m_Path);
}

void StreamResListManifestLoader::Load(const LoadResListManifestCompleteCallback& callback)
{
    Log::Info("[Trunel] Start Load Stream ResList Manifest.");
    // No MD5 is passed here, so only the container check applies.
    GameEntry::RequireComponent<NetComponent>().RequestResource(
        GetStreamingAssetUrl(m_ResListManifestName),
        UnwrapManifest(*this, callback,
                       "[Trunel] Load Stream ResList Manifest Success! Manifest Size:{0}, Duration: {1}",
                       "[Trunel] Load Stream ResList Manifest Error! Error Message: {0}"));
}

} // namespace Trunel
