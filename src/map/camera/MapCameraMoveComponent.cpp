/*
 * Holds a wanted camera position and size apart from the camera itself. InitBorder must come
 * first, as it finds the camera and sets the limits. After that a size is taken before a position,
 * since the half extents decide how far the centre may go, and the write methods pass the results
 * on.
 */
#include "map/camera/MapCameraMoveComponent.h"

#include "platform/engine/scene/SceneObject.h"

namespace Trunel {
namespace {

/// `low` wins over `high`, and over a value that is not a number.
float LimitTo(float value, float low, float high)
{
    // The argument order matters: min hands on a NaN in `value`, and max then returns `low`.
    return std::max(low, std::min(value, high));
}

} // namespace

void MapCameraMoveComponent::InitBorder(const MapRect& border)
{
    m_Camera = GetSceneObject().GetComponent<Engine::Camera>();
    m_Border = border;
    m_CameraPos = GetTransform().GetPosition();
    m_CameraHalfSize = {};
    if (!IsOrthographic())
        return;
    // A border of 200 by 100 and an aspect of 4 give 0.5 * min(100, 50) = 25, a view 200 wide and
    // 50 high.
    m_CameraMaxOrthSize = 0.5F * std::min(border.GetSize().y, border.GetSize().x / m_Camera->GetAspect());
    RefreshOrthSizeAndBorder(m_Camera->GetOrthographicSize());
}

float MapCameraMoveComponent::LimitOrthSize(float orthSize) const
{
    return IsOrthographic() ? LimitTo(orthSize, 0, m_CameraMaxOrthSize) : orthSize;
}

void MapCameraMoveComponent::RefreshOrthSizeAndBorder(float orthSize)
{
    m_CameraOrthSize = orthSize;
    if (IsOrthographic())
        m_CameraHalfSize = {orthSize * m_Camera->GetAspect(), orthSize};
}

void MapCameraMoveComponent::WriteCameraOrthSize()
{
    if (IsOrthographic())
        m_Camera->SetOrthographicSize(m_CameraOrthSize);
}

int MapCameraMoveComponent::LimitBorder(Vector2 pos)
{
    m_CameraPos = pos;
    if (!IsOrthographic())
        return 0;
    // A border from 0 to 100 and a half extent of 30 let the centre range from 30 to 70, so 80
    // becomes 70.
    const MapRect range = m_Border.Expand(-m_CameraHalfSize);
    m_CameraPos = {LimitTo(pos.x, range.LeftBottom.x, range.RightTop.x),
                   LimitTo(pos.y, range.LeftBottom.y, range.RightTop.y)};
    return int{m_CameraPos.x != pos.x} + int{m_CameraPos.y != pos.y};
}

void MapCameraMoveComponent::WriteCameraPos()
{
    // Keeps the depth, which the 2D position does not carry.
    GetTransform().SetPosition({m_CameraPos, GetTransform().GetPosition().z});
}

} // namespace Trunel
