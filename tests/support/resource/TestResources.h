#pragma once

#include "resource/ResourceComponent.h"
#include "scene/SceneComponent.h"
#include "support/TestEngine.h"

namespace Trunel::Testing {

/// The real resource and scene components of a test's engine, initialised, over files that the test writes.
class TestResources {
public:
    using Counts = std::map<std::string, int>;

    explicit TestResources(TestEngine& engine);

    ResourceComponent& Component() const { return *m_Resources; }
    SceneComponent& Scenes() const { return *m_Scenes; }
    ResourceComponent* operator->() const { return &Component(); }

    /// A built-in asset, which can be loaded from now on. The path begins with "Assets/Resources/". Built-in assets
    /// are found without their extension, so two that differ only in that have to be in an archive.
    void Write(std::string_view assetPath, std::string_view content) const;

    /// Takes the app's start-up road to the CDN that its configuration names (see TestCdn), adding the components that
    /// are missing. Returns the error of the step that failed, if one did.
    NullableString Connect() const;

    /// Steps frames until the asset is there, and holds one reference of it. Null when the load has failed.
    std::shared_ptr<Engine::Asset> Load(const std::string& assetPath) const;
    /// Steps frames until every load, and every load that those start, has been answered.
    void Settle() const;

    /// The assets and archives that someone still references. Empty when everything has been given back.
    Counts Held() const;

private:
    /// Steps frames until the step has answered. Returns its error, if any.
    NullableString Await(const std::function<void(CompleteCallback)>& step) const;

    TestEngine& m_Engine;
    Engine::Handle<ResourceComponent> m_Resources;
    Engine::Handle<SceneComponent> m_Scenes;
};

} // namespace Trunel::Testing
