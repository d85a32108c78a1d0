/*
 * Adds the velocity times the frame's time to a unit's local position, then tests the arrival
 * check in force. Setting one check replaces the other.
 */
#include "presentation/battle/ZtWarUnitMoveComponent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel::ViDeva {

void ZtWarUnitMoveComponent::SetVelocity(Vector2 velocity)
{
    constexpr float slowest = 1e-5F;
    m_Velocity = velocity;
    // Comparing squares spares a square root. Below 1e-5 units a second the unit counts as
    // standing: it is not moved, and no arrival is raised even if the check holds.
    m_IsMove = glm::dot(velocity, velocity) >= slowest * slowest;
}

void ZtWarUnitMoveComponent::SetCheckLessPosY(float checkLessPosY)
{
    m_CheckState = ZtWarUnitMoveCheckState::LessPosY;
    m_CheckLessPosY = checkLessPosY;
}

void ZtWarUnitMoveComponent::SetCheckTargetPos(Vector2 targetPos)
{
    m_CheckState = ZtWarUnitMoveCheckState::TargetPos;
    m_CheckTargetPos = targetPos;
}

void ZtWarUnitMoveComponent::OnFrame()
{
    if (!m_IsMove)
        return;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + Vector3(m_Velocity * Engine::Time::GetDeltaTime(), 0));
    if (HasArrived())
        RaiseEvent(OnMoveArrived, *this);
}

bool ZtWarUnitMoveComponent::HasArrived() const
{
    switch (m_CheckState) {
    case ZtWarUnitMoveCheckState::LessPosY: return GetTransform().GetLocalPosition().y <= m_CheckLessPosY;
    case ZtWarUnitMoveCheckState::TargetPos: {
        // Distance to go times velocity is positive while the point lies ahead, and 0 on an axis
        // without motion. With a velocity of (2, 0) and a target at x 5, a unit at x 4 gives 2,
        // and at x 6 gives -2.
        const Vector2 ahead = (m_CheckTargetPos - Vector2(GetTransform().GetPosition())) * m_Velocity;
        return ahead.x <= 0 && ahead.y <= 0;
    }
    case ZtWarUnitMoveCheckState::None: break;
    }
    return false;
}

} // namespace Trunel::ViDeva
