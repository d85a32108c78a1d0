#pragma once

#include "kernel/pool/EventArgs.h"
#include "platform/base/Math.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::ViDeva {

enum class ZtWarUnitMoveCheckState : std::uint8_t { None, LessPosY, TargetPos };

/// Moves a unit at a constant velocity, and says when it has arrived.
class ZtWarUnitMoveComponent final : public Engine::Behaviour {
public:
    /// Arriving does not stop the unit: this is raised in every frame in which it moves and the check holds.
    EventHandler<ZtWarUnitMoveComponent, NoParamEventArgs> OnMoveArrived;

    /// In units of the local position a second.
    Vector2 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity);

    void SetNoCheckState() { m_CheckState = ZtWarUnitMoveCheckState::None; }
    /// The unit has arrived at or below this local height.
    void SetCheckLessPosY(float checkLessPosY);
    /// The unit has arrived once it has reached or passed this point of the world, along each axis that it moves on.
    void SetCheckTargetPos(Vector2 targetPos);

private:
    void OnFrame() override;
    bool HasArrived() const;

    Vector2 m_Velocity{0};
    bool m_IsMove = false;
    ZtWarUnitMoveCheckState m_CheckState = ZtWarUnitMoveCheckState::None;
    float m_CheckLessPosY = 0;
    Vector2 m_CheckTargetPos{0};
};

} // namespace Trunel::ViDeva
