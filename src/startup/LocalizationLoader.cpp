#include "startup/LocalizationLoader.h"

#include "kernel/core/GameEntry.h"
#include "kernel/log/Log.h"
#include "platform/base/FormatError.h"
#include "platform/base/ScopeExit.h"
#include "platform/engine/asset/TextAsset.h"
#include "platform/uikit/Translation.h"
#include "resource/ResourceComponent.h"

namespace Trunel {

void LocalizationLoader::Start(std::string_view uiLocalizeRootPath)
{
    if (m_Region.empty())
        return Import("");
    // Before anything begins, so that a refusal leaves nothing to answer.
    ResourceComponent& resources = GameEntry::RequireComponent<ResourceComponent>();

    // The asset goes back whether or not anyone still waits for it, unless a script has destroyed the resources.
    const auto request = std::make_shared<const bool>();
    auto onSuccess = [use = m_Lifetime.Bind(this, &LocalizationLoader::OnLoadSuccess), request](
                         const std::string& assetName, const auto& asset, float duration, const UserData&) mutable {
        const ScopeExit unload([&] {
            if (auto* stillThere = GameEntry::GetComponent<ResourceComponent>())
                stillThere->UnloadAsset(assetName);
        });
        use(asset.get(), duration);
    };
    const LoadAssetCallbacks callbacks{onSuccess, m_Lifetime.Bind(this, &LocalizationLoader::OnLoadFailure)};
    const std::string assetName = TextUtil::Format("{0}/{1}.xml", uiLocalizeRootPath, m_Region);
    // All before the request: its answer may come inside it, and destroy the loader.
    m_Resources = &resources;
    m_Request = request;
    m_AssetName = assetName;
    resources.LoadAsset(assetName, 0, &Engine::TypeOf<Engine::TextAsset>(), callbacks, {});
}

void LocalizationLoader::FailStranded()
{
    // Destroyed resources are told as a switch that finds none at all is.
    OnLoadFailure(
        m_AssetName,
        m_Resources ? "The ResourceComponent dropped the request." : "The start scene has no ResourceComponent.", {});
}

void LocalizationLoader::OnLoadSuccess(const Engine::Asset* asset, float duration)
{
    Log::Info("[Trunel] Load Localization Translate File Done. Duration: {0}", duration);
    if (const auto* text = dynamic_cast<const Engine::TextAsset*>(asset))
        Import(text->GetText());
    else
        Fail("Localization Translate File TextFile Error!");
}

void LocalizationLoader::OnLoadFailure(const std::string& assetName, const std::string& errorMessage, const UserData&)
{
    Log::Error("[Trunel] LocalizationLoader Load Translate File {0} Error: {1}", assetName, errorMessage);
    CallOnce(m_OnComplete, false, errorMessage);
}

void LocalizationLoader::Import(std::string_view text)
{
    try {
        UiKit::Translation::SetStringSource(text);
    } catch (const FormatError& error) {
        return Fail(error.what());
    }
    UiKit::Translation::SetBranch(m_Region);
    CallOnce(m_OnComplete, true, std::nullopt);
}

void LocalizationLoader::Fail(const std::string& errorMessage)
{
    Log::Error("[Trunel] {0}", errorMessage);
    CallOnce(m_OnComplete, false, errorMessage);
}

} // namespace Trunel
