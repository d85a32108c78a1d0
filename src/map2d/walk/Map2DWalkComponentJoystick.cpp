#include "map2d/path/Direction.h"
#include "map2d/walk/Map2DWalkComponent.h"

namespace Trunel {
namespace {

/// From the centre of a cell to just inside its edge, in cells.
constexpr float GridBorderOffset = 0.4999F;

} // namespace

void Map2DWalkComponent::DoWalkDirection(float distance)
{
    distance = DoWalkDirectionToPassableGrid(distance);
    if (distance <= 0)
        return;
    const Vector2 step = m_WalkDirection * distance;
    const Vector2 nextPos = Vector2(m_CurPos) + step;
    if (!Math::IsFinite({nextPos, 0})) {
        m_IsWalkDirectionPause = true;
        return;
    }
    if (const Map2DGridPosition gridPos = GetData().GetGridPosByPos(nextPos); CanEnter(gridPos)) {
        MoveTo(nextPos);
        SetCurGridPos(gridPos);
    } else if (step.x == 0 || step.y == 0 || !(TrySlide(0, step.x) || TrySlide(1, step.y))) {
        m_IsWalkDirectionPause = true;
    }
}

/// A path may have left the walker just outside its cell, over the corner of a blocked one.
float Map2DWalkComponent::DoWalkDirectionToPassableGrid(float distance)
{
    const Map2DData& data = GetData();
    const Vector2 pos = m_CurPos;
    if (!data.IsValidGrid(m_CurGridPos) || data.GetGridPosByPos(pos) == m_CurGridPos)
        return distance;
    const Vector2 center = data.GetPosByGridPos(m_CurGridPos);
    const float reach = GridBorderOffset * data.GetGridUnitSize();
    const Vector2 target = glm::clamp(pos, center - reach, center + reach);
    const float wayBack = glm::distance(pos, target);
    MoveTo(wayBack > distance ? pos + GetDirection(target - pos) * distance : target);
    return distance - wayBack;
}

/// Takes the step on one axis only, and presses against the wall on the other.
bool Map2DWalkComponent::TrySlide(int axis, float stepOnAxis)
{
    const Map2DData& data = GetData();
    Vector2 pos = m_CurPos;
    pos[axis] += stepOnAxis;
    const Map2DGridPosition gridPos = data.GetGridPosByPos(pos);
    if (!CanEnter(gridPos))
        return false;
    if (data.IsValidGrid(gridPos)) {
        const int across = 1 - axis;
        const float reach = GridBorderOffset * data.GetGridUnitSize();
        pos[across] = data.GetPosByGridPos(gridPos)[across] + std::copysign(reach, m_WalkDirection[across]);
    }
    MoveTo(pos);
    SetCurGridPos(gridPos);
    return true;
}

bool Map2DWalkComponent::CanEnter(Map2DGridPosition gridPos) const
{
    return gridPos == m_CurGridPos || GetData().IsPassableGrid(gridPos);
}

} // namespace Trunel
