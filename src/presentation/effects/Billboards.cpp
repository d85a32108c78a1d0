/*
 * Turns objects by a remembered camera position and spreads the work over frames with a counter.
 * The position must be read before the first Turn, or the origin stands in for the camera, as it
 * also does when there is no main camera. The coloured kind tints its sprite in the same frames in
 * which it turns.
 */
#include "presentation/effects/Billboards.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/effects/Progress.h"

namespace Trunel {

void Billboard::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Dir", Dir);
}

void Billboard::ReadCameraPosition()
{
    if (const Engine::Camera* camera = Engine::Camera::GetMain())
        m_CameraPos = camera->GetTransform().GetPosition();
}

bool Billboard::IsRefreshDue()
{
    // The counter starts at the period, so the first call is due. It then restarts at 1: with a
    // period of 10, nine calls pass and the tenth is due.
    const bool isDue = m_FrameCounter >= m_Period;
    m_FrameCounter = isDue ? 1 : m_FrameCounter + 1;
    return isDue;
}

void Billboard::Turn(Facing facing)
{
    const Vector3 toCamera = m_CameraPos - GetTransform().GetPosition();
    const Vector3 look = facing == Facing::TowardsCamera ? toCamera : -toCamera;
    // With x at 0, a camera at (3, 5, -10) seen from the origin gives (0, 5, -10), so its sideways
    // offset is ignored.
    Dir = {Dir.x, look.y, look.z};
    GetTransform().SetRotation(Math::LookRotation(Dir));
}

void BillboardYZ::Describe(Engine::Fields& fields)
{
    Billboard::Describe(fields);
    fields("IsInitScript", IsInitScript);
    fields("IsFixOddScal", IsFixOddScal);
}

void BillboardYZ::OnCreate()
{
    if (!IsInitScript)
        return;
    // This turn happens at creation, so it can't wait for the read in OnStart.
    ReadCameraPosition();
    Turn(Facing::AwayFromCamera);
    if (IsFixOddScal)
        GetTransform().SetLocalScale(Vector3(1));
}

void BillboardYZ::OnFrame()
{
    if (!IsInitScript && IsRefreshDue())
        Turn(Facing::TowardsCamera);
}

void BillboardYZColor::Describe(Engine::Fields& fields)
{
    Billboard::Describe(fields);
    fields("WarHigh", WarHigh);
    fields("OriginHigh", OriginHigh);
}

void BillboardYZColor::OnStart()
{
    ReadCameraPosition();
    m_SpriteRenderer = GetSceneObject().GetComponent<Engine::SpriteRenderer>();
}

void BillboardYZColor::OnFrame()
{
    if (!IsRefreshDue())
        return;
    Turn(Facing::TowardsCamera);
    Tint();
}

void BillboardYZColor::Tint()
{
    const float height = GetTransform().GetPosition().y + OriginHigh;
    if (!m_SpriteRenderer || height < 0)
        return;
    // With the defaults, a y of 30 gives height 25 and progress 0.5, so red becomes 0.25. Below
    // height 0 the sprite's own red is left alone.
    const float remaining = 1 - ProgressOf(height, WarHigh);
    Color color = m_SpriteRenderer->GetColor();
    color.r = remaining * remaining;
    m_SpriteRenderer->SetColor(color);
}

} // namespace Trunel
