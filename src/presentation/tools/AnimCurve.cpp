/*
 * Moves its object along a straight line between two set points, with a clock that runs from a key
 * press until the progress reaches 1.
 */
#include "presentation/tools/AnimCurve.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/Progress.h"

namespace Trunel::ViDeva {

void AnimCurve::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("TotalTime", m_TotalTime);
    fields("AnimationCurve", m_AnimationCurve);
    fields("TargetKey", m_TargetKey);
    fields("StartPosition", m_StartPosition);
    fields("EndPosition", m_EndPosition);
    fields("Condition", m_IsMoving);
}

void AnimCurve::OnFrame()
{
    if (Engine::Input::WasKeyPressed(m_TargetKey)) {
        m_IsMoving = true;
        // A press during a run starts it over from the beginning.
        m_CurrentTime = 0;
    }
    if (!m_IsMoving)
        return;
    m_CurrentTime += Engine::Time::GetDeltaTime();
    const float progress = ProgressOf(m_CurrentTime, m_TotalTime);
    // The flag falls before the position is set, so the last frame still places the object.
    m_IsMoving = progress < 1;
    // A curve value of 1.2 counts as 1, which keeps the object between the two points.
    const float share = std::clamp(m_AnimationCurve.Evaluate(progress), 0.0F, 1.0F);
    GetTransform().SetPosition(m_StartPosition + (m_EndPosition - m_StartPosition) * share);
}

} // namespace Trunel::ViDeva
