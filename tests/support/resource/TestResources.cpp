#include "support/resource/TestResources.h"

#include "kernel/file/FileUtil.h"
#include "platform/engine/core/Tasks.h"
#include "platform/engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Trunel::Testing {

TestResources::TestResources(TestEngine& engine)
    : m_Engine(engine), m_Resources(engine.Add<ResourceComponent>()), m_Scenes(engine.Add<SceneComponent>())
{
    Engine::Scenes::KeepAcrossLoads(m_Resources->GetSceneObject());
    Engine::Scenes::KeepAcrossLoads(m_Scenes->GetSceneObject());
    m_Resources->InitComponent();
    m_Scenes->InitComponent();
}

void TestResources::Write(std::string_view assetPath, std::string_view content) const
{
    m_Engine.AppDir.Write("Resources/" + FileUtil::ClipResourcesPath(assetPath), content);
}

std::shared_ptr<Engine::Asset> TestResources::Load(const std::string& assetPath) const
{
    const auto answer = std::make_shared<std::optional<std::shared_ptr<Engine::Asset>>>();
    m_Resources->LoadAsset(assetPath, ResourceComponent::DefaultPriority, nullptr,
                           {[answer](auto&, const auto& asset, auto, auto&) { *answer = asset; },
                            [answer](auto&&...) { answer->emplace(); }});
    EXPECT_TRUE(m_Engine.StepUntil([&] { return answer->has_value(); })) << assetPath << " was never answered";
    return answer->value_or(nullptr);
}

void TestResources::Settle() const
{
    const auto isIdle = [&] {
        return m_Resources->GetLoadingAssetCount() == 0 && Engine::Tasks::GetPendingCount() == 0;
    };
    // What the engine has finished is picked up by the components' steps of the same frame.
    EXPECT_TRUE(m_Engine.StepUntil(isIdle)) << "The loads never came to an end";
}

TestResources::Counts TestResources::Held() const
{
    Counts counts = m_Resources->GetAllAssetRefCnts();
    counts.merge(m_Resources->GetAllAssetArchiveRefCnts().value_or(Counts{}));
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

} // namespace Trunel::Testing
