/*
 * Carries out a walker's orders: walk to a cell, walk in a direction, or jump. An order stops
 * movement of the other kind, then calls BeginOrder, which ends the previous order's lifetime and
 * clears its path. OnFrame moves the walker, while ChangeState reports the ends and starts of
 * movement. Handlers may give new orders from inside a report, so code that goes on after one
 * first asks its watcher whether its own order still stands.
 */
#include "map2d/walk/Map2DWalkComponent.h"

#include "kernel/core/QoException.h"
#include "map2d/Map2DContext.h"
#include "map2d/floor/Map2DFloorManager.h"
#include "map2d/path/AStarFindPath.h"
#include "map2d/path/Direction.h"
#include "map2d/walk/Map2DWalkerManager.h"

namespace Trunel {
namespace {

bool IsWalking(Map2DWalkState state)
{
    return state == Map2DWalkState::Walk || state == Map2DWalkState::WalkDirection;
}

/// What a handler throws must not leave the walker between two states.
void Report(const Map2DWalkComponent::TriggerParamsEvent& event, Vector2 xy = {}, bool flag1 = false,
            bool flag2 = false)
{
    event.ForEachHandler([&](const auto& handler) { Engine::Guarded([&] { handler(xy.x, xy.y, flag1, flag2); }); });
}

} // namespace

void Map2DWalkComponent::InitPos()
{
    m_CurPos = GetTransform().GetPosition();
    m_CurGridPos = GetData().GetGridPosByPos(m_CurPos);
}

void Map2DWalkComponent::WalkTo(int gridX, int gridY, Map2DWalkEndCallback callback)
{
    // Fetched first, so that a walker without a map throws before its current movement is
    // disturbed.
    const Map2DContext& context = GetContext();
    StopJump();
    const Lifetime::Watcher order = BeginOrder();
    // If the walker was already walking, the callback of that walk is replaced here without being
    // called.
    m_Map2DOuterWalkEndCallback = std::move(callback);

    const auto grids = context.FindPathManager->FindPathByGridPos(m_CurGridPos, {gridX, gridY});
    if (!grids.empty()) {
        m_WalkPath.CalcWalkPathPoins(GetData(), {m_CurGridPos, m_CurPos}, grids);
        // May report a change of direction, whose handler can give another order; hence the check
        // before the state changes.
        CalcNextPathPoint();
    }
    if (order.IsAlive())
        ChangeState(Map2DWalkState::Walk);
    // Without a path the walk still starts and ends at once, so the caller gets its callback, with
    // isInterrupt false.
    if (order.IsAlive() && grids.empty())
        FinishWalk();
}

void Map2DWalkComponent::WalkDirection(float dirX, float dirY)
{
    StopJump();
    const Lifetime::Watcher order = BeginOrder();
    // A walk in a direction takes no callback, and that of a walk it replaces is dropped uncalled.
    m_Map2DOuterWalkEndCallback = nullptr;
    m_WalkDirection = GetDirection(Vector2(dirX, dirY));
    m_IsWalkDirectionPause = false;
    ChangeState(Map2DWalkState::WalkDirection);
    if (order.IsAlive())
        ReportDirectionChange();
}

void Map2DWalkComponent::JumpTo(int gridX, int gridY, Map2DJumpEndCallback callback)
{
    const Map2DContext& context = GetContext();
    StopWalk();
    const Lifetime::Watcher order = BeginOrder();
    m_Map2DOuterJumpEndCallback = std::move(callback);
    const Map2DGridPosition destGridPos = context.FindPathManager->FindPassableGrid({gridX, gridY});
    ChangeState(Map2DWalkState::Jump);
    if (!order.IsAlive())
        return;

    // The walker is left where it stands in the cell, not moved to its centre.
    if (destGridPos == m_CurGridPos) {
        ChangeState(Map2DWalkState::Idle);
    } else if (context.WalkerManager->GetMainWalker() != this) {
        DoJump(destGridPos);
    } else {
        // The main walker lands only once the floor at its destination has loaded. That may be
        // frames later, so the callback is bound to m_Order, which the next order ends.
        context.FloorManager->PreloadViewRectFloorSlices(
            GetData().GetPosByGridPos(destGridPos), m_Order.Bind([=, this](float, auto&) { DoJump(destGridPos); }));
    }
}

void Map2DWalkComponent::StopWalk()
{
    if (!IsWalking(m_State))
        return;
    // Before the state changes, so that handlers find the path cleared and an order they give is
    // not ended by this one.
    BeginOrder();
    ChangeState(Map2DWalkState::WalkInterrupt);
}

void Map2DWalkComponent::StopJump()
{
    if (m_State != Map2DWalkState::Jump)
        return;
    BeginOrder();
    ChangeState(Map2DWalkState::JumpInterrupt);
}

std::optional<std::vector<Vector2>> Map2DWalkComponent::GetWalkingPathPoints() const
{
    if (m_State != Map2DWalkState::Walk)
        return std::nullopt;
    std::vector<Vector2> positions;
    std::ranges::transform(m_WalkPath.GetPoints(), std::back_inserter(positions), &Map2DWalkPathPoint::Pos);
    return positions;
}

std::optional<std::vector<int>> Map2DWalkComponent::GetWalkingPathGrids() const
{
    if (m_State != Map2DWalkState::Walk)
        return std::nullopt;
    std::vector<int> gridIdxs;
    std::ranges::transform(m_WalkPath.GetPoints(), std::back_inserter(gridIdxs),
                           [&](const auto& point) { return GetData().GetGridIdxByGridPos(point.GridPos); });
    return gridIdxs;
}

void Map2DWalkComponent::OnFrame()
{
    const float distance = m_UnitWalkSpeed * Engine::Time::GetDeltaTime();
    // Written this way round so that a distance that is not a number returns as well.
    if (!(distance > 0) || m_Context.expired())
        return;
    if (m_State == Map2DWalkState::Walk)
        DoWalk(distance);
    else if (m_State == Map2DWalkState::WalkDirection && !m_IsWalkDirectionPause)
        DoWalkDirection(distance);
}

/// The context goes with the map's component, whose memory lasts until the end of the frame.
Map2DContext& Map2DWalkComponent::GetContext() const
{
    const std::shared_ptr<Map2DContext> context = m_Context.lock();
    if (!context)
        throw QoException("The walker belongs to no map.");
    return *context;
}

const Map2DData& Map2DWalkComponent::GetData() const
{
    return GetContext().GetMap2DData();
}

Lifetime::Watcher Map2DWalkComponent::BeginOrder()
{
    // Watchers handed out for earlier orders turn dead here; the one returned stands for the new
    // order.
    m_Order.End();
    m_WalkPath.Clear();
    return m_Order.Watch();
}

void Map2DWalkComponent::ChangeState(Map2DWalkState newState)
{
    // Set before anything is reported, so that handlers see the new state and their own orders
    // build on it.
    const Map2DWalkState oldState = std::exchange(m_State, newState);
    // Going from one kind of walking to the other counts as the same walk, with neither an end nor
    // a start.
    if (oldState == newState || (IsWalking(oldState) && IsWalking(newState)))
        return;

    const bool isInterrupt = newState != Map2DWalkState::Idle;
    // The caller's callback is taken out of the member before it runs, so one that a handler's new
    // order stores there is kept.
    if (IsWalking(oldState))
        ReportEnd(m_StandingCallbacks.WalkEnd, std::exchange(m_Map2DOuterWalkEndCallback, {}), Map2DWalkEnd,
                  isInterrupt);
    else if (oldState == Map2DWalkState::Jump)
        ReportEnd(m_StandingCallbacks.JumpEnd, std::exchange(m_Map2DOuterJumpEndCallback, {}), Map2DJumpEnd,
                  isInterrupt);
    // A handler has changed the state, and that nested call has made its own reports; starting
    // this movement as well would contradict it.
    if (m_State != newState)
        return;

    if (IsWalking(newState))
        ReportStart(m_StandingCallbacks.WalkStart, Map2DWalkStart);
    else if (newState == Map2DWalkState::Jump)
        ReportStart(m_StandingCallbacks.JumpStart, Map2DJumpStart);
    else
        m_State = Map2DWalkState::Idle;
}

void Map2DWalkComponent::ReportStart(Map2DWalkStartCallback standingCallback, const TriggerParamsEvent& event)
{
    Call(standingCallback);
    Report(event);
}

// Both callbacks are copies, so a handler may replace the stored ones while they run.
void Map2DWalkComponent::ReportEnd(Map2DWalkEndCallback standingCallback, Map2DWalkEndCallback outerCallback,
                                   const TriggerParamsEvent& event, bool isInterrupt)
{
    // Kept aside so that every listener hears of the same cell, even if an earlier one moves the
    // walker.
    const Map2DGridPosition gridPos = m_CurGridPos;
    // GetData throws without a map, yet an end must still be reportable then.
    const bool isTransparent = !m_Context.expired() && GetData().IsTransparentGrid(gridPos);
    for (const Map2DWalkEndCallback* callback : {&standingCallback, &outerCallback})
        Engine::Guarded([&] { Call(*callback, isInterrupt, gridPos.x, gridPos.y, isTransparent); });
    Report(event, gridPos, isInterrupt, isTransparent);
}

void Map2DWalkComponent::ReportDirectionChange()
{
    Report(Map2DDirectionChange, m_WalkDirection);
}

void Map2DWalkComponent::MoveTo(Vector2 pos)
{
    m_CurPos = {pos, m_CurPos.z};
    GetTransform().SetPosition(m_CurPos);
}

void Map2DWalkComponent::SetCurGridPos(Map2DGridPosition gridPos)
{
    // The new cell is stored before the report, so a handler that asks finds it in place.
    if (std::exchange(m_CurGridPos, gridPos) != gridPos)
        Report(Map2DGridChange, gridPos, false, GetData().IsTransparentGrid(gridPos));
}

/// A smoothed path may graze a blocked cell, but the walker is never said to be in one.
void Map2DWalkComponent::RefreshCurGridPos()
{
    const Map2DGridPosition gridPos = GetData().GetGridPosByPos(m_CurPos);
    if (gridPos != m_CurGridPos)
        SetCurGridPos(GetData().IsBlockGrid(gridPos) ? GetPosNearPassableGridPos() : gridPos);
}

// Of the nine cells around the last reported one, picks the passable cell whose centre is closest
// to the walker's actual position. The last cell stays if none is passable.
Map2DGridPosition Map2DWalkComponent::GetPosNearPassableGridPos() const
{
    const Map2DData& data = GetData();
    Map2DGridPosition nearest = m_CurGridPos;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int x = m_CurGridPos.x - 1; x <= m_CurGridPos.x + 1; ++x) {
        for (int y = m_CurGridPos.y - 1; y <= m_CurGridPos.y + 1; ++y) {
            const Vector2 offset = data.GetPosByGridPos({x, y}) - Vector2(m_CurPos);
            if (data.IsPassableGrid({x, y}) && glm::dot(offset, offset) < nearestDistance) {
                nearest = {x, y};
                nearestDistance = glm::dot(offset, offset);
            }
        }
    }
    return nearest;
}

