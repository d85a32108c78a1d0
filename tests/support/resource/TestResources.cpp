/*
 * Starts the real components on a test's engine and turns their callback interfaces into calls
 * that return a result. Await and Load share one pattern: start the work, step frames until the
 * callback has filled a shared answer, then hand it back. Settle and Held serve the end of a test,
 * first letting the loads finish and then showing what is still referenced.
 */
#include "support/resource/TestResources.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/file/FileComponent.h"
#include "kernel/file/FileUtil.h"
#include "net/NetComponent.h"
#include "platform/engine/core/Tasks.h"
#include "platform/engine/scene/Scene.h"
#include "resource/ResourceCacheComponent.h"
#include "resource/serialize/SerializeComponent.h"

#include <gtest/gtest.h>

namespace Trunel::Testing {
namespace {

// A component that is already running is returned as it is and not initialised again. A new one is
// kept across scene loads, or loading a scene could take it away.
template <class T>
T& GetOrStart(TestEngine& engine)
{
    if (T* existing = GameEntry::GetComponent<T>())
        return *existing;
    T& component = engine.Add<T>();
    Engine::Scenes::KeepAcrossLoads(component.GetSceneObject());
    component.InitComponent();
    return component;
}

} // namespace

TestResources::TestResources(TestEngine& engine)
    : m_Engine(engine), m_Resources(GetOrStart<ResourceComponent>(engine)), m_Scenes(GetOrStart<SceneComponent>(engine))
{
}

void TestResources::Write(std::string_view assetPath, std::string_view content) const
{
    // The path is clipped to its part below the Resources folder, and the file lands in the app's
    // own folder.
    m_Engine.AppDir.Write("Resources/" + FileUtil::ClipResourcesPath(assetPath), content);
}

NullableString TestResources::Connect() const
{
    auto& config = GetOrStart<ConfigComponent>(m_Engine);
    GetOrStart<FileComponent>(m_Engine);
    GetOrStart<NetComponent>(m_Engine);
    GetOrStart<SerializeComponent>(m_Engine);
    auto& source = GetOrStart<ResourceCacheComponent>(m_Engine);

    // Each step needs the one before it, so the first error ends the chain and is returned.
    NullableString error = Await(std::bind_front(&ConfigComponent::InitWebUpdateConfig, &config));
    if (!error)
        error = Await(std::bind_front(&ResourceCacheComponent::InitResourceCache, &source));
    return error ? error : Await(std::bind_front(&ResourceComponent::InitResources, m_Resources.Get()));
}

NullableString TestResources::Await(const std::function<void(CompleteCallback)>& step) const
{
    // An empty outer optional means no answer yet, while an answer without an error is a filled
    // optional around a null string.
    const auto answer = std::make_shared<std::optional<NullableString>>();
    step([answer](bool isSuccess, const NullableString& errorMessage) {
        EXPECT_FALSE(answer->has_value()) << "Answered twice";
        // Success and an error message exclude each other, and a step that reports both or neither
        // fails the test.
        EXPECT_EQ(isSuccess, !errorMessage);
        answer->emplace(errorMessage);
    });
    return m_Engine.StepUntil([&] { return answer->has_value(); }) ? **answer : "Never answered";
}

std::shared_ptr<Engine::Asset> TestResources::Load(const std::string& assetPath) const
{
    // A failed load stores a null pointer, which still counts as an answer. That keeps a failure
    // apart from a load that never ends, and only the latter fails the test here.
    const auto answer = std::make_shared<std::optional<std::shared_ptr<Engine::Asset>>>();
    m_Resources->LoadAsset(assetPath, ResourceComponent::DefaultPriority, nullptr,
                           {[answer](auto&, const auto& asset, auto, auto&) { *answer = asset; },
                            [answer](auto&&...) { answer->emplace(); }});
    EXPECT_TRUE(m_Engine.StepUntil([&] { return answer->has_value(); })) << assetPath << " was never answered";
    return answer->value_or(nullptr);
}

void TestResources::Settle() const
{
    // Both counts have to be zero, since a finished engine task may still leave a load to be
    // answered.
    const auto isIdle = [&] {
        return m_Resources->GetLoadingAssetCount() == 0 && Engine::Tasks::GetPendingCount() == 0;
    };
    // What the engine has finished is picked up by the components' steps of the same frame.
    EXPECT_TRUE(m_Engine.StepUntil(isIdle)) << "The loads never came to an end";
}

TestResources::Counts TestResources::Held() const
{
    Counts counts = m_Resources->GetAllAssetRefCnts();
    // Without archive counts an empty map is merged.
    counts.merge(m_Resources->GetAllAssetArchiveRefCnts().value_or(Counts{}));
    // Entries with a count of zero are dropped, so a test can simply expect an empty map.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

} // namespace Trunel::Testing
