#pragma once

#include "kernel/core/Callbacks.h"
#include "map2d/walk/Map2DWalkPath.h"
#include "platform/base/Event.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel {

struct Map2DContext;

/// The two interrupts last only while the end of the walk or jump is reported; Idle follows.
enum class Map2DWalkState : std::uint8_t { Idle, Walk, WalkInterrupt, Jump, JumpInterrupt, WalkDirection };

using Map2DWalkStartCallback = std::function<void()>;
using Map2DWalkEndCallback = std::function<void(bool isInterrupt, int gridX, int gridY, bool isTransparent)>;
using Map2DJumpStartCallback = Map2DWalkStartCallback;
using Map2DJumpEndCallback = Map2DWalkEndCallback;

/// Moves its scene object over the 2D map: along a path, in the direction of a joystick, or by a jump.
///
/// Any callback or handler may give the walker a new order, which then stands: what was left of the old one is dropped.
/// An operation that needs the map throws QoException for a walker that the map has not made.
class Map2DWalkComponent : public Engine::Behaviour {
public:
    using TriggerParamsEvent = Event<float, float, int, int>;
    using TriggerParamsDelegate = TriggerParamsEvent::Handler;

    /// The camera's. They are called before those of a request, and before the events.
    struct StandingCallbacks {
        Map2DWalkStartCallback WalkStart;
        Map2DWalkEndCallback WalkEnd;
        Map2DJumpStartCallback JumpStart;
        Map2DJumpEndCallback JumpEnd;
    };

    /// (0, 0, 0, 0)
    TriggerParamsEvent Map2DWalkStart;
    TriggerParamsEvent Map2DJumpStart;
    /// (gridX, gridY, isInterrupt, isTransparent)
    TriggerParamsEvent Map2DWalkEnd;
    TriggerParamsEvent Map2DJumpEnd;
    /// (gridX, gridY, 0, isTransparent)
    TriggerParamsEvent Map2DGridChange;
    /// (directionX, directionY, 0, 0)
    TriggerParamsEvent Map2DDirectionChange;

    void SetContext(std::weak_ptr<Map2DContext> context) { m_Context = std::move(context); }
    void SetStandingCallbacks(StandingCallbacks callbacks) { m_StandingCallbacks = std::move(callbacks); }
    /// Takes the position and the cell from where the scene object is.
    void InitPos();

    /// Without a path the walk ends at once, where the walker stands. The callback of a walk that is replaced by
    /// another is never called.
    void WalkTo(int gridX, int gridY, Map2DWalkEndCallback callback = nullptr);
    /// Walks until told otherwise, sliding along walls. A walker that is stuck waits for the next direction.
    void WalkDirection(float dirX, float dirY);
    /// The main walker lands once the floor around the cell has loaded, any other at once.
    void JumpTo(int gridX, int gridY, Map2DJumpEndCallback callback = nullptr);
    void StopWalk();
    void StopJump();

    // At a speed of 0 or less the walker stands, and walks on when the speed is raised.
    float GetUnitWalkSpeed() const { return m_UnitWalkSpeed; }
    void SetUnitWalkSpeed(float unitWalkSpeed) { m_UnitWalkSpeed = unitWalkSpeed; }
    /// In cells a second.
    float GetGridWalkSpeed() const { return m_UnitWalkSpeed / GetData().GetGridUnitSize(); }
    void SetGridWalkSpeed(float gridWalkSpeed) { m_UnitWalkSpeed = gridWalkSpeed * GetData().GetGridUnitSize(); }

    Map2DWalkState GetState() const { return m_State; }
    int GetCurGridX() const { return m_CurGridPos.x; }
    int GetCurGridY() const { return m_CurGridPos.y; }
    float GetCurPosX() const { return m_CurPos.x; }
    float GetCurPosY() const { return m_CurPos.y; }

    // The corners ahead, as positions and as cell indices. Null unless the walker follows a path.
    std::optional<std::vector<Vector2>> GetWalkingPathPoints() const;
    std::optional<std::vector<int>> GetWalkingPathGrids() const;

private:
    void OnFrame() override;
    void OnDestroyed() override { m_Order.End(); }

    Map2DContext& GetContext() const;
    const Map2DData& GetData() const;
    /// Drops what is left of the last order. The watcher tells whether the new one still stands.
    Lifetime::Watcher BeginOrder();

    void ChangeState(Map2DWalkState newState);
    void ReportStart(Map2DWalkStartCallback standingCallback, const TriggerParamsEvent& event);
    void ReportEnd(Map2DWalkEndCallback standingCallback, Map2DWalkEndCallback outerCallback,
                   const TriggerParamsEvent& event, bool isInterrupt);
    void ReportDirectionChange();

    void MoveTo(Vector2 pos);
    void SetCurGridPos(Map2DGridPosition gridPos);
    void RefreshCurGridPos();
    Map2DGridPosition GetPosNearPassableGridPos() const;

    void CalcNextPathPoint();
    void DoWalk(float distance);
    void FinishWalk();
    void DoJump(Map2DGridPosition destGridPos);

    void DoWalkDirection(float distance);
    /// Returns how much of the distance is left.
    float DoWalkDirectionToPassableGrid(float distance);
    bool TrySlide(int axis, float stepOnAxis);
    bool CanEnter(Map2DGridPosition gridPos) const;

    std::weak_ptr<Map2DContext> m_Context;
    Map2DWalkState m_State = Map2DWalkState::Idle;
    Lifetime m_Order;
    Vector3 m_CurPos;
    Map2DGridPosition m_CurGridPos = InvalidTilePos;
    float m_UnitWalkSpeed = 1;
    /// Of length 1 or 0. It keeps its value when a walk ends.
    Vector2 m_WalkDirection;

    Map2DWalkPath m_WalkPath;
    /// To the first point of the path. Kept as a distance, so that the speed may change, or be 0, at any time.
    float m_WalkDistanceLeft = 0;
    bool m_IsWalkDirectionPause = false;

    StandingCallbacks m_StandingCallbacks;
    Map2DWalkEndCallback m_Map2DOuterWalkEndCallback;
    Map2DJumpEndCallback m_Map2DOuterJumpEndCallback;
};

} // namespace Trunel