void Map2DWalkComponent::CalcNextPathPoint()
{
    // Drops the point just reached, so the path must hold another one after it.
    m_WalkPath.PassPoint();
    const Vector2 ahead = m_WalkPath.GetPoints().front().Pos - Vector2(m_CurPos);
    m_WalkDistanceLeft = glm::length(ahead);
    const Vector2 direction = GetDirection(ahead);
    if (std::exchange(m_WalkDirection, direction) != direction)
        ReportDirectionChange();
}

void Map2DWalkComponent::DoWalk(float distance)
{
    const Lifetime::Watcher order = m_Order.Watch();
    // One frame may pass several points. With 5 to go, 2 left to the next point and 4 to the one
    // after, the walker turns at the first and ends 3 along the second stretch, with 1 left. An
    // exact hit counts as reached.
    while (!(distance < m_WalkDistanceLeft)) {
        distance -= m_WalkDistanceLeft;
        MoveTo(m_WalkPath.GetPoints().front().Pos);
        const bool hasArrived = m_WalkPath.GetPoints().size() == 1;
        if (!hasArrived)
            CalcNextPathPoint();
        // A handler of the direction change may have given a new order, and the rest of this
        // distance must not be spent on its path.
        if (hasArrived || !order.IsAlive()) {
            // Refreshed before the walk finishes, so that the end is reported for the cell arrived
            // in. Cells crossed earlier in the same frame are not reported.
            RefreshCurGridPos();
            if (order.IsAlive())
                FinishWalk();
            return;
        }
    }
    m_WalkDistanceLeft -= distance;
    MoveTo(Vector2(m_CurPos) + m_WalkDirection * distance);
    RefreshCurGridPos();
}

void Map2DWalkComponent::FinishWalk()
{
    // The finished order ends first, so a walk that an end handler starts keeps its own path.
    BeginOrder();
    ChangeState(Map2DWalkState::Idle);
}

void Map2DWalkComponent::DoJump(Map2DGridPosition destGridPos)
{
    const Lifetime::Watcher order = m_Order.Watch();
    MoveTo(GetData().GetPosByGridPos(destGridPos));
    RefreshCurGridPos();
    // The change of cell may have made a handler give a new order, whose state must not be set to
    // Idle.
    if (order.IsAlive())
        ChangeState(Map2DWalkState::Idle);
}

} // namespace Trunel
