#pragma once

#include "platform/engine/asset/TextAsset.h"
#include "support/resource/TestResources.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel {

using Counts = Testing::TestResources::Counts;

inline std::string AssetAt(std::string_view name)
{
    return "Assets/Resources/" + std::string(name);
}

/// The content of a text asset; "none" for anything else.
inline std::string TextOf(const std::shared_ptr<Engine::Asset>& asset)
{
    const auto* text = dynamic_cast<const Engine::TextAsset*>(asset.get());
    return text ? std::string(text->GetText()) : "none";
}

class ResourceFixture : public ::testing::Test, public Testing::TestEngine {
protected:
    /// Notes the answer in Heard, after the caller's name.
    void Request(const std::string& caller, const std::string& path, int priority = 0,
                 const Engine::Type* type = nullptr)
    {
        const auto onSuccess = [this](auto&, const auto& asset, float, const UserData& name) {
            Heard.push_back(fmt::format("{}: {}", name.AsString(), TextOf(asset)));
        };
        const auto onFailure = [this](auto&, const std::string& error, const UserData& name) {
            Heard.push_back(fmt::format("{} failed: {}", name.AsString(), error));
        };
        (*Resources)->LoadAsset(path, priority, type, {onSuccess, onFailure}, caller);
    }

    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    /// Runs a recycle pass and the sweep that it may start. Returns what the pass freed, in order.
    std::vector<std::string> Recycle()
    {
        std::vector<std::string> freed;
        const Lifetime listening;
        (*Resources)->RecycleAsset.Add(listening, [&](auto&, auto& e) { freed.push_back(e.AssetName); });
        (*Resources)->RecycleAssetArchive.Add(listening, [&](auto&, auto& e) { freed.push_back(e.AssetArchiveName); });
        (*Resources)->GC();
        Resources->Settle();
        return freed;
    }

    ResourceComponent& Component() const { return Resources->Component(); }

    std::optional<Testing::TestResources> Resources;
    std::vector<std::string> Heard;
};

} // namespace Trunel
