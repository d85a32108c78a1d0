/*
 * Moves the camera after the main walker, driven by the walker's standing callbacks and by
 * OnFrame. The callbacks only switch two flags or trigger a jump, and OnFrame does the easing
 * while m_IsCameraFollowing is set. Positions pass through LimitBorder before WriteCameraPos gives
 * them to the camera, so those two calls belong together in that order.
 */
#include "map2d/camera/Map2DCameraMoveComponent.h"

#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Transform.h"

namespace Trunel {

void Map2DCameraMoveComponent::SetBorder(float customOrthSize, const MapRect& border)
{
    InitBorder(border);
    if (customOrthSize > 0) {
        RefreshOrthSizeAndBorder(LimitOrthSize(customOrthSize));
        // A size that fits has been given to the camera by its pixel-perfect component, rounded to whole pixels.
        if (GetCameraOrthSize() != customOrthSize)
            WriteCameraOrthSize();
    }
    if (LimitBorder(GetCameraPos()) > 0)
        WriteCameraPos();
    // During a bind no walker is attached yet, so the new border is not announced.
    if (m_MainWalker)
        NotifyCameraMoveCallback();
}

void Map2DCameraMoveComponent::BindMainWalker(Map2DWalkComponent& walker)
{
    // Unbinding comes first, since for the same walker it would otherwise wipe the callbacks set
    // below.
    UnbindMainWalker();
    m_MainWalker = walker;
    JumpToWalker();
    const Lifetime& life = GetLifetime();
    walker.SetStandingCallbacks({
        .WalkStart = life.Bind([this] { m_IsWalkerMoving = m_IsCameraFollowing = true; }),
        .WalkEnd = life.Bind([this](auto...) { m_IsWalkerMoving = false; }),
        .JumpStart = life.Bind([this] { m_IsCameraFollowing = false; }),
        .JumpEnd = life.Bind([this](bool isInterrupt, auto...) { OnWalkerJumpEnd(isInterrupt); }),
    });
}

void Map2DCameraMoveComponent::Reset()
{
    UnbindMainWalker();
    m_Map2DCameraMoveCallback = nullptr;
}

void Map2DCameraMoveComponent::OnFrame()
{
    if (!m_IsCameraFollowing || !m_MainWalker)
        return;
    const Vector2 walkerPos = m_MainWalker->GetTransform().GetPosition();
    const bool isEasing = m_CameraFollowSpeed > 0;
    // A long frame or a high speed takes the camera to the walker, not past it.
    const float share = isEasing ? std::min(1.0F, m_CameraFollowSpeed * Engine::Time::GetDeltaTime()) : 0;
    // At speed 2 and a frame of 0.02 s the share is 0.04, so a walker 5 units away draws the
    // camera 0.2 units closer.
    const Vector2 step = (walkerPos - GetCameraPos()) * share;
    const int limitedAxes = LimitBorder(isEasing ? GetCameraPos() + step : walkerPos);
    WriteCameraPos();

    constexpr float RestingStep = 1e-4F;
    // Easing covers only a share of the distance and might never quite end, so a tiny step counts
    // as arrival. A camera held by the border on both axes cannot get nearer and has arrived as
    // well.
    const bool hasArrived = limitedAxes == 2 || (std::abs(step.x) <= RestingStep && std::abs(step.y) <= RestingStep);
    // The flag is settled before the callback, because a listener may reset this component and a
    // later write would undo that.
    m_IsCameraFollowing = m_IsWalkerMoving || !hasArrived;
    NotifyCameraMoveCallback();
}

void Map2DCameraMoveComponent::OnWalkerJumpEnd(bool isInterrupt)
{
    if (isInterrupt || !m_MainWalker)
        return;
    JumpToWalker();
    NotifyCameraMoveCallback();
}

void Map2DCameraMoveComponent::JumpToWalker()
{
    LimitBorder(m_MainWalker->GetTransform().GetPosition());
    WriteCameraPos();
}

void Map2DCameraMoveComponent::UnbindMainWalker()
{
    if (Map2DWalkComponent* walker = std::exchange(m_MainWalker, nullptr).Get())
        walker->SetStandingCallbacks({});
    m_IsCameraFollowing = false;
    m_IsWalkerMoving = false;
}

void Map2DCameraMoveComponent::NotifyCameraMoveCallback() const
{
    // A copy, since a listener may reset the map.
    Call(Map2DCameraMoveCallback(m_Map2DCameraMoveCallback));
}

} // namespace Trunel
