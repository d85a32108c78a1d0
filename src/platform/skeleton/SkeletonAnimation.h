#pragma once

#include "platform/engine/render/MeshRenderer.h"
#include "platform/skeleton/AnimationState.h"

namespace Trunel::Skeletons {

/// Animates and draws one skeleton. Its pose is always the setup pose with the tracks applied, so a change of skin or
/// animation shows at once.
class SkeletonAnimation final : public Engine::MeshRenderer {
public:
    using Substitutes = std::map<std::shared_ptr<Engine::Material>, std::shared_ptr<Engine::Material>>;

    /// Null until it has been given.
    const SkeletonData* GetData() const { return m_Data.get(); }
    /// Throws std::logic_error when there is data already, which the tracks may be playing.
    void SetData(std::shared_ptr<SkeletonData> data);

    AnimationState& GetState() { return m_State; }
    /// Throws std::invalid_argument for an animation that the data does not have.
    void Play(int track, std::string_view animation, bool isLooping);
    /// Of all the tracks together, beside each track's own.
    float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    Pose GetPose() const;

    /// May be null.
    const std::shared_ptr<const Skin>& GetSkin() const { return m_Skin; }
    void SetSkin(std::shared_ptr<const Skin> skin) { m_Skin = std::move(skin); }
    void SetOpacity(float opacity) { m_Color.a = opacity; }

    /// What this skeleton alone draws with, in place of each atlas material.
    Substitutes& GetSubstitutes() { return m_Substitutes; }

    /// Lists "Data", "Skin", "Animation", "Loop", "TimeScale" and "Color".
    void Describe(Engine::Fields& fields) override;
    void Draw(Engine::Painter& painter) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void DrawAttachment(Engine::Painter& painter, const Attachment& attachment, const glm::mat3& bone) const;

    std::shared_ptr<SkeletonData> m_Data;
    std::shared_ptr<const Skin> m_Skin;
    AnimationState m_State;
    Substitutes m_Substitutes;
    std::string m_FirstSkin;
    std::string m_FirstAnimation;
    bool m_IsFirstLooping = true;
    float m_TimeScale = 1;
    Color m_Color;
};

} // namespace Trunel::Skeletons
