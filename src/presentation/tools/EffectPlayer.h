#pragma once

#include "platform/engine/asset/AsyncOperation.h"
#include "platform/engine/canvas/CanvasButton.h"
#include "platform/engine/scene/SceneObject.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Trunel {

/// A tool for looking through a project's effect templates: each one that is played rises from the origin, and goes.
/// It lists the project's folder, and loads what it finds there from the built-in resources.
class EffectPlayer final : public Engine::Behaviour {
public:
    // Without templates these play nothing.
    void LoadPreviousEffect() { PlayEffectAt(-1); }
    void PlayCurrentEffect() { PlayEffectAt(0); }
    void LoadNextEffect() { PlayEffectAt(1); }
    /// Starts or stops playing the next effect at every interval.
    void ToggleAutoPlay();

    const std::vector<std::string>& GetTemplatePaths() const { return m_TemplatePaths; }
    int GetCurrentEffectIndex() const { return m_CurrentEffectIndex; }

    void Describe(Engine::Fields& fields) override;

private:
    struct RisingEffect {
        Engine::Handle<Engine::SceneObject> Instance;
        float Elapsed = 0;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ListTemplates(const std::filesystem::path& folder);
    void PlayEffectAt(int offset);
    void ShowLoadedEffects();
    void MoveEffects();
    void AutoPlay();

    std::string m_FolderPath = "Assets/Resources/Effects";
    Engine::Handle<Engine::CanvasButton> m_PreviousButton;
    Engine::Handle<Engine::CanvasButton> m_ReplayButton;
    Engine::Handle<Engine::CanvasButton> m_NextButton;
    Engine::Handle<Engine::CanvasButton> m_AutoPlayButton;
    float m_MoveDuration = 2;
    float m_MoveDistance = 5;
    float m_IntervalSeconds = 0.2F;

    std::vector<std::string> m_TemplatePaths;
    int m_CurrentEffectIndex = 0;
    /// The seconds until the next effect, while they are played automatically.
    std::optional<float> m_AutoPlayWait;
    std::vector<std::shared_ptr<Engine::AssetRequest>> m_Loads;
    std::vector<RisingEffect> m_Effects;
};

} // namespace Trunel
