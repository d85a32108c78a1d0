#pragma once

#include "platform/engine/animation/FloatCurve.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::ViDeva {

/// A tool for trying out a curve: a key press moves the object from one point to another, eased by it.
class AnimCurve final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnFrame() override;

    float m_TotalTime = 0;
    Engine::FloatCurve m_AnimationCurve;
    Engine::KeyCode m_TargetKey = Engine::KeyCode::None;
    Vector3 m_StartPosition{0};
    Vector3 m_EndPosition{0};

    bool m_IsMoving = false;
    float m_CurrentTime = 0;
};

} // namespace Trunel::ViDeva
